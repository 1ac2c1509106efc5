#include "tests/qt/view_surface.h"

#include <gtest/gtest.h>

#include <QTreeWidget>

#include "platform/ui/focus_manager.h"
#include "project/runtime_state.h"
#include "res/string_table.h"
#include "tests/qt/view_test_input.h"

namespace velmora::qt::testing {

ViewSurface::ViewSurface(bool activate)
{
    ResetRuntimeState();
    platform::ui::FocusManager::Reset();
    res::SetLanguage(res::Language::English);
    view = std::make_unique<editor::CVelmoraView>();
    view->Create(frame);
    g_nDeviceModel = 1;
    view->OnInitialUpdate();  // the first start: a new family-2 project

    container.resize(1000, 700);
    surface = std::make_unique<ControlSurface>(*view, &container, DialogUnits(6, 13));
    if (activate)
        Activate(&container);
    else
        container.show();
}

ViewSurface::~ViewSurface()
{
    surface.reset();
    view.reset();
    platform::ui::FocusManager::Reset();
    ResetRuntimeState();
}

TreeWidget& ViewSurface::TreeView() const
{
    return *dynamic_cast<TreeWidget*>(surface->Find(editor::IDC_TREE));
}

GridWidget& ViewSurface::GridView() const
{
    return *dynamic_cast<GridWidget*>(surface->Find(editor::IDC_GRID));
}

void ViewSurface::ClickItem(platform::ui::HTREEITEM item)
{
    QTreeWidget* tree = TreeView().View();
    QTreeWidgetItem* widgetItem = TreeView().ItemOf(item);
    ASSERT_NE(widgetItem, nullptr);
    tree->scrollToItem(widgetItem);
    ClickAt(tree->viewport(), tree->visualItemRect(widgetItem).center());
}

}  // namespace velmora::qt::testing
