// Combo boxes: the list sits on the model's entries; a person's choice, typing and
// opening the list go to the model (which reports a selection change only for them).
#pragma once

#include <QComboBox>

#include "platform/qt/control_widget.h"
#include "platform/ui/combo_box.h"

namespace velmora::qt {

class ListAdapter;

class ComboWidget : public ControlWidget {
public:
    ComboWidget(platform::ui::ComboBox& combo, QWidget* parent, const DialogUnits& units);

protected:
    void SyncContent(platform::ui::Change what) override;
    QRect PixelGeometry() const override;

private:
    class Combo;
    void SyncSelection();

    platform::ui::ComboBox& m_combo;
    QComboBox* m_qt;
    ListAdapter* m_items;
};

}  // namespace velmora::qt
