#include "platform/qt/frame_widget.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include "platform/qt/dialog_window.h"
#include "platform/qt/label_widget.h"
#include "res/toolbar_template.h"

namespace velmora::qt {

using platform::ui::FrameWindow;
using platform::ui::MenuEntry;
using platform::ui::WindowChange;
using platform::ui::WindowEvent;

namespace {
// How often the toolbar asks its update handlers while the program is idle.
constexpr int kIdleMilliseconds = 250;

// The central area: the view's controls, placed by their template; it wants the
// template's size in the view font's dialog units.
class ViewArea : public QWidget {
public:
    explicit ViewArea(QWidget* parent) : QWidget(parent) {}
    QSize sizeHint() const override { return m_size; }
    void SetTemplateSize(QSize size) { m_size = size; }

private:
    QSize m_size;
};
}  // namespace

FrameWidget::FrameWidget(FrameWindow& frame) : m_frame(frame)
{
    setObjectName(QStringLiteral("main_frame"));
    setWindowTitle(ToQt(frame.Caption()));
    BuildMenu();
    BuildToolbar();
    BuildStatusBar();
    SyncView();
    ApplyFrameSize();
    installEventFilter(this);
    m_token = frame.Subscribe([this](platform::ui::Window&, const WindowEvent& event) { ModelChanged(event); });
    m_menuToken = frame.GetMenu().Subscribe([this](platform::ui::Menu&) { SyncMenuStates(); });
    m_toolbarToken = frame.GetToolbar().Subscribe([this](platform::ui::Toolbar&) { SyncToolbar(); });
    m_statusToken = frame.GetStatusBar().Subscribe([this](platform::ui::StatusBar&) { SyncStatusBar(); });
    m_idle = new QTimer(this);
    m_idle->setInterval(kIdleMilliseconds);
    connect(m_idle, &QTimer::timeout, this, [this] {
        if (m_modelGone || m_frame.IsClosed())
            return;
        SyncView();
        m_frame.Idle();
    });
    m_idle->start();
}

FrameWidget::~FrameWidget()
{
    if (m_modelGone)
        return;
    m_frame.Unsubscribe(m_token);
    m_frame.GetMenu().Unsubscribe(m_menuToken);
    m_frame.GetToolbar().Unsubscribe(m_toolbarToken);
    m_frame.GetStatusBar().Unsubscribe(m_statusToken);
}

QMenu* FrameWidget::BuildPopup(const MenuEntry& popup, QWidget* parent)
{
    auto* menu = new QMenu(ToQt(popup.text), parent);
    for (const MenuEntry& entry : popup.entries) {
        if (entry.IsSeparator()) {
            menu->addSeparator();
        } else if (entry.IsPopup()) {
            menu->addMenu(BuildPopup(entry, menu));
        } else {
            // "New(&N)\tCtrl+N": Qt shows the part after the tab as the key. The keys
            // themselves are the model's accelerators (no Qt shortcut, so none fires twice).
            QAction* action = menu->addAction(ToQt(entry.text));
            const unsigned command = entry.command;
            action->setStatusTip(ToQt(res::CommandPrompt(command)));
            connect(action, &QAction::triggered, this, [this, command] {
                if (!m_modelGone)
                    m_frame.ChooseMenuCommand(command);
            });
            connect(action, &QAction::hovered, this, [this, command] {
                if (!m_modelGone)
                    m_frame.ShowCommandPrompt(command);
            });
            m_menuActions[command] = action;
        }
    }
    return menu;
}

void FrameWidget::BuildMenu()
{
    const auto& entries = m_frame.GetMenu().Entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!entries[i].IsPopup())
            continue;
        QMenu* popup = BuildPopup(entries[i], menuBar());
        menuBar()->addMenu(popup);
        connect(popup, &QMenu::aboutToShow, this, [this, i] {
            if (!m_modelGone && m_frame.OpenMenu(i))
                SyncMenuStates();
        });
        connect(popup, &QMenu::aboutToHide, this, [this] {
            if (!m_modelGone)
                m_frame.ShowIdlePrompt();
        });
    }
    SyncMenuStates();
}

void FrameWidget::SyncMenuStates()
{
    std::function<void(const std::vector<MenuEntry>&)> apply = [&](const std::vector<MenuEntry>& entries) {
        for (const MenuEntry& entry : entries) {
            if (entry.IsPopup()) {
                apply(entry.entries);
                continue;
            }
            auto it = m_menuActions.find(entry.command);
            if (entry.IsSeparator() || it == m_menuActions.end())
                continue;
            it->second->setEnabled(entry.enabled);
            it->second->setCheckable(entry.checked);
            it->second->setChecked(entry.checked);
            it->second->setText(ToQt(entry.text));
        }
    };
    apply(m_frame.GetMenu().Entries());
}

QAction* FrameWidget::MenuAction(unsigned command) const
{
    auto it = m_menuActions.find(command);
    return it == m_menuActions.end() ? nullptr : it->second;
}

QAction* FrameWidget::ToolbarAction(unsigned command) const
{
    auto it = m_toolbarActions.find(command);
    return it == m_toolbarActions.end() ? nullptr : it->second;
}

void FrameWidget::BuildToolbar()
{
    m_toolbar = addToolBar(QStringLiteral("Toolbar"));
    m_toolbar->setObjectName(QStringLiteral("toolbar"));
    m_toolbar->setIconSize(QSize(16, 16));
    m_toolbar->setMovable(true);
    for (const auto& button : m_frame.GetToolbar().Buttons()) {
        if (button.IsSeparator()) {
            m_toolbar->addSeparator();
            continue;
        }
        const unsigned command = button.command;
        QAction* action = m_toolbar->addAction(ResourceIcon(button.icon), ToQt(button.tooltip));
        action->setToolTip(ToQt(button.tooltip));
        action->setStatusTip(ToQt(res::CommandPrompt(command)));
        connect(action, &QAction::triggered, this, [this, command] {
            if (!m_modelGone)
                m_frame.ClickToolbarButton(command);
        });
        connect(action, &QAction::hovered, this, [this, command] {
            if (!m_modelGone)
                m_frame.ShowCommandPrompt(command);
        });
        if (QWidget* button = m_toolbar->widgetForAction(action))
            button->installEventFilter(this);  // leaving it brings the idle prompt back
        m_toolbarActions[command] = action;
    }
    SyncToolbar();
}

void FrameWidget::SyncToolbar()
{
    m_toolbar->setVisible(m_frame.GetToolbar().Visible());
    for (const auto& button : m_frame.GetToolbar().Buttons()) {
        QAction* action = ToolbarAction(button.command);
        if (!action)
            continue;
        action->setEnabled(button.enabled);
        action->setCheckable(button.checked);
        action->setChecked(button.checked);
    }
}

void FrameWidget::BuildStatusBar()
{
    for (QLabel* pane : m_panes)
        delete pane;
    m_panes.clear();
    const auto& panes = m_frame.GetStatusBar().Panes();
    for (std::size_t i = 0; i < panes.size(); ++i) {
        auto* label = new QLabel(statusBar());
        label->setObjectName(QStringLiteral("pane_%1").arg(i));
        // A pane keeps one line's height while it has no text.
        label->setMinimumHeight(label->fontMetrics().height() + 4);
        if (panes[i].width == 0 && i == 0) {
            statusBar()->addWidget(label, 1);
        } else {
            label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            label->setAlignment(Qt::AlignCenter);
            // As wide as its text, whether that shows or not.
            label->setMinimumWidth(label->fontMetrics().horizontalAdvance(ToQt(panes[i].text)) +
                                   2 * label->frameWidth() + label->fontMetrics().averageCharWidth());
            statusBar()->addPermanentWidget(label);
        }
        m_panes.push_back(label);
    }
    SyncStatusBar();
}

void FrameWidget::SyncStatusBar()
{
    const auto& panes = m_frame.GetStatusBar().Panes();
    if (panes.size() != m_panes.size()) {
        BuildStatusBar();
        return;
    }
    statusBar()->setVisible(m_frame.GetStatusBar().Visible());
    for (std::size_t i = 0; i < panes.size(); ++i) {
        m_panes[i]->setText(ToQt(panes[i].Shown()));
        m_panes[i]->setAccessibleName(m_panes[i]->text());
        if (panes[i].width > 0)
            m_panes[i]->setMinimumWidth(panes[i].width);
    }
}

void FrameWidget::SyncView()
{
    platform::ui::Window* view = m_frame.GetActiveView();
    if (view == m_view)
        return;
    m_view = view;
    delete m_viewWidget;
    m_viewSurface = nullptr;
    auto* area = new ViewArea(this);
    area->setObjectName(QStringLiteral("view"));
    if (view) {
        const res::DialogTemplate* tmpl = view->Template();
        if (tmpl)
            area->setFont(TemplateFont(tmpl));
        const DialogUnits units(area->font());
        if (tmpl)
            area->SetTemplateSize(units.Size(tmpl->cx, tmpl->cy));
        m_viewSurface = new ControlSurface(*view, area, units);
    }
    m_viewWidget = area;
    setCentralWidget(area);
    if (m_viewSurface)
        m_viewSurface->ShowModelFocus();
}

void FrameWidget::UpdateKeyIndicators()
{
    if (!m_modelGone)
        m_frame.UpdateKeyIndicators();
}

void FrameWidget::ApplyShowState()
{
    switch (m_frame.GetShowState()) {
    case FrameWindow::ShowState::Hidden: hide(); break;
    case FrameWindow::ShowState::Normal: showNormal(); break;
    case FrameWindow::ShowState::Minimized: showMinimized(); break;
    case FrameWindow::ShowState::Maximized: showMaximized(); break;
    }
}

void FrameWidget::ModelChanged(const WindowEvent& event)
{
    switch (event.what) {
    case WindowChange::Caption:
        setWindowTitle(ToQt(m_frame.Caption()));
        break;
    case WindowChange::Geometry:
        if (m_frame.Geometry() != m_appliedGeometry)
            ApplyFrameSize();
        else if (m_frame.ShrinksToFitView())
            ShrinkToView();
        break;
    case WindowChange::Enabled:
        setEnabled(m_frame.IsEnabled());
        break;
    case WindowChange::Visible:
        if (!m_frame.IsVisible())
            hide();
        break;
    case WindowChange::Destroyed:
        m_modelGone = true;
        m_idle->stop();
        break;
    default:
        break;
    }
}

void FrameWidget::closeEvent(QCloseEvent* event)
{
    // The model decides (its save prompt); it hides the window when it closes.
    event->ignore();
    if (!m_modelGone)
        m_frame.CloseBox();
}

void FrameWidget::ApplyFrameSize()
{
    const platform::ui::Rect& r = m_frame.Geometry();
    if (r.cx <= 0 || r.cy <= 0)
        return;
    // The model's size is the whole window's, frame included; the frame is known once
    // the window system has made the window.
    const QSize frame = frameGeometry().size() - size();
    m_frameKnown = !frame.isNull();
    m_appliedGeometry = r;
    resize(r.cx - frame.width(), r.cy - frame.height());
    if (m_frame.ShrinksToFitView())
        ShrinkToView();
}

void FrameWidget::ShrinkToView()
{
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    // Menu bar, toolbars, status bar and the view's wanted size, as the layout sums
    // them; the window only ever shrinks to it.
    const QSize need = sizeHint();
    if (!need.isValid())
        return;
    resize(std::min(width(), need.width()), std::min(height(), need.height()));
}

void FrameWidget::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!m_frameKnown && !m_modelGone && windowState() == Qt::WindowNoState)
        ApplyFrameSize();
}

bool FrameWidget::event(QEvent* event)
{
    // The message pane is the model's: it shows the prompts (ShowCommandPrompt), so
    // Qt's own status tips do not replace it.
    if (event->type() == QEvent::StatusTip)
        return true;
    return QMainWindow::event(event);
}

bool FrameWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Leave && watched != this && !m_modelGone) {
        m_frame.ShowIdlePrompt();
        return false;
    }
    if (event->type() == QEvent::KeyPress && !m_modelGone) {
        auto* key = static_cast<QKeyEvent*>(event);
        const unsigned code = ControlSurface::ModelKey(key->key());
        const std::uint8_t modifiers = ControlSurface::ModelModifiers(key->modifiers() & ~Qt::KeypadModifier);
        if (code != 0 && (modifiers & (res::mod::Ctrl | res::mod::Alt)) && m_frame.PressKey(code, modifiers))
            return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace velmora::qt
