// Push buttons, check boxes, radio buttons and group boxes.
#pragma once

#include <QAbstractButton>
#include <QGroupBox>

#include <string>

#include "platform/qt/control_widget.h"
#include "platform/ui/button.h"

namespace velmora::qt {

class ButtonWidget : public ControlWidget {
public:
    ButtonWidget(platform::ui::Button& button, QWidget* parent, const DialogUnits& units);
    // The caption beside the check box or radio button, or inside the push button
    // with the style's margins and frame around it: the text it has and those it is
    // to be given later.
    int WidthLack() const override;

protected:
    void SyncContent(platform::ui::Change what) override;

private:
    int TextLack(const std::string& text) const;

    platform::ui::Button& m_button;
    QAbstractButton* m_qt;
};

class GroupBoxWidget : public ControlWidget {
public:
    GroupBoxWidget(platform::ui::Control& control, QWidget* parent, const DialogUnits& units);

protected:
    void SyncContent(platform::ui::Change what) override;

private:
    QGroupBox* m_box;
};

}  // namespace velmora::qt
