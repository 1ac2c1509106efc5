// Static texts (also drawn as a link when the model has a LinkAppearance) and
// pictures showing an icon of res/icons.
#pragma once

#include <QLabel>

#include "platform/qt/control_widget.h"
#include "platform/ui/link_appearance.h"
#include "platform/ui/picture.h"
#include "platform/ui/static_text.h"

namespace velmora::qt {

class LabelWidget : public ControlWidget {
public:
    LabelWidget(platform::ui::StaticText& text, QWidget* parent, const DialogUnits& units);
    // A one-line label whose text, or a text it is to be given later, neither fits its
    // line nor wraps into its height.
    int WidthLack() const override;

protected:
    void SyncContent(platform::ui::Change what) override;
    QRect PixelGeometry() const override;

private:
    class Label;
    void ApplyLinkStyle();
    int LineLack(const std::string& text) const;

    platform::ui::StaticText& m_text;
    platform::ui::LinkAppearance* m_link;
    QLabel* m_label;
};

class PictureWidget : public ControlWidget {
public:
    PictureWidget(platform::ui::Picture& picture, QWidget* parent, const DialogUnits& units);

protected:
    void SyncContent(platform::ui::Change what) override;

private:
    platform::ui::Picture& m_picture;
    QLabel* m_label;
};

// The icon `name` of res/icons (":/icons/<name>.svg"); a null icon when there is none.
QIcon ResourceIcon(const std::string& name);

}  // namespace velmora::qt
