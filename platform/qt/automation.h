// Hooks for automated runs of the real program (the smoke test and the start-up
// benchmark). They act only when the environment variable VELMORA_AUTOMATION is set:
//
//   measure             print "dialog shown" once the first dialog has been painted
//                       and end the process at once (status 0)
//   <key>[,<key>...]    describe the first dialog on standard output, then type the
//                       keys into it (Return, Escape, Tab, Space, Up, Down, Left,
//                       Right, Home, End, or one letter or digit); "accept" is
//                       Return and "cancel" Escape. When the main window appears its
//                       caption is printed and the window is closed.
//
// Without the variable nothing is printed and nothing is pressed.
#pragma once

#include <QStringList>

namespace velmora::qt {

class DialogWindow;
class FrameWidget;
class QtHost;

class Automation {
public:
    // Reads VELMORA_AUTOMATION; true when it asks for anything.
    static bool FromEnvironment(Automation& automation);

    enum class Mode { Off, Measure, Keys };
    Mode GetMode() const { return m_mode; }
    const QStringList& Keys() const { return m_keys; }

    // Parses a value of VELMORA_AUTOMATION (empty or unknown keys: Off).
    static Automation Parse(const QString& value);

    // Installs the hooks into the host.
    void Attach(QtHost& host);

    // The description of a dialog that the smoke test reads: its caption, then one
    // line per control with its kind, number, shown text and state.
    static QString Describe(DialogWindow& dialog);

private:
    void DialogShown(DialogWindow& dialog);
    void FrameShown(FrameWidget& frame);

    Mode m_mode = Mode::Off;
    QStringList m_keys;
    bool m_dialogDone = false;
    bool m_frameDone = false;
};

}  // namespace velmora::qt
