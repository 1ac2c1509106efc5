// The host of the running program: real Qt windows for the models' dialogs, main
// window and message boxes, Qt's file and print dialogs, timers by QTimer.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "platform/qt/frame_widget.h"
#include "platform/ui/host.h"

class QTimer;

namespace velmora::qt {

class DialogWindow;
class KeyLockWatcher;

// The name filter a file dialog shows for one (name, patterns) pair of a request:
// a name that already ends with its own patterns in parentheses, as
// "Config File(*.chg)", is shown as it stands; any other name gets the patterns
// after it, as Qt's filters write them ("Text (*.txt *.log)").
QString NameFilter(const std::string& name, const std::string& patterns);

class QtHost : public QObject, public platform::ui::Host {
public:
    QtHost();
    ~QtHost() override;

    void RunModal(platform::ui::Dialog& dialog) override;
    void ShowModeless(platform::ui::Dialog& dialog) override;
    void DestroyModeless(platform::ui::Dialog& dialog) override;
    void ShowFrame(platform::ui::FrameWindow& frame) override;
    void FrameClosed(platform::ui::FrameWindow& frame) override;
    void WindowDestroyed(platform::ui::Window& window) override;

    int MessageBox(const platform::ui::MessageBoxRequest& request) override;
    std::optional<std::string> FileDialog(const platform::ui::FileDialogRequest& request) override;
    bool PrintDialog(platform::ui::PrintRequest& request) override;
    unsigned TrackPopupMenu(const platform::ui::MenuEntry& popup, platform::ui::Point screen,
                            platform::ui::Window& owner) override;

    void SetTimer(platform::ui::Window& window, unsigned id, unsigned milliseconds) override;
    void KillTimer(platform::ui::Window& window, unsigned id) override;

    void Beep(unsigned type) override;
    void PumpPaint() override;
    void SetWaitCursor(bool wait) override;
    platform::ui::Point CursorPos() const override;
    std::uint32_t SystemHighlightColour() const override;
    unsigned LockKeys() const override;

    // The Qt window drawing `window` (a dialog, the main window or its view), nullptr
    // when there is none.
    QWidget* WidgetOf(const platform::ui::Window* window) const;
    FrameWidget* Frame() const { return m_frame; }
    // Whether the main window has closed (the loop is over).
    bool FrameHasClosed() const { return m_frameClosed; }

    // Called with each modal dialog's window just before it is shown, and with the
    // main window once it is shown (the automation hooks).
    void SetDialogShownHook(std::function<void(DialogWindow&)> hook) { m_dialogShown = std::move(hook); }
    void SetFrameShownHook(std::function<void(FrameWidget&)> hook) { m_frameShown = std::move(hook); }

private:
    QWidget* OwnerWidget(const platform::ui::Window* window) const;
    void LoadQtTranslation();

    std::map<const platform::ui::Window*, QPointer<QWidget>> m_windows;
    std::map<std::pair<const platform::ui::Window*, unsigned>, QTimer*> m_timers;
    std::vector<QPointer<QWidget>> m_released;  // deleted later
    QPointer<FrameWidget> m_frame;
    KeyLockWatcher* m_locks = nullptr;  // made with the main window
    bool m_frameClosed = false;
    bool m_translationLoaded = false;
    int m_waitCursors = 0;
    std::function<void(DialogWindow&)> m_dialogShown;
    std::function<void(FrameWidget&)> m_frameShown;
};

}  // namespace velmora::qt
