// A tree control: items with a text and 32-bit data, ordered children under a parent,
// an expanded state and one selected item. Handles are never reused, so a handle kept
// past a delete names no item rather than another one. Items are not edited in place.
//
// Notifications to the owner window, with the control's number:
//   TVN_SELCHANGED  the selection changed (param: new item, param2: old item); sent
//                   for SelectItem by code as well as for a person's choice;
//   NM_CLICK, NM_RCLICK, NM_DBLCLK  a person's click, right click or double click
//                   (param: the item under the pointer, 0 for none; see ItemAtCursor);
//                   the menu key sends NM_RCLICK for the selected item (see
//                   KeyboardMenuPoint).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/ui/control.h"
#include "platform/ui/geometry.h"
#include "platform/ui/observer_list.h"

namespace platform::ui {

using HTREEITEM = std::uint64_t;
inline constexpr HTREEITEM TVI_NULL = 0;
inline constexpr HTREEITEM TVI_ROOT = 0;  // as the parent of top-level items
inline constexpr HTREEITEM TVI_FIRST = ~std::uint64_t{0} - 1;
inline constexpr HTREEITEM TVI_LAST = ~std::uint64_t{0};

inline constexpr int TVN_SELCHANGED = -402;

enum class TreeExpand { Collapse = 1, Expand = 2, Toggle = 3 };

// What changed, for a view: kind and the item concerned (0 for Reset).
enum class TreeChange { Inserted, Removed, Text, Expanded, Selected, Reset };

class TreeCtrl : public Control {
public:
    TreeCtrl(Window& owner, const res::ControlTemplate& tmpl);

    // Inserts after `after` (TVI_FIRST, TVI_LAST or a child of `parent`); returns
    // the new item, or TVI_NULL when the parent or the place is not in the tree.
    HTREEITEM InsertItem(const std::string& text, HTREEITEM parent = TVI_ROOT, HTREEITEM after = TVI_LAST);
    // Removes the item with its children. When the selection was among them, the
    // next sibling, else the previous one, else the parent becomes selected
    // (TVN_SELCHANGED).
    bool DeleteItem(HTREEITEM item);
    // Removes every item; the selection is gone, without a notification.
    void DeleteAllItems();

    bool Exists(HTREEITEM item) const { return item != TVI_NULL && m_items.count(item) != 0; }
    std::size_t GetCount() const { return m_items.size(); }
    std::string GetItemText(HTREEITEM item) const;
    bool SetItemText(HTREEITEM item, const std::string& text);
    std::uint32_t GetItemData(HTREEITEM item) const;
    bool SetItemData(HTREEITEM item, std::uint32_t data);

    HTREEITEM GetRootItem() const;
    HTREEITEM GetParentItem(HTREEITEM item) const;
    HTREEITEM GetChildItem(HTREEITEM item) const;  // TVI_ROOT: the first top-level item
    HTREEITEM GetNextSiblingItem(HTREEITEM item) const;
    HTREEITEM GetPrevSiblingItem(HTREEITEM item) const;
    bool ItemHasChildren(HTREEITEM item) const;
    // Children of an item (TVI_ROOT: the top-level items), in order.
    const std::vector<HTREEITEM>& Children(HTREEITEM item) const;

    bool Expand(HTREEITEM item, TreeExpand code);
    bool IsExpanded(HTREEITEM item) const;

    HTREEITEM GetSelectedItem() const { return m_selected; }
    // By code: sends TVN_SELCHANGED when the selection changes. TVI_NULL clears it.
    bool SelectItem(HTREEITEM item);

    // The item under the pointer at the last click of a person (the hit test of the
    // right-click and double-click handlers).
    HTREEITEM ItemAtCursor() const { return m_cursorItem; }
    // Where the context menu of the last right click belongs, in screen pixels, when
    // the keyboard asked for it (beside the selected item); empty after a right click
    // of the mouse, whose menu opens at the pointer.
    std::optional<Point> KeyboardMenuPoint() const { return m_keyboardMenuPoint; }

    // --- A person's input ---
    // A click on an item: focus, NM_CLICK, then the selection (TVN_SELCHANGED).
    bool PersonClick(HTREEITEM item);
    // The keyboard or the pointer moved the selection to `item`.
    bool PersonSelect(HTREEITEM item);
    // A right click: focus, NM_RCLICK; the selection stays.
    bool PersonRightClick(HTREEITEM item);
    // The menu key (or Shift+F10): NM_RCLICK for `item`, the selected one, whose
    // context menu opens at `screen`.
    bool PersonMenuKey(HTREEITEM item, Point screen);
    // A double click: the first click selects, then NM_DBLCLK, then the item with
    // children is expanded or collapsed.
    bool PersonDoubleClick(HTREEITEM item);
    // The person opened or closed an item with its button (or the keypad's + and -).
    bool PersonExpand(HTREEITEM item, bool expand);
    // The keypad's *: the item and every item below it that has children open.
    bool PersonExpandAll(HTREEITEM item);

    using TreeObserver = ObserverList<TreeChange, HTREEITEM>::Observer;
    int SubscribeItems(TreeObserver observer) { return m_treeObservers.Subscribe(std::move(observer)); }
    void UnsubscribeItems(int token) { m_treeObservers.Unsubscribe(token); }

private:
    struct Item {
        std::string text;
        std::uint32_t data = 0;
        HTREEITEM parent = TVI_ROOT;
        std::vector<HTREEITEM> children;
        bool expanded = false;
    };
    const Item* Find(HTREEITEM item) const;
    Item* Find(HTREEITEM item);
    std::vector<HTREEITEM>* ChildList(HTREEITEM parent);
    const std::vector<HTREEITEM>* ChildList(HTREEITEM parent) const;
    void Erase(HTREEITEM item);
    bool Contains(HTREEITEM ancestor, HTREEITEM item) const;
    void ChangeSelection(HTREEITEM item);
    void Tell(TreeChange what, HTREEITEM item);

    std::unordered_map<HTREEITEM, Item> m_items;
    std::vector<HTREEITEM> m_roots;
    HTREEITEM m_lastHandle = 0;
    HTREEITEM m_selected = TVI_NULL;
    HTREEITEM m_cursorItem = TVI_NULL;
    std::optional<Point> m_keyboardMenuPoint;
    ObserverList<TreeChange, HTREEITEM> m_treeObservers;
};

}  // namespace platform::ui
