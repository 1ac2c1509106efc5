#include <gtest/gtest.h>

#include "app/about_dialog.h"
#include "app/hyperlink.h"
#include "platform/sys/opener.h"
#include "platform/ui/static_text.h"
#include "platform/ui/ui_constants.h"
#include "res/string_table.h"
#include "tests/support/scripted_host.h"

namespace {

namespace ui = platform::ui;
using app::CAboutDlg;
using app::CHyperLink;
using app::RGB;

// The project's version and home address, as the build sets them.
constexpr const char* kAddress = VELMORA_HOME_URL;
constexpr const char* kMaker = "Velmora " VELMORA_VERSION;

class AboutTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        host.VerifyAllUsed();
        res::SetLanguage(res::Language::English);
    }
    // Shows the About box and runs `drive` on it while it is open; it ends with OK.
    // `script` adds what the host is to expect while the box is open.
    void Show(const std::function<void(CAboutDlg&)>& drive, const std::function<void()>& script = {})
    {
        host.ExpectDialog(CAboutDlg::IDD).Then([&](ui::Dialog& d) {
            auto& about = dynamic_cast<CAboutDlg&>(d);
            drive(about);
            EXPECT_TRUE(d.Click(ui::IDOK));
        });
        if (script)
            script();
        CAboutDlg dlg;
        EXPECT_EQ(dlg.DoModal(), ui::IDOK);
    }

    testsupport::ScriptedHost host;
    platform::RecordingOpener opener;
    platform::ScopedOpener scoped{opener};
};

TEST_F(AboutTest, ShowsNameVersionMakerAndTheLink)
{
    Show([](CAboutDlg& d) {
        EXPECT_EQ(d.GetItemText(ui::IDOK), "OK");
        EXPECT_EQ(d.Caption(), "About gateway configuration software");
        const auto& controls = d.Controls();
        std::vector<std::string> texts;
        for (const auto& c : controls)
            texts.push_back(c->Text());
        EXPECT_NE(std::find(texts.begin(), texts.end(), "Gateway configuration software VQ-550"), texts.end());
        EXPECT_NE(std::find(texts.begin(), texts.end(), "Version 1.3.0"), texts.end());
        EXPECT_NE(std::find(texts.begin(), texts.end(), "Need more information and upgrade, Please visit"),
                  texts.end());
        // The project's own lines: its name and version, and support in the README.
        EXPECT_NE(std::find(texts.begin(), texts.end(), kMaker), texts.end());
        EXPECT_NE(std::find(texts.begin(), texts.end(), "Support: the Help section of README.md"), texts.end());
        for (const std::string& text : texts)
            EXPECT_EQ(text.find("example"), std::string::npos) << text;
        ASSERT_NE(d.m_link, nullptr);
        EXPECT_EQ(d.Find<CHyperLink>(1035), d.m_link);
        const CHyperLink& link = *d.m_link;
        EXPECT_EQ(link.Text(), kAddress);
        EXPECT_EQ(link.m_strUrl, kAddress);  // the target is taken from the text
        EXPECT_TRUE(link.HasStyle(res::cs::Notify));
        EXPECT_EQ(link.ToolTip(), kAddress);
        EXPECT_TRUE(link.Underlined());
        EXPECT_TRUE(link.HandCursor());
        EXPECT_TRUE(link.FitToText());
        EXPECT_EQ(link.TextColour(), RGB(0, 0, 238));
    });
}

TEST_F(AboutTest, TheChineseBoxHasTheSameControls)
{
    res::SetLanguage(res::Language::Chinese);
    Show([](CAboutDlg& d) {
        EXPECT_EQ(d.Caption(), "关于网关配置软件");
        EXPECT_EQ(d.GetItemText(ui::IDOK), "确定");
        ASSERT_NE(d.m_link, nullptr);
        EXPECT_EQ(d.m_link->m_strUrl, kAddress);
    });
}

TEST_F(AboutTest, HoverTurnsTheLinkToTheHighlightAndCapturesTheMouse)
{
    Show([](CAboutDlg& d) {
        CHyperLink& link = *d.m_link;
        link.PersonMouseMove(true);
        EXPECT_TRUE(link.m_bHover);
        EXPECT_TRUE(link.HasCapture());
        EXPECT_EQ(link.TextColour(), link.m_clrHover);
        link.PersonMouseMove(true);  // moving on inside changes nothing
        EXPECT_TRUE(link.HasCapture());
        link.PersonMouseMove(false);
        EXPECT_FALSE(link.m_bHover);
        EXPECT_FALSE(link.HasCapture());
        EXPECT_EQ(link.TextColour(), RGB(0, 0, 238));
    });
}

TEST_F(AboutTest, AClickOpensTheAddressThroughTheOpenerAndMarksItVisited)
{
    Show([](CAboutDlg& d) {
        int changes = 0;
        d.m_link->Subscribe([&](ui::Control&, ui::Change what) { changes += what == ui::Change::Style; });
        EXPECT_TRUE(d.Click(CAboutDlg::IDC_LINK));
        EXPECT_TRUE(d.m_link->m_bWasVisited);
        EXPECT_EQ(d.m_link->TextColour(), RGB(85, 26, 139));
        EXPECT_GT(changes, 0);  // redrawn in the visited colour
    });
    EXPECT_EQ(opener.calls, std::vector<std::string>{kAddress});
    EXPECT_EQ(host.BeepCount(), 0);
}

TEST_F(AboutTest, AFailedOpenBeepsAndTellsWhy)
{
    opener.result = platform::OpenResult::Failed;
    Show(
        [](CAboutDlg& d) {
            EXPECT_TRUE(d.Click(CAboutDlg::IDC_LINK));
            EXPECT_FALSE(d.m_link->m_bWasVisited);
            EXPECT_EQ(d.m_link->TextColour(), RGB(0, 0, 238));
        },
        [this] {
            host.ExpectMessageBox("Unable to open hyperlink:\n\nThe filename association is\n"
                                  "incomplete or invalid.")
                .Icon(ui::MB_ICONEXCLAMATION)
                .Buttons(ui::MB_OK);
        });
    EXPECT_EQ(host.BeepCount(), 1);
    ASSERT_GE(host.Events().size(), 2u);
    EXPECT_EQ(host.Events()[1].kind, testsupport::ScriptedHost::Event::Kind::Beep);
    EXPECT_EQ(host.Events()[1].type, ui::MB_ICONEXCLAMATION);
}

// Without an opener program the click says so, names the package that brings one
// and the address, so it can be opened by hand.
TEST_F(AboutTest, AMissingOpenerProgramIsNamedWithTheAddress)
{
    opener.result = platform::OpenResult::NoViewer;
    for (auto language : {res::Language::English, res::Language::Chinese}) {
        res::SetLanguage(language);
        Show([](CAboutDlg& d) { EXPECT_TRUE(d.Click(CAboutDlg::IDC_LINK)); },
             [this] {
                 host.ExpectMessageBox(platform::NoOpenerMessage(kAddress))
                     .Icon(ui::MB_ICONEXCLAMATION)
                     .Buttons(ui::MB_OK);
             });
    }
    EXPECT_EQ(host.BeepCount(), 2);
    EXPECT_EQ(opener.calls.size(), 2u);
}

// A link made outside the About box, on a static control of a plain window.
class LinkTest : public ::testing::Test {
protected:
    void SetUp() override { window.Show(); }
    CHyperLink& Make(const std::string& text)
    {
        res::ControlTemplate tmpl{res::ControlKind::Static, 1035, text, 0, 0, 100, 8, 0, {}};
        return static_cast<CHyperLink&>(window.AddControl(std::make_unique<CHyperLink>(window, tmpl)));
    }
    testsupport::ScriptedHost host;
    platform::RecordingOpener opener;
    platform::ScopedOpener scoped{opener};
    ui::Window window{0};
};

TEST_F(LinkTest, AnEmptyTextShowsTheTarget)
{
    CHyperLink& link = Make("");
    link.m_strUrl = "https://example.org/x";
    link.PreSubclassWindow();
    EXPECT_EQ(link.Text(), "https://example.org/x");
    EXPECT_EQ(link.m_strUrl, "https://example.org/x");
}

TEST_F(LinkTest, AGivenTargetIsKeptBehindOtherText)
{
    CHyperLink& link = Make("Our web site");
    link.m_strUrl = "https://example.org/";
    link.PreSubclassWindow();
    EXPECT_EQ(link.Text(), "Our web site");
    EXPECT_EQ(link.ToolTip(), "https://example.org/");
}

TEST_F(LinkTest, TargetsOtherThanWebAddressesAreNeverStarted)
{
    for (const char* target : {"/usr/bin/xterm", "file:///etc/passwd", "--help", "ftp://example.org/"}) {
        SCOPED_TRACE(target);
        CHyperLink& link = Make(target);
        link.PreSubclassWindow();
        host.ExpectMessageBox("Unable to open hyperlink:\n\nThere is no application associated\n"
                              "with the given filename extension.");
        EXPECT_TRUE(link.PersonClick());
        EXPECT_FALSE(link.m_bWasVisited);
    }
    EXPECT_TRUE(opener.calls.empty());
    EXPECT_EQ(host.BeepCount(), 4);
    host.VerifyAllUsed();
}

TEST_F(LinkTest, AFailureAfterASuccessClearsTheVisitedState)
{
    CHyperLink& link = Make("https://example.org/");
    link.PreSubclassWindow();
    EXPECT_TRUE(link.PersonClick());
    EXPECT_TRUE(link.m_bWasVisited);
    opener.result = platform::OpenResult::Denied;
    host.ExpectMessageBox("Unable to open hyperlink:\n\nThe operating system denied\naccess to the specified file.");
    EXPECT_TRUE(link.PersonClick());
    EXPECT_FALSE(link.m_bWasVisited);
    EXPECT_EQ(opener.calls.size(), 2u);
    host.VerifyAllUsed();
}

}  // namespace
