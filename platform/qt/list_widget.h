// List boxes and check list boxes: a list view on the model's entries. Clicks and
// keys go to the model, which decides the selection and checks; the view shows them.
#pragma once

#include <QListView>

#include "platform/qt/control_widget.h"
#include "platform/ui/check_list_box.h"
#include "platform/ui/list_box.h"

namespace velmora::qt {

class ListAdapter;

class ListWidget : public ControlWidget {
public:
    ListWidget(platform::ui::ListBox& list, QWidget* parent, const DialogUnits& units);
    // The widest entry, beside the scroll bar the list keeps for its length.
    int WidthLack() const override;
    // A plain list of a few entries (at most kShowAll) shows them all.
    int HeightLack() const override;
    static constexpr int kShowAll = 20;

protected:
    void SyncContent(platform::ui::Change what) override;

private:
    class View;
    void SyncSelection();

    platform::ui::ListBox& m_list;
    platform::ui::CheckListBox* m_checks;
    QListView* m_view;
    ListAdapter* m_items;
};

class ProgressWidget : public ControlWidget {
public:
    ProgressWidget(platform::ui::Control& progress, QWidget* parent, const DialogUnits& units);

protected:
    void SyncContent(platform::ui::Change what) override;
};

}  // namespace velmora::qt
