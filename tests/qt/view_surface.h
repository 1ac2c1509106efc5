// The main view of a new KT-712 project drawn by the Qt backend in a plain window, as
// the view tests start it: a clean run-time state, focus and language, a settings
// folder of the test's own, the scripted host; with the tree and grid widgets and a
// person's click on a tree item.
#pragma once

#include <QWidget>

#include <memory>

#include "editor/velmora_view.h"
#include "platform/qt/control_surface.h"
#include "platform/qt/grid_view.h"
#include "platform/qt/tree_view.h"
#include "platform/ui/frame_window.h"
#include "tests/qt/qt_test_support.h"
#include "tests/support/scripted_host.h"
#include "tests/support/temp_settings.h"

namespace velmora::qt::testing {

class ViewSurface {
public:
    // `activate`: the window becomes the active one, so that Qt moves its focus as on a
    // desktop; otherwise it is only shown.
    explicit ViewSurface(bool activate);
    ~ViewSurface();

    TreeWidget& TreeView() const;
    GridWidget& GridView() const;
    void ClickItem(platform::ui::HTREEITEM item);

    bool appReady = (EnsureApplication(), true);  // before any widget
    testsupport::TempSettings settings{"velmora-view-qt"};
    testsupport::ScriptedHost host;
    platform::ui::FrameWindow frame;
    std::unique_ptr<editor::CVelmoraView> view;
    QWidget container;
    std::unique_ptr<ControlSurface> surface;
};

}  // namespace velmora::qt::testing
