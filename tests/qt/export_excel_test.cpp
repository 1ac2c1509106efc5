// Tool > Export EXCEL in the real main window, drawn by Qt: the toolbar button and the
// menu entry open Qt's save dialog with the "Excel File(*.xlsx)" filter; a name typed
// there gives a workbook that openpyxl reads; saving over it asks first, and No leaves
// it alone. The desktop's opener is replaced by a recording one.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/velmora_app.h"
#include "editor/velmora_view.h"
#include "platform/qt/dialog_window.h"
#include "platform/qt/frame_widget.h"
#include "platform/qt/qt_host.h"
#include "platform/sys/opener.h"
#include "platform/sys/settings.h"
#include "platform/ui/dialog.h"
#include "platform/ui/focus_manager.h"
#include "platform/ui/frame_window.h"
#include "project/runtime_state.h"
#include "res/menu_182.h"
#include "res/string_table.h"
#include "tests/qt/qt_test_support.h"
#include "tests/support/temp_settings.h"
#include "tests/support/workbook_dump.h"

namespace {

namespace fs = std::filesystem;
namespace ui = platform::ui;

class ExportExcelQtTest : public ::testing::Test {
protected:
    ExportExcelQtTest() : settings("velmora-export-qt"), opened(opener)
    {
        velmora::qt::testing::EnsureApplication();
        platform::Settings& s = platform::Settings::Instance();
        s.SetString("Settings", "Language", "en");
        s.Save();
        // The program's templates as the user's own copies: the test program does not
        // lie beside the build's workbooks/ folder.
        const fs::path templates = settings.Dir() / "velmora" / "workbooks";
        fs::create_directories(templates);
        fs::copy(VELMORA_WORKBOOKS_DIR, templates, fs::copy_options::recursive);
        ResetRuntimeState();
        ui::FocusManager::Reset();
        previous = ui::SetHost(&host);
        // Select Device is answered with OK (KT-712).
        host.SetDialogShownHook([](velmora::qt::DialogWindow& window) {
            QTimer::singleShot(0, &window, [&window] { window.Model().EndDialog(ui::IDOK); });
        });
    }
    ~ExportExcelQtTest() override
    {
        theApp.ExitInstance();
        ui::SetHost(previous);
        ui::FocusManager::Reset();
        ResetRuntimeState();
    }

    // While `action` runs: types `name` into the save dialog and presses Save; when
    // Qt asks whether to replace the file, answers `replace`. Returns the dialog's
    // filters as it showed them.
    QStringList SaveThrough(QAction* action, const fs::path& name, QMessageBox::StandardButton replace)
    {
        QStringList filters;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr)
                return;
            if (auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo")))
                for (int i = 0; i < types->count(); ++i)
                    filters << types->itemText(i);
            if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                edit->setText(QString::fromStdString(name.string()));
            QTimer::singleShot(50, [this, replace] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (box == nullptr)
                    return;
                if (box->button(replace) == nullptr) {  // the program's own message, not Qt's question
                    messages.push_back(box->text().toStdString());
                    box->accept();
                    return;
                }
                box->button(replace)->click();
                // Not replaced: the save dialog stays open, and is cancelled.
                QTimer::singleShot(50, [] {
                    if (auto* open = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
                        open->reject();
                });
            });
            QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);  // the Save button
        });
        action->trigger();
        // The timers of this round run out before the next one starts.
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 150)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        return filters;
    }

    testsupport::TempSettings settings;
    velmora::qt::QtHost host;
    ui::Host* previous = nullptr;
    platform::RecordingOpener opener;
    platform::ScopedOpener opened;
    std::vector<std::string> messages;  // the program's message boxes, closed with OK
};

TEST_F(ExportExcelQtTest, TheToolbarButtonAndTheMenuExportThroughQtsSaveDialog)
{
    VELMORA_REQUIRE_WORKBOOK_READER();
    ASSERT_TRUE(theApp.InitInstance());
    velmora::qt::FrameWidget* frame = host.Frame();
    ASSERT_NE(frame, nullptr);
    auto& view = *dynamic_cast<editor::CVelmoraView*>(theApp.GetMainWnd()->GetActiveView());
    CONFIG& subnet = view.m_config[1];
    subnet.protocol = view.m_strModbusMaster;
    subnet.nCommands = 1;
    subnet.commands[0].functionCode = "3";
    subnet.commands[0].mapAddress = "4000";
    QApplication::processEvents();

    const fs::path target = settings.Dir() / "exported.xlsx";
    QAction* button = frame->ToolbarAction(res::cmd::ExportExcel);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(SaveThrough(button, target, QMessageBox::Yes), QStringList{QStringLiteral("Excel File(*.xlsx)")});
    EXPECT_TRUE(messages.empty()) << messages.front();
    ASSERT_TRUE(fs::is_regular_file(target));
    EXPECT_EQ(opener.calls, std::vector<std::string>{target.string()});
    testsupport::WorkbookDump dump;
    std::string error;
    ASSERT_TRUE(testsupport::DumpWorkbook(target, dump, error)) << error;
    ASSERT_NE(dump.Cell("The master command", 2, 7), nullptr);
    EXPECT_EQ(dump.Cell("The master command", 2, 7)->value, "4000H");
    ASSERT_NE(dump.Cell("The master command", 2, 1), nullptr);
    EXPECT_EQ(dump.Cell("The master command", 2, 1)->value, "2");

    // Over the same name from the menu: Qt asks first; No keeps the file as it is.
    std::ofstream(target, std::ios::trunc) << "kept";
    QAction* entry = frame->MenuAction(res::cmd::ExportExcel);
    ASSERT_NE(entry, nullptr);
    SaveThrough(entry, target, QMessageBox::No);
    std::ifstream in(target);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "kept");
    EXPECT_EQ(opener.calls.size(), 1u);
    EXPECT_TRUE(messages.empty());
}

}  // namespace
