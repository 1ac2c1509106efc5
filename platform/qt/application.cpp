#include "platform/qt/application.h"

#include <QApplication>
#include <QIcon>

#include <optional>

#include "platform/qt/automation.h"
#include "platform/qt/display_check.h"
#include "platform/qt/frame_widget.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/scroll_bar_style.h"
#include "platform/ui/host.h"

namespace velmora::qt {

struct Application::Impl {
    Impl(int& argc, char** argv) : guard(argc > 0 ? argv[0] : "velmora"), app(argc, argv)
    {
        QApplication::setApplicationName(QStringLiteral("velmora"));
        QApplication::setDesktopFileName(QStringLiteral("velmora"));
        guard.reset();
        UseClearScrollBars();
        previous = platform::ui::SetHost(&host);
        if (Automation::FromEnvironment(automation))
            automation.Attach(host);
    }
    ~Impl() { platform::ui::SetHost(previous); }

    std::optional<PlatformStartGuard> guard;  // until the Qt application stands
    QApplication app;
    QtHost host;
    Automation automation;
    platform::ui::Host* previous = nullptr;
};

Application::Application(int& argc, char** argv)
{
    m_impl = std::make_unique<Impl>(argc, argv);
}

Application::~Application() = default;

int Application::Exec()
{
    if (m_impl->host.FrameHasClosed())
        return 0;
    return QApplication::exec();
}

}  // namespace velmora::qt
