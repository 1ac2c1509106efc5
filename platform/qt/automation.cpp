#include "platform/qt/automation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

#include "platform/qt/dialog_window.h"
#include "platform/qt/frame_widget.h"
#include "platform/qt/qt_host.h"

namespace velmora::qt {

namespace {
void Print(const QString& line)
{
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

int QtKeyOf(const QString& name)
{
    static const std::pair<const char*, int> kNames[] = {
        {"return", Qt::Key_Return}, {"enter", Qt::Key_Return}, {"escape", Qt::Key_Escape},
        {"tab", Qt::Key_Tab},       {"backtab", Qt::Key_Backtab}, {"space", Qt::Key_Space},
        {"up", Qt::Key_Up},         {"down", Qt::Key_Down},    {"left", Qt::Key_Left},
        {"right", Qt::Key_Right},   {"home", Qt::Key_Home},    {"end", Qt::Key_End},
    };
    QString lower = name.trimmed().toLower();
    for (const auto& [text, key] : kNames)
        if (lower == QLatin1String(text))
            return key;
    if (lower.size() == 1 && lower[0].isLetterOrNumber() && lower[0].unicode() < 128)
        return lower[0].isDigit() ? Qt::Key_0 + (lower[0].unicode() - '0') : Qt::Key_A + (lower[0].unicode() - 'a');
    return 0;
}

// Ends the process once the dialog's first paint is through.
class PaintWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, [] {
                Print(QStringLiteral("dialog shown"));
                std::_Exit(0);
            });
        return QObject::eventFilter(watched, event);
    }
};

// The control kind a widget stands for, as the smoke test names it.
QString KindOf(QWidget* widget)
{
    if (qobject_cast<QComboBox*>(widget))
        return QStringLiteral("combo");
    if (qobject_cast<QPushButton*>(widget))
        return QStringLiteral("button");
    if (qobject_cast<QAbstractButton*>(widget))
        return QStringLiteral("check");
    if (qobject_cast<QLineEdit*>(widget))
        return QStringLiteral("edit");
    if (qobject_cast<QLabel*>(widget))
        return QStringLiteral("label");
    return QString::fromLatin1(widget->metaObject()->className());
}
}  // namespace

Automation Automation::Parse(const QString& value)
{
    Automation a;
    QString v = value.trimmed();
    if (v.isEmpty())
        return a;
    if (v == QLatin1String("measure")) {
        a.m_mode = Mode::Measure;
        return a;
    }
    const QStringList parts = v.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        QString key = part.trimmed().toLower();
        if (key == QLatin1String("accept"))
            key = QStringLiteral("return");
        else if (key == QLatin1String("cancel"))
            key = QStringLiteral("escape");
        if (QtKeyOf(key) == 0)
            return Automation();
        a.m_keys << key;
    }
    a.m_mode = a.m_keys.isEmpty() ? Mode::Off : Mode::Keys;
    return a;
}

bool Automation::FromEnvironment(Automation& automation)
{
    const char* value = std::getenv("VELMORA_AUTOMATION");
    automation = Parse(value ? QString::fromLocal8Bit(value) : QString());
    return automation.m_mode != Mode::Off;
}

void Automation::Attach(QtHost& host)
{
    if (m_mode == Mode::Off)
        return;
    host.SetDialogShownHook([this](DialogWindow& dialog) { DialogShown(dialog); });
    host.SetFrameShownHook([this](FrameWidget& frame) { FrameShown(frame); });
}

QString Automation::Describe(DialogWindow& dialog)
{
    QStringList lines;
    lines << QStringLiteral("dialog \"%1\"").arg(dialog.windowTitle());
    for (const auto& control : dialog.Surface().Widgets()) {
        QWidget* w = control->Widget();
        if (!w || !w->isVisible())
            continue;
        QString line = QStringLiteral("  %1 %2").arg(KindOf(w)).arg(control->Model().Id());
        if (auto* combo = qobject_cast<QComboBox*>(w)) {
            QStringList items;
            for (int i = 0; i < combo->count(); ++i)
                items << QLatin1Char('"') + combo->itemText(i) + QLatin1Char('"');
            line += QStringLiteral(" \"%1\" selected %2 items %3")
                        .arg(combo->currentText())
                        .arg(combo->currentIndex())
                        .arg(items.join(QLatin1Char(',')));
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            line += QStringLiteral(" \"%1\"").arg(button->text());
            if (auto* push = qobject_cast<QPushButton*>(w); push && push->isDefault())
                line += QStringLiteral(" default");
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            line += QStringLiteral(" \"%1\"").arg(label->text());
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            line += QStringLiteral(" \"%1\"").arg(edit->text());
        }
        if (!w->isEnabled())
            line += QStringLiteral(" disabled");
        if (control->Model().HasFocus())
            line += QStringLiteral(" focus");
        lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

void Automation::DialogShown(DialogWindow& dialog)
{
    if (m_dialogDone)
        return;
    m_dialogDone = true;
    if (m_mode == Mode::Measure) {
        dialog.installEventFilter(new PaintWatch(&dialog));
        return;
    }
    QPointer<DialogWindow> target = &dialog;
    QTimer::singleShot(0, &dialog, [target] {
        if (target)
            Print(Describe(*target));
    });
    for (const QString& name : m_keys) {
        // Each key is posted to the widget that has the focus when its turn comes,
        // as typed keys are.
        QTimer::singleShot(0, &dialog, [target, name] {
            if (!target)
                return;
            QWidget* focus = QApplication::focusWidget();
            if (!focus || focus->window() != target)
                focus = target->focusWidget() ? target->focusWidget() : target.data();
            const int key = QtKeyOf(name);
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_Space ? QStringLiteral(" ") : QString());
            QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
            QApplication::sendEvent(focus, &press);
            if (focus)
                QApplication::sendEvent(focus, &release);
        });
    }
}

void Automation::FrameShown(FrameWidget& frame)
{
    if (m_frameDone || m_mode != Mode::Keys)
        return;
    m_frameDone = true;
    QPointer<FrameWidget> target = &frame;
    // After the start-up has finished (the caption is set last), report and close.
    QTimer::singleShot(0, &frame, [target] {
        if (!target)
            return;
        Print(QStringLiteral("main window \"%1\"").arg(target->windowTitle()));
        target->close();
    });
}

}  // namespace velmora::qt
