// The bit popup of the Conflict Detection dialog opens where the host says the mouse
// pointer is, and is placed there on the screen in pixels.
#include <gtest/gtest.h>

#include "analysis/conflict_detection_dialog.h"
#include "platform/ui/focus_manager.h"
#include "platform/ui/grid_ctrl.h"
#include "project/runtime_state.h"
#include "tests/support/scripted_host.h"

namespace {

namespace ui = platform::ui;

TEST(ConflictPopupPlace, PopupOpensAtTheHostsPointerPosition)
{
    ResetRuntimeState();
    ui::FocusManager::Reset();
    testsupport::ScriptedHost host;
    host.SetCursorPos({123, 45});
    host.ExpectDialog(IDD_TEST).Then([&host](ui::Dialog& dialog) {
        auto& d = static_cast<CDTest&>(dialog);
        ASSERT_TRUE(d.m_gridIn->PersonMouseDown(0, 1, ui::kGridLeftButton));
        EXPECT_EQ(d.m_bitShow.ScreenRect(), (ui::Rect{123, 45, 165, 23}));
        ASSERT_TRUE(d.m_bitShow.ScreenPlacement());
        EXPECT_EQ(*d.m_bitShow.ScreenPlacement(), (ui::Rect{123, 45, 165, 23}));
        EXPECT_TRUE(d.m_bitShow.IsPopup());
        d.m_gridIn->PersonMouseUp(0, 1, ui::kGridLeftButton);

        host.SetCursorPos({500, 10});
        ASSERT_TRUE(d.m_gridIn->PersonMouseDown(3, 4, ui::kGridLeftButton));
        EXPECT_EQ(*d.m_bitShow.ScreenPlacement(), (ui::Rect{500, 10, 165, 23}));
        d.PressEscape();
    });
    CDTest dialog;
    dialog.DoModal();
    g_pCmdFunc.clear();
    ResetRuntimeState();
}

}  // namespace
