// The text-fit test's measure of a window drawn by Qt: each control's text against
// the room the control gives it (labels, buttons, check boxes, group titles, fields,
// combo entries, list and report rows, headings), lists that neither scroll across
// nor hide a short list's entries, and controls that stay inside their group boxes
// and off the push buttons. What does not fit is collected, with the window and the
// control it is in.
#pragma once

#include <QStyle>
#include <QString>

#include <string>
#include <vector>

class QAbstractButton;
class QAbstractItemView;
class QComboBox;
class QFontMetrics;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace velmora::qt::testing {

class FitCheck {
public:
    std::vector<std::string> faults;

    // Every control shown in `window`, named in a fault by `where` and its object name.
    void Window(QWidget* window, const std::string& where);
    // The labels of `ids` in `window` each show their text on one line.
    void OneLine(QWidget* window, const std::string& where, const std::vector<int>& ids);
    // No list of `window` scrolls sideways, whatever its rows hold: texts wider than
    // the list are cut in their cells rather than widening it.
    void NoSidewaysScroll(QWidget* window, const std::string& where);

private:
    // A control that starts inside a group box ends inside it, and none lies over a
    // push button.
    void Placement(QWidget* window, const std::string& where);
    void Fault(const QString& text, int need, int room, const char* what);
    // One line of `text` in `metrics` within `width` pixels.
    void Line(const QFontMetrics& metrics, const QString& text, int width, const char* what);

    void Label(QLabel* label);
    // The text with the margins and the frame the style draws around it (what the
    // style's size for a button adds to a text wider than its least button width).
    void PushButton(QPushButton* button);
    void Indicator(QAbstractButton* button, QStyle::SubElement contents, const QString& text);
    void GroupTitle(QGroupBox* group);
    void LineEdit(QLineEdit* edit);
    void Combo(QComboBox* combo);
    // Neither a scroll bar's range across nor columns wider together than the view's
    // inside (a wheel or arrow would move them).
    void Sideways(QAbstractItemView* view);
    void ItemView(QAbstractItemView* view);

    std::string m_where;
};

}  // namespace velmora::qt::testing
