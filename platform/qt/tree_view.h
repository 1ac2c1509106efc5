// The tree control drawn by Qt: a tree widget that mirrors the tree model item by
// item (insertions, removals, texts, expansion, selection) and hands a person's
// clicks, right clicks, double clicks, keys and expand buttons to the model.
#pragma once

#include <QTreeWidget>

#include <unordered_map>

#include "platform/qt/control_widget.h"
#include "platform/ui/tree_ctrl.h"

namespace velmora::qt {

// Makes the tree's widget maker known to the widget factory.
void RegisterTreeView();

class TreeWidget : public ControlWidget {
public:
    TreeWidget(platform::ui::TreeCtrl& tree, QWidget* parent, const DialogUnits& units);
    ~TreeWidget() override;

    QTreeWidget* View() const { return m_view; }
    // The widget item of a model item (nullptr when it has none).
    QTreeWidgetItem* ItemOf(platform::ui::HTREEITEM item) const;
    platform::ui::HTREEITEM HandleOf(const QTreeWidgetItem* item) const;

protected:
    void SyncContent(platform::ui::Change what) override;

private:
    class Tree;
    void OnTreeChange(platform::ui::TreeChange what, platform::ui::HTREEITEM item);
    void Rebuild();
    QTreeWidgetItem* Insert(platform::ui::HTREEITEM item);
    void Forget(QTreeWidgetItem* item);
    void SyncSelection();

    platform::ui::TreeCtrl& m_tree;
    QTreeWidget* m_view;
    std::unordered_map<platform::ui::HTREEITEM, QTreeWidgetItem*> m_items;
    int m_treeToken = 0;
};

}  // namespace velmora::qt
