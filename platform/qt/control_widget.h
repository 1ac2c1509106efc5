// The widget of one control model. It is made at the control's position (dialog
// units turned into pixels), mirrors every change of the model into the widget and
// passes the person's input on to the model's entry points, which keep the focus
// rules. Each control kind has its subclass; the widget factory picks it.
#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>

#include "platform/qt/dialog_units.h"
#include "platform/ui/control.h"

namespace velmora::qt {

class ControlWidget {
public:
    ControlWidget(platform::ui::Control& control, QWidget* widget, const DialogUnits& units);
    ControlWidget(const ControlWidget&) = delete;
    ControlWidget& operator=(const ControlWidget&) = delete;
    virtual ~ControlWidget();

    platform::ui::Control& Model() const { return *m_control; }
    QWidget* Widget() const { return m_widget; }
    // The widget that holds the keyboard focus for the control (an inner line edit).
    virtual QWidget* FocusWidget() const { return m_widget; }
    // Whether the model still exists.
    bool Alive() const { return !m_life.expired(); }

    // Mirrors one change of the model; the base handles text, enabled, visible,
    // geometry and focus, and passes the rest to SyncContent.
    void Sync(platform::ui::Change what);
    // Mirrors the whole state, after the widget was made and after each input that
    // the model may have refused or changed.
    void SyncAll();

    // The name accessibility tools read for a control without a text of its own (the
    // label in front of it).
    void SetAccessibleLabel(const QString& label);

    // True while the widget is being changed from the model, so that signals the
    // change raises are not taken for a person's input.
    bool Syncing() const { return m_syncing > 0; }
    // True while any control's widget is being changed from the model. Qt moves its
    // focus on its own when a widget with the focus is hidden or disabled; such a move
    // is the model's doing, and the model's focus rules decide when the kill-focus
    // comes (after the handler that hid the control), so it is no person's input.
    static bool AnySyncing() { return s_syncing > 0; }

    // How many pixels the control's text lacks across in this font (0 when it
    // fits): a label's line, a button's caption, a list's or combo box's widest entry.
    virtual int WidthLack() const { return 0; }
    // How many pixels down the control lacks to show all it holds (a short list).
    virtual int HeightLack() const { return 0; }
    // The place from the template, before any widening.
    QRect TemplateGeometry() const;
    // Moves the control by `shift` and makes it larger by `grow` pixels from its
    // template place, so that its text and its neighbours' fit (ControlSurface).
    void SetFit(QPoint shift, QSize grow);

protected:
    // The kind's own state (text, list, selection, check, value, style).
    virtual void SyncContent(platform::ui::Change what) = 0;
    // The widget's place from the model's position; combo boxes keep their natural
    // height, as the template's height is that of the open list.
    virtual QRect PixelGeometry() const;
    virtual void SyncText() {}
    const DialogUnits& Units() const { return m_units; }

    // Runs a person's input on the model and then mirrors the model's answer (a
    // refused or corrected input shows as the model has it).
    template <class F>
    void Input(F&& call)
    {
        if (Syncing() || !Alive())
            return;
        std::weak_ptr<int> life = m_life;
        QPointer<QWidget> widget = m_widget;
        call();
        if (!life.expired() && widget)
            SyncAll();
    }

    class SyncGuard {
    public:
        explicit SyncGuard(ControlWidget& w) : m_w(w)
        {
            ++m_w.m_syncing;
            ++s_syncing;
        }
        ~SyncGuard()
        {
            --m_w.m_syncing;
            --s_syncing;
        }
        SyncGuard(const SyncGuard&) = delete;
        SyncGuard& operator=(const SyncGuard&) = delete;

    private:
        ControlWidget& m_w;
    };

private:
    // Before the model's hide or disable of a control: Qt's focus leaves the widget
    // for its window, not for the next control.
    void ParkFocus();

    platform::ui::Control* m_control;
    std::weak_ptr<int> m_life;
    QPointer<QWidget> m_widget;
    DialogUnits m_units;
    int m_token = 0;
    int m_syncing = 0;
    static inline int s_syncing = 0;
    QPoint m_fitShift;
    QSize m_fitGrow;
};

// Qt's text of a model text (UTF-8), with the model's '&' mnemonic kept for
// buttons and labels.
QString ToQt(const std::string& text);
std::string FromQt(const QString& text);
// A label's text without its '&' mnemonic marks ("&&" stays one '&').
QString WithoutMnemonic(const QString& text);

}  // namespace velmora::qt
