// Opening the Conflict Detection dialog on the largest project (4 x 48 commands of the
// largest counts): the list, both maps and all 2 x 16384 byte cells painted; and
// leaving one command out and taking it back while the dialog is open.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

#include "analysis/d_test.h"
#include "app/logic/runtime_state.h"
#include "editor/velmora_view.h"
#include "platform/ui/check_list_box.h"
#include "platform/ui/dialog.h"
#include "platform/ui/host.h"
#include "res/string_table.h"

namespace {

namespace ui = platform::ui;

// Runs every modal dialog through `drive`, then ends it; asks nothing else.
class BenchHost : public ui::Host {
public:
    BenchHost() : m_previous(ui::SetHost(this)) {}
    ~BenchHost() override { ui::SetHost(m_previous); }

    std::function<void(ui::Dialog&)> drive;

    void RunModal(ui::Dialog& dialog) override
    {
        if (drive)
            drive(dialog);
        dialog.EndDialog(ui::IDOK);
    }
    void ShowModeless(ui::Dialog&) override {}
    void DestroyModeless(ui::Dialog&) override {}
    void ShowFrame(ui::FrameWindow&) override {}
    void FrameClosed(ui::FrameWindow&) override {}
    void WindowDestroyed(ui::Window&) override {}
    int MessageBox(const ui::MessageBoxRequest&) override { return ui::IDOK; }
    std::optional<std::string> FileDialog(const ui::FileDialogRequest&) override { return std::nullopt; }
    bool PrintDialog(ui::PrintRequest&) override { return false; }
    unsigned TrackPopupMenu(const ui::MenuEntry&, ui::Point, ui::Window&) override { return 0; }
    void SetTimer(ui::Window&, unsigned, unsigned) override {}
    void KillTimer(ui::Window&, unsigned) override {}
    void Beep(unsigned) override {}
    void PumpPaint() override {}
    void SetWaitCursor(bool) override {}

private:
    ui::Host* m_previous;
};

std::unique_ptr<editor::CVelmoraView> LargestProject()
{
    ResetRuntimeState();
    res::SetLanguage(res::Language::English);
    g_nFieldbusType = 2;
    g_nDeviceModel = 1;
    auto view = std::make_unique<editor::CVelmoraView>();
    view->ResetConfig();
    // The largest counts Modbus allows: 2000 coils or inputs, 125 registers read,
    // 1968 coils and 123 registers written.
    static const char* const kKinds[][2] = {{"1", "2000"}, {"3", "125"}, {"15", "1968"}, {"16", "123"}};
    for (CONFIG& c : view->m_config) {
        c.nCommands = kMaxCommands;
        for (int k = 0; k < kMaxCommands; ++k) {
            INSTRUCTION& cmd = c.commands[static_cast<std::size_t>(k)];
            const auto& kind = kKinds[k % 4];
            cmd.functionCode = kind[0];
            cmd.count = kind[1];
            cmd.mapAddress = k % 4 < 2 ? "0100" : "4100";
            cmd.mapBit = "3";
        }
    }
    return view;
}

void BM_OpenConflictDialog(benchmark::State& state)
{
    BenchHost host;
    const auto view = LargestProject();
    for (auto _ : state) {
        CDTest dialog;
        dialog.SetProjectView(view.get());
        benchmark::DoNotOptimize(dialog.DoModal());
        g_pCmdFunc.clear();
    }
}
BENCHMARK(BM_OpenConflictDialog)->Unit(benchmark::kMillisecond);

// One command of 2000 coils out and back in: two check changes.
void BM_CheckChange(benchmark::State& state)
{
    BenchHost host;
    const auto view = LargestProject();
    host.drive = [&state](ui::Dialog& d) {
        ui::CheckListBox& list = d.GetCheckListBox(IDC_TEST_LIST);
        for (auto _ : state) {
            list.PersonClickCheck(0);
            list.PersonClickCheck(0);
        }
    };
    CDTest dialog;
    dialog.SetProjectView(view.get());
    dialog.DoModal();
    g_pCmdFunc.clear();
}
BENCHMARK(BM_CheckChange)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
