#include "platform/qt/qt_host.h"

#include <QApplication>
#include <QCursor>
#include <QPalette>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QMenu>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QThread>
#include <QTimer>
#include <QTranslator>

#include "platform/qt/control_widget.h"
#include "platform/qt/dialog_window.h"
#include "platform/qt/frame_widget.h"
#include "platform/qt/key_lock_watcher.h"
#include "platform/qt/label_widget.h"
#include "platform/qt/message_box.h"
#include "platform/ui/dialog.h"
#include "platform/ui/frame_window.h"
#include "platform/ui/menu.h"
#include "res/string_table.h"

namespace velmora::qt {

using namespace platform::ui;

QtHost::QtHost() = default;

QtHost::~QtHost()
{
    for (auto& [key, timer] : m_timers)
        delete timer;
    // Windows whose models went after the loop had ended have no loop left to delete them.
    for (const QPointer<QWidget>& widget : m_released)
        delete widget.data();
}

QWidget* QtHost::WidgetOf(const Window* window) const
{
    auto it = m_windows.find(window);
    return it == m_windows.end() ? nullptr : it->second.data();
}

QWidget* QtHost::OwnerWidget(const Window* window) const
{
    for (const Window* w = window; w; w = w->Parent())
        if (QWidget* widget = WidgetOf(w))
            return widget->window();
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    return m_frame && m_frame->isVisible() ? m_frame.data() : nullptr;
}

void QtHost::RunModal(Dialog& dialog)
{
    if (dialog.IsEnded())
        return;
    DialogWindow window(dialog, OwnerWidget(dialog.Parent()));
    m_windows[&dialog] = &window;
    if (m_dialogShown)
        m_dialogShown(window);
    window.RunModal();
    m_windows.erase(&dialog);
}

void QtHost::ShowModeless(Dialog& dialog)
{
    if (WidgetOf(&dialog))
        return;
    auto* window = new DialogWindow(dialog, OwnerWidget(dialog.Parent()));
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    m_windows[&dialog] = window;
    window->show();
}

void QtHost::DestroyModeless(Dialog& dialog)
{
    auto it = m_windows.find(&dialog);
    if (it == m_windows.end())
        return;
    QPointer<QWidget> widget = it->second;
    m_windows.erase(it);
    if (widget) {
        widget->deleteLater();
        m_released.emplace_back(widget);
    }
}

void QtHost::ShowFrame(FrameWindow& frame)
{
    if (!m_frame) {
        // The program's icon is drawn from its SVG only now, so the first dialog
        // comes up without loading the SVG icon engine.
        if (QApplication::windowIcon().isNull())
            QApplication::setWindowIcon(ResourceIcon("velmora"));
        m_frame = new FrameWidget(frame);
        m_windows[&frame] = m_frame.data();
        m_frameClosed = false;
        if (!m_locks) {
            // The status bar's lock panes follow the keys as soon as they change.
            m_locks = new KeyLockWatcher(this);
            m_locks->OnChange([this] {
                if (m_frame && !m_frameClosed)
                    m_frame->UpdateKeyIndicators();
            });
        }
    }
    if (Window* view = frame.GetActiveView())
        m_windows[view] = m_frame->ViewWidget();
    m_frame->ApplyShowState();
    if (m_frameShown) {
        auto hook = m_frameShown;
        QPointer<FrameWidget> shown = m_frame;
        QTimer::singleShot(0, m_frame.data(), [hook, shown] {
            if (shown)
                hook(*shown);
        });
    }
}

void QtHost::FrameClosed(FrameWindow& frame)
{
    if (WidgetOf(&frame) != m_frame.data())
        return;
    m_frameClosed = true;
    if (m_frame)
        m_frame->hide();
    // Ends the running main loop. Outside any loop there is nothing to end, and Qt
    // would keep the request: every later loop, a modal dialog's too, would end at
    // once. A frame closed before the main loop runs is seen by Application::Exec.
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
}

void QtHost::WindowDestroyed(Window& window)
{
    for (auto it = m_timers.begin(); it != m_timers.end();) {
        if (it->first.first == &window) {
            it->second->deleteLater();
            it = m_timers.erase(it);
        } else {
            ++it;
        }
    }
    auto it = m_windows.find(&window);
    if (it == m_windows.end())
        return;
    QPointer<QWidget> widget = it->second;
    m_windows.erase(it);
    if (!widget)
        return;
    // A modal dialog's window lives on its caller's stack and goes with it; the main
    // window and modeless dialogs are deleted once Qt is done with their events.
    auto* dialog = dynamic_cast<DialogWindow*>(widget.data());
    if (dialog && dialog->isModal())
        return;
    if (widget == m_frame)
        m_frame = nullptr;
    widget->deleteLater();
    m_released.emplace_back(widget);
}

void QtHost::LoadQtTranslation()
{
    // Qt's own dialogs (files, printing) speak the program's language; loaded with
    // the first of them, so the start-up does not wait for it.
    if (m_translationLoaded || res::CurrentLanguage() != res::Language::Chinese)
        return;
    m_translationLoaded = true;
    auto* translator = new QTranslator(this);
    if (translator->load(QStringLiteral("qt_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

int QtHost::MessageBox(const MessageBoxRequest& request)
{
    velmora::qt::MessageBox box(request, OwnerWidget(request.owner));
    return box.Exec();
}

namespace {
// The patterns of a filter, one by one: "*.chg; *.txt" and " *.chg" alike.
QStringList FilterPatterns(const QString& text)
{
    QString spaced = text;
    spaced.replace(QLatin1Char(';'), QLatin1Char(' '));
    return spaced.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}
}  // namespace

QString NameFilter(const std::string& name, const std::string& patterns)
{
    const QString text = ToQt(name);
    const QStringList wanted = FilterPatterns(ToQt(patterns));
    // Qt takes the patterns from the last parentheses at the end of the name; when
    // they are the request's own, writing them again would show them twice.
    if (text.endsWith(QLatin1Char(')'))) {
        const qsizetype open = text.lastIndexOf(QLatin1Char('('));
        if (open > 0 && FilterPatterns(text.mid(open + 1, text.size() - open - 2)) == wanted)
            return text;
    }
    return text + QStringLiteral(" (") + wanted.join(QLatin1Char(' ')) + QLatin1Char(')');
}

std::optional<std::string> QtHost::FileDialog(const FileDialogRequest& request)
{
    LoadQtTranslation();
    QFileDialog dialog(OwnerWidget(request.owner));
    if (!request.title.empty())
        dialog.setWindowTitle(ToQt(request.title));
    dialog.setAcceptMode(request.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(request.open && request.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (!request.open && !request.overwritePrompt)
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    QStringList filters;
    for (const auto& [name, patterns] : request.Filters())
        filters << NameFilter(name, patterns);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    if (!request.defaultExt.empty())
        dialog.setDefaultSuffix(ToQt(request.defaultExt));
    if (!request.initialDir.empty())
        dialog.setDirectory(ToQt(request.initialDir));
    if (!request.fileName.empty())
        dialog.selectFile(ToQt(request.fileName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return FromQt(dialog.selectedFiles().front());
}

bool QtHost::PrintDialog(PrintRequest& request)
{
    LoadQtTranslation();
    QPrinter printer;
    if (!request.printer.empty())
        printer.setPrinterName(ToQt(request.printer));
    printer.setPageOrientation(request.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    QWidget* owner = OwnerWidget(nullptr);
    bool accepted = false;
    if (request.setupOnly) {
        QPageSetupDialog dialog(&printer, owner);
        accepted = dialog.exec() == QDialog::Accepted;
    } else {
        QPrintDialog dialog(&printer, owner);
        accepted = dialog.exec() == QDialog::Accepted;
    }
    if (accepted) {
        request.printer = FromQt(printer.printerName());
        request.landscape = printer.pageLayout().orientation() == QPageLayout::Landscape;
    }
    return accepted;
}

namespace {
void FillMenu(QMenu& menu, const MenuEntry& popup)
{
    for (const MenuEntry& entry : popup.entries) {
        if (entry.IsSeparator()) {
            menu.addSeparator();
        } else if (entry.IsPopup()) {
            QMenu* sub = menu.addMenu(ToQt(entry.text));
            FillMenu(*sub, entry);
        } else {
            QAction* action = menu.addAction(ToQt(entry.text));
            action->setData(entry.command);
            action->setEnabled(entry.enabled);
            action->setCheckable(entry.checked);
            action->setChecked(entry.checked);
        }
    }
}
}  // namespace

unsigned QtHost::TrackPopupMenu(const MenuEntry& popup, Point screen, Window& owner)
{
    QMenu menu(OwnerWidget(&owner));
    FillMenu(menu, popup);
    QAction* chosen = menu.exec(QPoint(screen.x, screen.y));
    return chosen ? chosen->data().toUInt() : 0;
}

void QtHost::SetTimer(Window& window, unsigned id, unsigned milliseconds)
{
    auto key = std::make_pair(static_cast<const Window*>(&window), id);
    QTimer*& timer = m_timers[key];
    if (!timer) {
        timer = new QTimer(this);
        Window* target = &window;
        connect(timer, &QTimer::timeout, this, [target, id] { target->FireTimer(id); });
    }
    timer->start(static_cast<int>(milliseconds));
}

void QtHost::KillTimer(Window& window, unsigned id)
{
    auto it = m_timers.find({&window, id});
    if (it == m_timers.end())
        return;
    it->second->stop();
    // The timer may be the one whose tick is running now.
    it->second->deleteLater();
    m_timers.erase(it);
}

void QtHost::Beep(unsigned) { QApplication::beep(); }

void QtHost::PumpPaint()
{
    // Only layout and painting: no input, no timers, while the handler runs on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
}

void QtHost::SetWaitCursor(bool wait)
{
    if (wait) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ++m_waitCursors;
    } else if (m_waitCursors > 0) {
        QApplication::restoreOverrideCursor();
        --m_waitCursors;
    }
}

unsigned QtHost::LockKeys() const { return m_locks ? m_locks->Keys() : 0; }

Point QtHost::CursorPos() const
{
    const QPoint at = QCursor::pos();
    return {at.x(), at.y()};
}

std::uint32_t QtHost::SystemHighlightColour() const
{
    const QColor c = QApplication::palette().color(QPalette::Active, QPalette::Highlight);
    return static_cast<std::uint32_t>(c.red()) | static_cast<std::uint32_t>(c.green()) << 8 |
           static_cast<std::uint32_t>(c.blue()) << 16;
}

}  // namespace velmora::qt
