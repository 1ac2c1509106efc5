// Dialogs drawn from their templates: places in dialog units of the dialog's font,
// the keyboard (Tab, Enter, Escape), model changes shown by the widgets, and a
// person's input reaching the model in the order of the focus rules (also when Qt
// moves its focus on its own as a handler hides the focused control).
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/qt/dialog_window.h"
#include "platform/qt/qt_host.h"
#include "platform/ui/button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/dialog.h"
#include "platform/ui/edit.h"
#include "platform/ui/focus_manager.h"
#include "platform/ui/static_text.h"
#include "tests/qt/qt_test_support.h"

namespace {

using namespace platform::ui;
using velmora::qt::DialogUnits;
using velmora::qt::DialogWindow;
using velmora::qt::QtHost;
namespace cs = res::cs;
using K = res::ControlKind;

constexpr unsigned kTemplate = 64001;
constexpr int kEdit = 100, kCombo = 101, kCheck = 102, kApply = 103, kCancel = 104, kName = 105;

const res::DialogRegistration kRegistration{{kTemplate, res::Language::English, "Test Settings", 0, 0, 187, 92,
                                             "MS Shell Dlg", 8, res::ds::Standard,
                                             {
                                                 {K::GroupBox, res::kStaticId, "Line", 7, 7, 173, 55, 0, {}},
                                                 {K::Static, kName, "&Name:", 14, 20, 40, 8, 0, {}},
                                                 {K::Edit, kEdit, "", 60, 18, 60, 12, cs::TabStop, {}},
                                                 {K::ComboBox, kCombo, "", 60, 34, 60, 60, cs::TabStop | cs::DropDownList, {}},
                                                 {K::CheckBox, kCheck, "Parity", 130, 18, 45, 10, cs::TabStop, {}},
                                                 {K::PushButton, kApply, "Apply", 130, 34, 45, 14, cs::TabStop, {}},
                                                 {K::PushButton, IDOK, "OK", 40, 70, 50, 14, cs::TabStop | cs::DefaultButton, {}},
                                                 {K::PushButton, kCancel, "CANCEL", 100, 70, 50, 14, cs::TabStop, {}},
                                             }}};

class TestDialog : public Dialog {
public:
    TestDialog() : Dialog(kTemplate)
    {
        MapNotify(kEdit, EN_KILLFOCUS, [this](const Notification&) { log.push_back("kill edit"); });
        MapNotify(kApply, BN_CLICKED, [this](const Notification&) { log.push_back("click apply"); });
        MapNotify(kCombo, CBN_SELCHANGE, [this](const Notification&) { log.push_back("selchange"); });
        MapNotify(kCancel, BN_CLICKED, [this](const Notification&) { EndDialog(IDCANCEL); });
    }
    std::vector<std::string> log;
    std::function<void(TestDialog&)> onInit;

protected:
    bool OnInitDialog() override
    {
        Dialog::OnInitDialog();
        GetCombo(kCombo).AddString("RTU");
        GetCombo(kCombo).AddString("ASCII");
        GetCombo(kCombo).SetCurSel(0);
        if (onInit)
            onInit(*this);
        return true;
    }
};

class DialogWindowTest : public ::testing::Test {
protected:
    DialogWindowTest()
    {
        velmora::qt::testing::EnsureApplication();
        FocusManager::Reset();
        previous = SetHost(&host);
    }
    ~DialogWindowTest() override
    {
        SetHost(previous);
        FocusManager::Reset();
    }

    // Runs the dialog modally; `script` runs once its window is up.
    int RunModal(TestDialog& dialog, std::function<void(DialogWindow&)> script)
    {
        host.SetDialogShownHook([script](DialogWindow& window) {
            QTimer::singleShot(0, &window, [&window, script] {
                velmora::qt::testing::Activate(&window);
                script(window);
            });
        });
        return dialog.DoModal();
    }

    QtHost host;
    Host* previous = nullptr;
};

TEST_F(DialogWindowTest, ControlsStandAtTheTemplatePlacesInDialogUnitsOfTheDialogFont)
{
    TestDialog dialog;
    dialog.CreateControls();
    DialogWindow window(dialog, nullptr);
    const DialogUnits units(window.font());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Test Settings"));
    EXPECT_EQ(window.size(), units.Size(187, 92));
    for (const auto& control : dialog.Controls()) {
        QWidget* widget = window.Surface().WidgetOf(control->Id());
        if (control->Id() == res::kStaticId)
            continue;
        ASSERT_NE(widget, nullptr) << control->Id();
        const Rect& r = control->Position();
        QRect expected = units.Rect(r.x, r.y, r.cx, r.cy);
        if (control->Kind() == K::ComboBox) {
            // A combo box's template height is that of its open list.
            EXPECT_EQ(widget->geometry().topLeft(), expected.topLeft());
            EXPECT_EQ(widget->width(), expected.width());
        } else {
            EXPECT_EQ(widget->geometry(), expected) << control->Id();
        }
    }
    EXPECT_EQ(window.findChildren<QGroupBox*>().size(), 1);
    EXPECT_EQ(window.findChildren<QComboBox*>().size(), 1);
    EXPECT_EQ(window.findChildren<QPushButton*>().size(), 3);
}

TEST_F(DialogWindowTest, AFieldIsNamedByTheLabelInFrontOfItWhoseMnemonicLeadsThere)
{
    TestDialog dialog;
    dialog.CreateControls();
    DialogWindow window(dialog, nullptr);
    QWidget* edit = window.Surface().WidgetOf(kEdit);
    auto* label = static_cast<QLabel*>(window.Surface().WidgetOf(kName));
    EXPECT_EQ(edit->accessibleName(), QStringLiteral("Name:"));
    EXPECT_EQ(label->accessibleName(), QStringLiteral("Name:"));
    EXPECT_EQ(label->buddy(), edit);
    EXPECT_EQ(label->text(), QStringLiteral("&Name:"));  // drawn with N underlined
    // A label without a mnemonic shows its text as it is.
    dialog.GetStatic(kName).SetText("Baud rate:");
    EXPECT_EQ(label->text(), QStringLiteral("Baud rate:"));
}

struct KeyCase {
    const char* name;
    std::vector<int> keys;
    int expected;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class DialogKeys : public DialogWindowTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(DialogKeys, EndTheDialogFromTheKeyboard)
{
    TestDialog dialog;
    const std::vector<int> keys = GetParam().keys;
    int result = RunModal(dialog, [keys](DialogWindow& window) {
        for (int key : keys)
            velmora::qt::testing::Type(&window, key);
    });
    EXPECT_EQ(result, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, DialogKeys,
    ::testing::Values(KeyCase{"EnterPressesTheDefaultButton", {Qt::Key_Return}, IDOK},
                      KeyCase{"KeypadEnterToo", {Qt::Key_Enter}, IDOK},
                      KeyCase{"EscapeCancels", {Qt::Key_Escape}, IDCANCEL},
                      // From the edit: combo, check box, Apply, OK, CANCEL; Enter presses
                      // the focused button.
                      KeyCase{"TabToCancelThenEnter",
                              {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return},
                              IDCANCEL},
                      KeyCase{"BacktabFromTheEditWrapsToCancel", {Qt::Key_Backtab, Qt::Key_Return}, IDCANCEL}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST_F(DialogWindowTest, TabMovesTheModelFocusAndTheWidgetFollows)
{
    TestDialog dialog;
    std::vector<int> focused;
    RunModal(dialog, [&](DialogWindow& window) {
        focused.push_back(dialog.GetFocusedControl() ? dialog.GetFocusedControl()->Id() : 0);
        velmora::qt::testing::Type(&window, Qt::Key_Tab);
        focused.push_back(dialog.GetFocusedControl()->Id());
        EXPECT_EQ(window.focusWidget(), window.Surface().WidgetOf(kCombo));
        velmora::qt::testing::Type(&window, Qt::Key_Escape);
    });
    EXPECT_EQ(focused, (std::vector<int>{kEdit, kCombo}));
    EXPECT_EQ(dialog.log, (std::vector<std::string>{"kill edit"}));
}

TEST_F(DialogWindowTest, ModelChangesShowInTheWidgets)
{
    TestDialog dialog;
    dialog.CreateControls();
    DialogWindow window(dialog, nullptr);
    auto* edit = static_cast<QLineEdit*>(window.Surface().WidgetOf(kEdit));
    auto* combo = static_cast<QComboBox*>(window.Surface().WidgetOf(kCombo));
    auto* check = static_cast<QCheckBox*>(window.Surface().WidgetOf(kCheck));
    auto* label = static_cast<QLabel*>(window.Surface().WidgetOf(kName));
    auto* apply = window.Surface().WidgetOf(kApply);
    window.show();

    dialog.GetEdit(kEdit).SetText("9600");
    dialog.GetCombo(kCombo).AddString("None");
    dialog.GetCombo(kCombo).AddString("Even");
    dialog.GetCombo(kCombo).SetCurSel(1);
    dialog.GetButton(kCheck).SetCheck(1);
    dialog.GetStatic(kName).SetText("Baud rate:");
    dialog.GetButton(kApply).Enable(false);
    dialog.GetEdit(kEdit).Show(false);
    dialog.SetCaption("Serial Settings");

    EXPECT_EQ(edit->text(), QStringLiteral("9600"));
    EXPECT_FALSE(edit->isVisible());
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(1), QStringLiteral("Even"));
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_TRUE(check->isChecked());
    EXPECT_EQ(label->text(), QStringLiteral("Baud rate:"));
    EXPECT_FALSE(apply->isEnabled());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Serial Settings"));
}

// A label keeps room for the texts it is given once its window is open: it widens,
// the controls beside it move over, and its group box and the window widen with it.
TEST_F(DialogWindowTest, ALabelKeepsRoomForTheTextsItIsGivenLater)
{
    const std::string later = "Reading the configuration of the second subnet";
    TestDialog dialog;
    dialog.CreateControls();
    dialog.GetStatic(kName).SetText("");
    dialog.GetStatic(kName).SetTextsToFit({"Idle", later});
    DialogWindow window(dialog, nullptr);
    window.show();
    dialog.GetStatic(kName).SetText(later);

    QWidget* label = window.Surface().WidgetOf(kName);
    EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(QString::fromStdString(later)));
    EXPECT_GT(window.Surface().WidgetOf(kEdit)->x(), label->geometry().right());
    EXPECT_TRUE(window.findChild<QGroupBox*>()->geometry().contains(window.Surface().WidgetOf(kCheck)->geometry()));
    EXPECT_GT(window.width(), window.Surface().Units().X(187));
}

// A push button keeps room for each text it is given once its window is open, with
// the margins and the frame its style draws around the text, and its group box and
// the window widen with it.
TEST_F(DialogWindowTest, APushButtonKeepsRoomForItsTextsWithinItsFrame)
{
    const std::string later = "Apply to every subnet";
    TestDialog dialog;
    dialog.CreateControls();
    dialog.GetButton(kApply).SetTextsToFit({later, "Undo"});
    DialogWindow window(dialog, nullptr);
    window.show();
    dialog.GetButton(kApply).SetText(later);

    auto* button = static_cast<QPushButton*>(window.Surface().WidgetOf(kApply));
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QSize text(button->fontMetrics().horizontalAdvance(button->text()), button->fontMetrics().height());
    const int need = button->style()->sizeFromContents(QStyle::CT_PushButton, &option, text, button).width();
    ASSERT_GT(text.width(), 100);   // wider than a style's least button width,
    EXPECT_GT(need, text.width());  // the frame and its margins beside the text
    EXPECT_GE(button->width(), need);
    EXPECT_TRUE(window.findChild<QGroupBox*>()->geometry().contains(button->geometry()));
    EXPECT_GT(window.width(), window.Surface().Units().X(187));
}

TEST_F(DialogWindowTest, AClickRunsTheOldControlsKillFocusBeforeTheClickHandler)
{
    TestDialog dialog;
    RunModal(dialog, [&](DialogWindow& window) {
        ASSERT_TRUE(dialog.GetEdit(kEdit).HasFocus());
        velmora::qt::testing::Click(window.Surface().WidgetOf(kApply));
        EXPECT_TRUE(dialog.GetButton(kApply).HasFocus());
        EXPECT_EQ(window.focusWidget(), window.Surface().WidgetOf(kApply));
        dialog.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(dialog.log, (std::vector<std::string>{"kill edit", "click apply"}));
}

TEST_F(DialogWindowTest, AControlItsHandlerHidesLosesTheFocusWhenTheHandlerHasEnded)
{
    TestDialog dialog;
    dialog.MapNotify(kEdit, EN_CHANGE, [&dialog](const Notification&) {
        dialog.log.push_back("change");
        dialog.GetEdit(kEdit).Show(false);  // Qt would hand its focus to the next widget
        dialog.log.push_back("hidden");
    });
    RunModal(dialog, [&](DialogWindow& window) {
        ASSERT_TRUE(dialog.GetEdit(kEdit).HasFocus());
        QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(window.focusWidget(), &letter);
        // No control took the focus, in the model or in Qt.
        EXPECT_EQ(dialog.GetFocusedControl(), nullptr);
        QWidget* focus = QApplication::focusWidget();
        for (const auto& w : window.Surface().Widgets())
            EXPECT_FALSE(focus && (w->Widget() == focus || w->Widget()->isAncestorOf(focus)))
                << "control " << w->Model().Id();
        dialog.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(dialog.log, (std::vector<std::string>{"change", "hidden", "kill edit"}));
}

TEST_F(DialogWindowTest, ACheckBoxShowsTheModelsCheckAfterAClick)
{
    TestDialog dialog;
    int checked = -1;
    bool widgetChecked = false;
    RunModal(dialog, [&](DialogWindow& window) {
        auto* box = static_cast<QCheckBox*>(window.Surface().WidgetOf(kCheck));
        velmora::qt::testing::Click(box);
        checked = dialog.GetButton(kCheck).GetCheck();
        widgetChecked = box->isChecked();
        dialog.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(checked, 1);
    EXPECT_TRUE(widgetChecked);
}

TEST_F(DialogWindowTest, AComboBoxReportsASelectionChangeOnlyForAPersonsChoice)
{
    TestDialog dialog;
    RunModal(dialog, [&](DialogWindow& window) {
        ComboBox& model = dialog.GetCombo(kCombo);
        model.SetCurSel(1);  // by code: no notification
        model.SetCurSel(0);
        EXPECT_TRUE(dialog.log.empty());
        velmora::qt::testing::Type(&window, Qt::Key_Tab);  // to the combo box
        velmora::qt::testing::Type(&window, Qt::Key_Down);  // a person's choice
        EXPECT_EQ(model.GetCurSel(), 1);
        EXPECT_EQ(static_cast<QComboBox*>(window.Surface().WidgetOf(kCombo))->currentIndex(), 1);
        dialog.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(dialog.log, (std::vector<std::string>{"kill edit", "selchange"}));
}

TEST_F(DialogWindowTest, TypingReachesTheModelAndAHandlerThatEndsTheDialogAtInitNeedsNoWindow)
{
    TestDialog typed;
    std::string text;
    RunModal(typed, [&](DialogWindow& window) {
        auto* edit = static_cast<QLineEdit*>(window.Surface().WidgetOf(kEdit));
        edit->setFocus();
        QKeyEvent key(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
        QApplication::sendEvent(edit, &key);
        text = typed.GetEdit(kEdit).Text();
        typed.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(text, "5");

    TestDialog ended;
    ended.onInit = [](TestDialog& d) { d.EndDialog(IDOK); };
    bool shown = false;
    host.SetDialogShownHook([&](DialogWindow&) { shown = true; });
    EXPECT_EQ(ended.DoModal(), IDOK);
    EXPECT_FALSE(shown);
}

constexpr unsigned kRadioTemplate = 64003;
const res::DialogRegistration kRadioRegistration{
    {kRadioTemplate, res::Language::English, "Link", 0, 0, 120, 80, "MS Shell Dlg", 8, res::ds::Standard,
     {
         {K::RadioButton, 201, "UDP", 10, 10, 60, 10, cs::Group | cs::TabStop, {}},
         {K::RadioButton, 202, "Serial", 10, 24, 60, 10, 0, {}},
         {K::RadioButton, 203, "TCP", 10, 38, 60, 10, 0, {}},
         {K::PushButton, IDOK, "OK", 10, 56, 50, 14, cs::Group | cs::TabStop | cs::DefaultButton, {}},
     }}};

TEST_F(DialogWindowTest, ArrowKeysChooseAmongTheRadioButtonsOfAGroup)
{
    Dialog dialog(kRadioTemplate);
    std::vector<int> clicked;
    for (int id : {201, 202, 203})
        dialog.MapNotify(id, BN_CLICKED, [&clicked, id](const Notification&) { clicked.push_back(id); });
    dialog.CreateControls();
    dialog.GetButton(201).SetCheck(1);
    DialogWindow window(dialog, nullptr);
    velmora::qt::testing::Activate(&window);
    dialog.GetButton(201).SetFocus();

    velmora::qt::testing::Type(&window, Qt::Key_Down);
    velmora::qt::testing::Type(&window, Qt::Key_Down);
    velmora::qt::testing::Type(&window, Qt::Key_Down);  // wraps inside the group, not to OK
    EXPECT_EQ(clicked, (std::vector<int>{202, 203, 201}));
    EXPECT_EQ(dialog.GetButton(201).GetCheck(), 1);
    EXPECT_EQ(dialog.GetButton(203).GetCheck(), 0);
    EXPECT_TRUE(dialog.GetButton(201).HasFocus());
    EXPECT_TRUE(static_cast<QAbstractButton*>(window.Surface().WidgetOf(201))->isChecked());
    EXPECT_FALSE(static_cast<QAbstractButton*>(window.Surface().WidgetOf(203))->isChecked());
}

TEST(DialogUnitsTest, RoundToTheNearestPixelAsTheDesktopDoes)
{
    struct Case {
        int baseX, baseY, x, y, px, py;
    };
    for (const Case& c : {Case{6, 13, 187, 92, 281, 150}, Case{6, 13, 4, 8, 6, 13}, Case{7, 16, 50, 14, 88, 28},
                          Case{8, 17, 1, 1, 2, 2}, Case{6, 13, 0, 0, 0, 0}}) {
        DialogUnits units(c.baseX, c.baseY);
        EXPECT_EQ(units.X(c.x), c.px) << c.baseX << " " << c.x;
        EXPECT_EQ(units.Y(c.y), c.py) << c.baseY << " " << c.y;
    }
}

TEST(DialogUnitsTest, BaseUnitsComeFromTheFontsAverageLetterWidthAndHeight)
{
    velmora::qt::testing::EnsureApplication();
    QFont small = QApplication::font();
    small.setPixelSize(10);
    QFont large = small;
    large.setPixelSize(20);
    DialogUnits s(small), l(large);
    EXPECT_EQ(s.BaseY(), QFontMetrics(small).height());
    EXPECT_GT(l.BaseX(), s.BaseX());
    EXPECT_GT(l.BaseY(), s.BaseY());
}

}  // namespace
