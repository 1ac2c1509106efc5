#include "platform/ui/tree_ctrl.h"

#include <algorithm>

#include "platform/ui/window.h"

namespace platform::ui {

namespace {

const bool kRegistered = [] {
    RegisterControlFactory(ControlKind::Tree, [](Window& owner, const res::ControlTemplate& tmpl) {
        return std::unique_ptr<Control>(std::make_unique<TreeCtrl>(owner, tmpl));
    });
    return true;
}();

const std::vector<HTREEITEM> kNoChildren;

}  // namespace

TreeCtrl::TreeCtrl(Window& owner, const res::ControlTemplate& tmpl) : Control(owner, tmpl)
{
    (void)kRegistered;
}

const TreeCtrl::Item* TreeCtrl::Find(HTREEITEM item) const
{
    const auto it = m_items.find(item);
    return it == m_items.end() ? nullptr : &it->second;
}

TreeCtrl::Item* TreeCtrl::Find(HTREEITEM item)
{
    const auto it = m_items.find(item);
    return it == m_items.end() ? nullptr : &it->second;
}

std::vector<HTREEITEM>* TreeCtrl::ChildList(HTREEITEM parent)
{
    if (parent == TVI_ROOT)
        return &m_roots;
    Item* p = Find(parent);
    return p ? &p->children : nullptr;
}

const std::vector<HTREEITEM>* TreeCtrl::ChildList(HTREEITEM parent) const
{
    if (parent == TVI_ROOT)
        return &m_roots;
    const Item* p = Find(parent);
    return p ? &p->children : nullptr;
}

void TreeCtrl::Tell(TreeChange what, HTREEITEM item)
{
    m_treeObservers.Notify(what, item);
    Changed(what == TreeChange::Selected ? Change::Selection : Change::Items);
}

HTREEITEM TreeCtrl::InsertItem(const std::string& text, HTREEITEM parent, HTREEITEM after)
{
    std::vector<HTREEITEM>* list = ChildList(parent);
    if (list == nullptr)
        return TVI_NULL;
    std::size_t at = list->size();
    if (after == TVI_FIRST) {
        at = 0;
    } else if (after != TVI_LAST) {
        const auto it = std::find(list->begin(), list->end(), after);
        if (it == list->end())
            return TVI_NULL;
        at = static_cast<std::size_t>(it - list->begin()) + 1;
    }
    const HTREEITEM handle = ++m_lastHandle;
    m_items.emplace(handle, Item{text, 0, parent, {}, false});
    list->insert(list->begin() + static_cast<std::ptrdiff_t>(at), handle);
    Tell(TreeChange::Inserted, handle);
    return handle;
}

void TreeCtrl::Erase(HTREEITEM item)
{
    Item* it = Find(item);
    if (!it)
        return;
    const std::vector<HTREEITEM> children = it->children;
    for (HTREEITEM child : children)
        Erase(child);
    m_items.erase(item);
    if (m_cursorItem == item)
        m_cursorItem = TVI_NULL;
}

bool TreeCtrl::Contains(HTREEITEM ancestor, HTREEITEM item) const
{
    for (HTREEITEM h = item; h != TVI_ROOT; h = GetParentItem(h))
        if (h == ancestor)
            return true;
    return false;
}

bool TreeCtrl::DeleteItem(HTREEITEM item)
{
    const Item* it = Find(item);
    if (!it)
        return false;
    const HTREEITEM parent = it->parent;
    std::vector<HTREEITEM>& siblings = *ChildList(parent);
    const auto pos = std::find(siblings.begin(), siblings.end(), item);
    HTREEITEM successor = TVI_NULL;
    if (pos + 1 != siblings.end())
        successor = *(pos + 1);
    else if (pos != siblings.begin())
        successor = *(pos - 1);
    else
        successor = parent;
    const bool selectionGoes = m_selected != TVI_NULL && Contains(item, m_selected);

    // The view learns of the removal while the item is still there to be found.
    Tell(TreeChange::Removed, item);
    siblings.erase(pos);
    Erase(item);
    if (selectionGoes) {
        m_selected = TVI_NULL;
        ChangeSelection(successor);
    }
    return true;
}

void TreeCtrl::DeleteAllItems()
{
    m_items.clear();
    m_roots.clear();
    m_selected = TVI_NULL;
    m_cursorItem = TVI_NULL;
    Tell(TreeChange::Reset, TVI_NULL);
}

std::string TreeCtrl::GetItemText(HTREEITEM item) const
{
    const Item* it = Find(item);
    return it ? it->text : std::string();
}

bool TreeCtrl::SetItemText(HTREEITEM item, const std::string& text)
{
    Item* it = Find(item);
    if (!it)
        return false;
    if (it->text != text) {
        it->text = text;
        Tell(TreeChange::Text, item);
    }
    return true;
}

std::uint32_t TreeCtrl::GetItemData(HTREEITEM item) const
{
    const Item* it = Find(item);
    return it ? it->data : 0;
}

bool TreeCtrl::SetItemData(HTREEITEM item, std::uint32_t data)
{
    Item* it = Find(item);
    if (!it)
        return false;
    it->data = data;
    return true;
}

HTREEITEM TreeCtrl::GetRootItem() const
{
    return m_roots.empty() ? TVI_NULL : m_roots.front();
}

HTREEITEM TreeCtrl::GetParentItem(HTREEITEM item) const
{
    const Item* it = Find(item);
    return it ? it->parent : TVI_NULL;
}

HTREEITEM TreeCtrl::GetChildItem(HTREEITEM item) const
{
    const std::vector<HTREEITEM>* list = ChildList(item);
    return list && !list->empty() ? list->front() : TVI_NULL;
}

HTREEITEM TreeCtrl::GetNextSiblingItem(HTREEITEM item) const
{
    const Item* it = Find(item);
    if (!it)
        return TVI_NULL;
    const std::vector<HTREEITEM>& list = *ChildList(it->parent);
    const auto pos = std::find(list.begin(), list.end(), item);
    return pos + 1 == list.end() ? TVI_NULL : *(pos + 1);
}

HTREEITEM TreeCtrl::GetPrevSiblingItem(HTREEITEM item) const
{
    const Item* it = Find(item);
    if (!it)
        return TVI_NULL;
    const std::vector<HTREEITEM>& list = *ChildList(it->parent);
    const auto pos = std::find(list.begin(), list.end(), item);
    return pos == list.begin() ? TVI_NULL : *(pos - 1);
}

bool TreeCtrl::ItemHasChildren(HTREEITEM item) const
{
    const Item* it = Find(item);
    return it && !it->children.empty();
}

const std::vector<HTREEITEM>& TreeCtrl::Children(HTREEITEM item) const
{
    const std::vector<HTREEITEM>* list = ChildList(item);
    return list ? *list : kNoChildren;
}

bool TreeCtrl::Expand(HTREEITEM item, TreeExpand code)
{
    Item* it = Find(item);
    if (!it)
        return false;
    const bool expanded = code == TreeExpand::Toggle ? !it->expanded : code == TreeExpand::Expand;
    if (expanded != it->expanded) {
        it->expanded = expanded;
        Tell(TreeChange::Expanded, item);
    }
    return true;
}

bool TreeCtrl::IsExpanded(HTREEITEM item) const
{
    const Item* it = Find(item);
    return it && it->expanded;
}

void TreeCtrl::ChangeSelection(HTREEITEM item)
{
    if (item != TVI_NULL && !Exists(item))
        return;
    if (item == m_selected)
        return;
    const HTREEITEM old = m_selected;
    m_selected = item;
    // The parents of a selected item open, so it can be seen.
    for (HTREEITEM p = GetParentItem(item); p != TVI_ROOT; p = GetParentItem(p))
        Expand(p, TreeExpand::Expand);
    Tell(TreeChange::Selected, item);
    Notify(TVN_SELCHANGED, static_cast<long long>(item), static_cast<long long>(old));
}

bool TreeCtrl::SelectItem(HTREEITEM item)
{
    if (item != TVI_NULL && !Exists(item))
        return false;
    ChangeSelection(item);
    return true;
}

bool TreeCtrl::PersonClick(HTREEITEM item)
{
    if (item != TVI_NULL && !Exists(item))
        return false;
    if (!BeginPersonInput())
        return false;
    m_cursorItem = item;
    Notify(NM_CLICK, static_cast<long long>(item));
    if (item != TVI_NULL)
        ChangeSelection(item);
    return true;
}

bool TreeCtrl::PersonSelect(HTREEITEM item)
{
    if (!Exists(item) || !BeginPersonInput())
        return false;
    ChangeSelection(item);
    return true;
}

bool TreeCtrl::PersonRightClick(HTREEITEM item)
{
    if (item != TVI_NULL && !Exists(item))
        return false;
    if (!BeginPersonInput())
        return false;
    m_cursorItem = item;
    m_keyboardMenuPoint.reset();
    Notify(NM_RCLICK, static_cast<long long>(item));
    return true;
}

bool TreeCtrl::PersonMenuKey(HTREEITEM item, Point screen)
{
    if (item != TVI_NULL && !Exists(item))
        return false;
    if (!BeginPersonInput())
        return false;
    m_cursorItem = item;
    m_keyboardMenuPoint = screen;
    Notify(NM_RCLICK, static_cast<long long>(item));
    return true;
}

bool TreeCtrl::PersonDoubleClick(HTREEITEM item)
{
    if (!PersonClick(item))
        return false;
    m_cursorItem = item;
    Notify(NM_DBLCLK, static_cast<long long>(item));
    if (Exists(item) && ItemHasChildren(item))
        Expand(item, TreeExpand::Toggle);
    return true;
}

bool TreeCtrl::PersonExpand(HTREEITEM item, bool expand)
{
    if (!Exists(item) || !IsEnabled() || !IsVisible())
        return false;
    return Expand(item, expand ? TreeExpand::Expand : TreeExpand::Collapse);
}

bool TreeCtrl::PersonExpandAll(HTREEITEM item)
{
    if (!Exists(item) || !IsEnabled() || !IsVisible())
        return false;
    // Parents first, so a view shows each level as it opens.
    std::vector<HTREEITEM> pending{item};
    for (std::size_t i = 0; i < pending.size(); ++i) {
        const std::vector<HTREEITEM>& children = Children(pending[i]);
        if (children.empty())
            continue;
        Expand(pending[i], TreeExpand::Expand);
        pending.insert(pending.end(), children.begin(), children.end());
    }
    return true;
}

}  // namespace platform::ui
