// Opening the Conflict Detection dialog on the largest project (4 x 48 commands of the
// largest counts): the list, both maps and all 2 x 16384 byte cells painted; and
// leaving one command out and taking it back while the dialog is open.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

#include "analysis/conflict_detection_dialog.h"
#include "bench/largest_project.h"
#include "editor/velmora_view.h"
#include "platform/ui/check_list_box.h"
#include "platform/ui/dialog.h"
#include "platform/ui/host.h"
#include "project/runtime_state.h"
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
    bench::SelectLargestModel();
    auto view = std::make_unique<editor::CVelmoraView>();
    view->ResetConfig();
    bench::FillLargestCommands(view->m_config);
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
