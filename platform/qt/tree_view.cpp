#include "platform/qt/tree_view.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/qt/widget_makers.h"

namespace velmora::qt {

using platform::ui::Change;
using platform::ui::HTREEITEM;
using platform::ui::TreeChange;
using platform::ui::TreeCtrl;

namespace {
constexpr int kHandleRole = Qt::UserRole + 1;
}

class TreeWidget::Tree : public QTreeWidget {
public:
    Tree(TreeWidget& owner, QWidget* parent) : QTreeWidget(parent), m_owner(owner) {}

protected:
    HTREEITEM At(QMouseEvent* event) const { return m_owner.HandleOf(itemAt(event->position().toPoint())); }

    // The expand button to the left of an item.
    bool OnExpandButton(QMouseEvent* event) const
    {
        QTreeWidgetItem* item = itemAt(event->position().toPoint());
        if (!item || item->childCount() == 0)
            return false;
        return event->position().x() < visualItemRect(item).left();
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        TreeCtrl& tree = m_owner.m_tree;
        const HTREEITEM item = At(event);
        if (event->button() == Qt::RightButton) {
            m_owner.Input([&tree, item] { tree.PersonRightClick(item); });
        } else if (event->button() == Qt::LeftButton) {
            if (OnExpandButton(event)) {
                const bool expand = !tree.IsExpanded(item);
                m_owner.Input([&tree, item, expand] { tree.PersonExpand(item, expand); });
            } else {
                m_owner.Input([&tree, item] { tree.PersonClick(item); });
            }
        }
    }
    void mouseReleaseEvent(QMouseEvent*) override {}
    void mouseMoveEvent(QMouseEvent*) override {}
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton || OnExpandButton(event))
            return mousePressEvent(event);
        TreeCtrl& tree = m_owner.m_tree;
        const HTREEITEM item = At(event);
        m_owner.Input([&tree, item] { tree.PersonDoubleClick(item); });
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        TreeCtrl& tree = m_owner.m_tree;
        const HTREEITEM current = tree.GetSelectedItem();
        QTreeWidgetItem* item = m_owner.ItemOf(current);
        switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown: {
            // Let the view find the item the key leads to, then tell the model.
            QTreeWidget::keyPressEvent(event);
            const HTREEITEM target = m_owner.HandleOf(currentItem());
            if (target != platform::ui::TVI_NULL && target != current)
                m_owner.Input([&tree, target] { tree.PersonSelect(target); });
            else
                m_owner.SyncSelection();
            return;
        }
        case Qt::Key_Left:
        case Qt::Key_Right:
            if (item && item->childCount() > 0 && tree.IsExpanded(current) != (event->key() == Qt::Key_Right)) {
                const bool expand = event->key() == Qt::Key_Right;
                m_owner.Input([&tree, current, expand] { tree.PersonExpand(current, expand); });
                return;
            }
            if (event->key() == Qt::Key_Left && current != platform::ui::TVI_NULL) {
                const HTREEITEM parent = tree.GetParentItem(current);
                if (parent != platform::ui::TVI_ROOT)
                    m_owner.Input([&tree, parent] { tree.PersonSelect(parent); });
                return;
            }
            if (event->key() == Qt::Key_Right && tree.GetChildItem(current) != platform::ui::TVI_NULL) {
                const HTREEITEM child = tree.GetChildItem(current);
                m_owner.Input([&tree, child] { tree.PersonSelect(child); });
            }
            return;
        case Qt::Key_Menu:
            OpenMenuByKey(current, item);
            return;
        case Qt::Key_F10:
            if (event->modifiers() == Qt::ShiftModifier) {
                OpenMenuByKey(current, item);
                return;
            }
            QTreeWidget::keyPressEvent(event);
            return;
        case Qt::Key_Plus:
        case Qt::Key_Minus:
        case Qt::Key_Asterisk:
            // The keypad's keys open and close the selected item (* the whole branch
            // below it); the same characters typed elsewhere are the view's.
            if (!(event->modifiers() & Qt::KeypadModifier))
                break;
            if (current == platform::ui::TVI_NULL)
                return;
            if (event->key() == Qt::Key_Asterisk)
                m_owner.Input([&tree, current] { tree.PersonExpandAll(current); });
            else if (item && item->childCount() > 0)
                m_owner.Input([&tree, current, expand = event->key() == Qt::Key_Plus] {
                    tree.PersonExpand(current, expand);
                });
            return;
        default:
            break;
        }
        QTreeWidget::keyPressEvent(event);
    }

private:
    // The context menu asked for with the keyboard opens below the selected item's
    // text (at the top of the tree when nothing is selected).
    void OpenMenuByKey(HTREEITEM current, QTreeWidgetItem* item)
    {
        QPoint at(0, 0);
        if (item) {
            scrollToItem(item);
            const QRect rect = visualItemRect(item);
            at = QPoint(rect.left(), rect.bottom());
        }
        const QPoint global = viewport()->mapToGlobal(at);
        TreeCtrl& tree = m_owner.m_tree;
        const platform::ui::Point screen{global.x(), global.y()};
        m_owner.Input([&tree, current, screen] { tree.PersonMenuKey(current, screen); });
    }

    TreeWidget& m_owner;
};

TreeWidget::TreeWidget(TreeCtrl& tree, QWidget* parent, const DialogUnits& units)
    : ControlWidget(tree, new Tree(*this, parent), units), m_tree(tree), m_view(static_cast<QTreeWidget*>(Widget()))
{
    m_view->setHeaderHidden(true);
    m_view->setColumnCount(1);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setRootIsDecorated(tree.HasStyle(res::cs::LinesAtRoot));
    m_view->setItemsExpandable(false);  // expansion follows the model
    m_view->setExpandsOnDoubleClick(false);
    m_view->setUniformRowHeights(true);
    m_view->setFocusPolicy(Qt::StrongFocus);
    m_view->header()->setStretchLastSection(true);
    m_treeToken = tree.SubscribeItems([this](TreeChange what, HTREEITEM item) { OnTreeChange(what, item); });
    Rebuild();
}

TreeWidget::~TreeWidget()
{
    if (Alive())
        m_tree.UnsubscribeItems(m_treeToken);
}

QTreeWidgetItem* TreeWidget::ItemOf(HTREEITEM item) const
{
    const auto it = m_items.find(item);
    return it == m_items.end() ? nullptr : it->second;
}

HTREEITEM TreeWidget::HandleOf(const QTreeWidgetItem* item) const
{
    return item ? item->data(0, kHandleRole).toULongLong() : platform::ui::TVI_NULL;
}

QTreeWidgetItem* TreeWidget::Insert(HTREEITEM item)
{
    const HTREEITEM parent = m_tree.GetParentItem(item);
    QTreeWidgetItem* parentItem = parent == platform::ui::TVI_ROOT ? nullptr : ItemOf(parent);
    if (parent != platform::ui::TVI_ROOT && !parentItem)
        return nullptr;
    const auto& siblings = m_tree.Children(parent);
    const int at = static_cast<int>(std::find(siblings.begin(), siblings.end(), item) - siblings.begin());
    auto* widgetItem = new QTreeWidgetItem(QStringList{ToQt(m_tree.GetItemText(item))});
    widgetItem->setData(0, kHandleRole, QVariant::fromValue<qulonglong>(item));
    if (parentItem)
        parentItem->insertChild(std::min(at, parentItem->childCount()), widgetItem);
    else
        m_view->insertTopLevelItem(std::min(at, m_view->topLevelItemCount()), widgetItem);
    m_items[item] = widgetItem;
    return widgetItem;
}

void TreeWidget::Forget(QTreeWidgetItem* item)
{
    for (int i = 0; i < item->childCount(); ++i)
        Forget(item->child(i));
    m_items.erase(HandleOf(item));
}

void TreeWidget::Rebuild()
{
    SyncGuard guard(*this);
    m_view->clear();
    m_items.clear();
    // Parents before children, each list in order.
    std::vector<HTREEITEM> pending(m_tree.Children(platform::ui::TVI_ROOT).begin(),
                                   m_tree.Children(platform::ui::TVI_ROOT).end());
    for (std::size_t i = 0; i < pending.size(); ++i) {
        Insert(pending[i]);
        const auto& children = m_tree.Children(pending[i]);
        pending.insert(pending.end(), children.begin(), children.end());
    }
    for (const auto& [handle, item] : m_items)
        item->setExpanded(m_tree.IsExpanded(handle));
    SyncSelection();
}

void TreeWidget::OnTreeChange(TreeChange what, HTREEITEM item)
{
    if (!Alive() || !m_view)
        return;
    SyncGuard guard(*this);
    switch (what) {
    case TreeChange::Inserted:
        Insert(item);
        break;
    case TreeChange::Removed:
        if (QTreeWidgetItem* widgetItem = ItemOf(item)) {
            Forget(widgetItem);
            delete widgetItem;
        }
        break;
    case TreeChange::Text:
        if (QTreeWidgetItem* widgetItem = ItemOf(item))
            widgetItem->setText(0, ToQt(m_tree.GetItemText(item)));
        break;
    case TreeChange::Expanded:
        if (QTreeWidgetItem* widgetItem = ItemOf(item))
            widgetItem->setExpanded(m_tree.IsExpanded(item));
        break;
    case TreeChange::Selected:
        SyncSelection();
        break;
    case TreeChange::Reset:
        m_view->clear();
        m_items.clear();
        break;
    }
}

void TreeWidget::SyncSelection()
{
    SyncGuard guard(*this);
    QTreeWidgetItem* item = ItemOf(m_tree.GetSelectedItem());
    if (item) {
        m_view->setCurrentItem(item);
        m_view->scrollToItem(item);
    } else {
        m_view->setCurrentItem(nullptr);
        m_view->clearSelection();
    }
}

void TreeWidget::SyncContent(Change what)
{
    if (what == Change::Selection)
        SyncSelection();
    // Items arrive one by one through the tree observer.
}

void RegisterTreeView()
{
    RegisterWidgetMaker(res::ControlKind::Tree,
                        [](platform::ui::Control& control, QWidget* parent,
                           const DialogUnits& units) -> std::unique_ptr<ControlWidget> {
                            auto* tree = dynamic_cast<TreeCtrl*>(&control);
                            if (!tree)
                                return nullptr;
                            return std::make_unique<TreeWidget>(*tree, parent, units);
                        });
}

}  // namespace velmora::qt
