// Selecting every command item of a full project (4 subnets, 48 nodes, 48 commands
// each) in turn: the tree's selection change fills the property grid with the
// command's page. One iteration is one selection. With the Qt views linked, a second
// benchmark also paints the tree and the grid widgets after each selection.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "editor/velmora_view.h"
#include "platform/ui/frame_window.h"
#include "platform/ui/grid_ctrl.h"
#include "project/runtime_state.h"
#include "res/string_table.h"

#ifdef VELMORA_BENCH_QT
#include <QApplication>
#include <QEvent>
#include <QWidget>

#include "platform/qt/dialog_units.h"
#include "platform/qt/widget_factory.h"
#endif

namespace {

using namespace platform::ui;

struct FullProject {
    FrameWindow frame;
    editor::CVelmoraView view;
    std::vector<HTREEITEM> commands;

    FullProject()
    {
        ResetRuntimeState();
        res::SetLanguage(res::Language::English);
        g_nDeviceModel = 1;
        g_nFieldbusType = 2;
        g_bLoaded = true;
        view.Create(frame);
        view.ResetConfig();
        for (CONFIG& c : view.m_config) {
            c.nNodes = kMaxNodes;
            c.nCommands = kMaxCommands;
            for (int n = 0; n < kMaxNodes; ++n)
                c.nodes[n] = {std::to_string(n + 1), "Node -" + std::to_string(n + 1)};
            for (int k = 0; k < kMaxCommands; ++k) {
                INSTRUCTION& cmd = c.commands[k];
                cmd.nodeIndex = k + 1;
                cmd.functionCode = k % 2 ? "16" : "3";
                cmd.startAddress = "0";
                cmd.count = "10";
                cmd.mapAddress = "4000";
                cmd.mapBit = "-1";
                cmd.byteCount = "20";
            }
        }
        view.FillTree();
        view.OnInitialUpdate();
        TreeCtrl& tree = *view.m_tree;
        for (HTREEITEM subnet : tree.Children(TVI_ROOT))
            for (HTREEITEM node : tree.Children(subnet))
                for (HTREEITEM command : tree.Children(node))
                    commands.push_back(command);
    }
};

void BM_SelectCommandItem(benchmark::State& state)
{
    FullProject project;
    TreeCtrl& tree = *project.view.m_tree;
    std::size_t next = 0;
    for (auto _ : state) {
        tree.SelectItem(project.commands[next]);
        next = (next + 1) % project.commands.size();
        benchmark::DoNotOptimize(project.view.m_grid->GetTextMatrix(9, 1));
    }
    state.counters["command_items"] = static_cast<double>(project.commands.size());
}
BENCHMARK(BM_SelectCommandItem);

#ifdef VELMORA_BENCH_QT
class PaintCounter : public QObject {
public:
    double count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

void BM_SelectCommandItemDrawn(benchmark::State& state)
{
    FullProject project;
    QWidget container;
    container.resize(1000, 700);
    const velmora::qt::DialogUnits units(7, 16);
    std::vector<std::unique_ptr<velmora::qt::ControlWidget>> widgets;
    for (const auto& control : project.view.Controls()) {
        widgets.push_back(velmora::qt::MakeControlWidget(*control, &container, units));
        widgets.back()->SyncAll();
    }
    container.show();
    QCoreApplication::processEvents();  // the window is exposed: repaints really paint
    PaintCounter paints;
    for (QWidget* w : container.findChildren<QWidget*>())
        w->installEventFilter(&paints);
    TreeCtrl& tree = *project.view.m_tree;
    std::size_t next = 0;
    for (auto _ : state) {
        tree.SelectItem(project.commands[next]);
        next = (next + 1) % project.commands.size();
        // Repaints the whole form (tree, grid, labels) into the window's backing store
        // now, about 9 paint events: an upper bound of what the screen repaints after
        // a selection.
        container.repaint();
    }
    // Paint events per selection, to show that the widgets were really drawn.
    state.counters["paints"] = benchmark::Counter(paints.count, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SelectCommandItemDrawn);
#endif

}  // namespace

int main(int argc, char** argv)
{
#ifdef VELMORA_BENCH_QT
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
#endif
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
