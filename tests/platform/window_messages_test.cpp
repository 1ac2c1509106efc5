// What a window hears besides notifications: the mouse-message filter before a
// control gets a press, the background colour it gives its static controls, a place
// on the screen in pixels, the popup style; and the host's pointer position and
// highlight colour as the scripted host reports them.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/dialog.h"
#include "platform/ui/static_text.h"
#include "res/dialog_template.h"
#include "tests/platform/ui_test_dialogs.h"
#include "tests/support/scripted_host.h"

namespace {

using namespace platform::ui;
using testsupport::ScriptedHost;

constexpr unsigned kPopupTemplate = 60301;

const res::DialogRegistration kPopup{{kPopupTemplate, res::Language::English, "", 0, 0, 40, 10, "MS Shell Dlg", 8,
                                      res::ds::Popup,
                                      {{res::ControlKind::Static, 200, "    ", 0, 0, 9, 9, 0, ""},
                                       {res::ControlKind::Static, 201, "Text", 10, 0, 30, 9, 0, ""}}}};

// Records the messages its filter sees; uses up those in `swallow`.
class FilteringDialog : public Dialog {
public:
    FilteringDialog(unsigned id, Window* parent, std::string name) : Dialog(id, parent), m_name(std::move(name)) {}
    std::vector<std::string>* log = nullptr;
    bool swallow = false;

    bool PreTranslateMessage(unsigned message) override
    {
        log->push_back(m_name + ":" + std::to_string(message));
        return swallow;
    }
    std::optional<std::uint32_t> OnCtlColor(const Control& control) const override
    {
        if (control.Id() == 200)
            return 0x00FF00u;
        return std::nullopt;
    }

private:
    std::string m_name;
};

TEST(WindowMessages, RightPressPassesTheWindowThenItsParentsBeforeTheControl)
{
    ScriptedHost host;
    std::vector<std::string> log;
    FilteringDialog parent(uitest::kTestDialog, nullptr, "parent");
    FilteringDialog child(kPopupTemplate, &parent, "child");
    parent.log = child.log = &log;
    child.Create();

    EXPECT_FALSE(child.PressMouseButton(201, WM_RBUTTONDOWN));
    EXPECT_EQ(log, (std::vector<std::string>{"child:516", "parent:516"}));

    log.clear();
    child.swallow = true;
    EXPECT_TRUE(child.PressMouseButton(200, WM_RBUTTONDOWN));
    EXPECT_EQ(log, (std::vector<std::string>{"child:516"}));  // used up: the parent never sees it

    log.clear();
    EXPECT_FALSE(child.PressMouseButton(999, WM_RBUTTONDOWN));  // no such control
    EXPECT_TRUE(log.empty());
    child.DestroyWindow();
}

TEST(WindowMessages, StaticColourComesFromTheWindowAndDefaultsToNone)
{
    ScriptedHost host;
    std::vector<std::string> log;
    FilteringDialog popup(kPopupTemplate, nullptr, "popup");
    popup.log = &log;
    popup.Create();
    EXPECT_EQ(popup.OnCtlColor(popup.GetStatic(200)), 0x00FF00u);
    EXPECT_EQ(popup.OnCtlColor(popup.GetStatic(201)), std::nullopt);

    uitest::RecordingDialog plain;
    plain.Create();
    EXPECT_EQ(plain.OnCtlColor(*plain.FindControl(100)), std::nullopt);
    EXPECT_FALSE(plain.PreTranslateMessage(WM_RBUTTONDOWN));
    EXPECT_FALSE(plain.IsPopup());
    EXPECT_FALSE(plain.ScreenPlacement());
    plain.DestroyWindow();
    popup.DestroyWindow();
}

TEST(WindowMessages, PopupIsPlacedOnTheScreenInPixels)
{
    ScriptedHost host;
    Dialog popup(kPopupTemplate);
    int geometryChanges = 0;
    popup.Subscribe([&](Window&, const WindowEvent& e) { geometryChanges += e.what == WindowChange::Geometry; });
    EXPECT_TRUE(popup.IsPopup());
    popup.PlaceOnScreen({300, 200, 165, 23});
    EXPECT_EQ(geometryChanges, 1);
    ASSERT_TRUE(popup.ScreenPlacement());
    EXPECT_EQ(*popup.ScreenPlacement(), (Rect{300, 200, 165, 23}));
    popup.Create();
    // The template's size in dialog units stays what it is; the host uses the pixels.
    EXPECT_EQ(popup.Geometry(), (Rect{0, 0, 40, 10}));
    EXPECT_EQ(*popup.ScreenPlacement(), (Rect{300, 200, 165, 23}));
    popup.DestroyWindow();
}

TEST(WindowMessages, ScriptedHostReportsPointerAndHighlightColour)
{
    ScriptedHost host;
    EXPECT_EQ(GetHost().CursorPos(), (Point{0, 0}));
    host.SetCursorPos({640, 480});
    EXPECT_EQ(GetHost().CursorPos(), (Point{640, 480}));
    EXPECT_EQ(GetHost().SystemHighlightColour(), 0xD77800u);  // RGB(0, 120, 215)
    host.SetSystemHighlightColour(0x123456);
    EXPECT_EQ(GetHost().SystemHighlightColour(), 0x123456u);
}

}  // namespace
