// A list box with a check box before each entry. Checks set by code send nothing; a
// person's toggle sends CLBN_CHKCHANGE.
#pragma once

#include "platform/ui/list_box.h"

namespace platform::ui {

class CheckListBox : public ListBox {
public:
    using ListBox::ListBox;

    int GetCheck(int index) const;
    void SetCheck(int index, int state);

    // A click on the entry's check box: focus, selection (LBN_SELCHANGE when it
    // changes), toggle, CLBN_CHKCHANGE.
    bool PersonClickCheck(int index);
    // The space bar: toggles the entry with the caret without selecting it, then
    // CLBN_CHKCHANGE. False when no entry has the caret.
    bool PersonPressSpace();
};

}  // namespace platform::ui
