#include "platform/ui/check_list_box.h"

namespace platform::ui {

int CheckListBox::GetCheck(int index) const
{
    return ValidIndex(index) ? ItemList()[static_cast<std::size_t>(index)].check : 0;
}

void CheckListBox::SetCheck(int index, int state)
{
    if (!ValidIndex(index))
        return;
    int& check = MutableItems()[static_cast<std::size_t>(index)].check;
    if (check == state)
        return;
    check = state;
    Changed(Change::Check);
}

bool CheckListBox::PersonClickCheck(int index)
{
    if (!ValidIndex(index) || !BeginPersonInput() || !ValidIndex(index))
        return false;
    if (GetCurSel() != index) {
        SetCurSel(index);
        Notify(LBN_SELCHANGE);
        if (!ValidIndex(index))
            return true;
    }
    SetCheck(index, GetCheck(index) ? 0 : 1);
    Notify(CLBN_CHKCHANGE);
    return true;
}

bool CheckListBox::PersonPressSpace()
{
    if (!BeginPersonInput())
        return false;
    const int caret = GetCaretIndex();
    if (!ValidIndex(caret))
        return false;
    SetCheck(caret, GetCheck(caret) ? 0 : 1);
    Notify(CLBN_CHKCHANGE);
    return true;
}

}  // namespace platform::ui
