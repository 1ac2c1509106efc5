// The program's message boxes as Qt message boxes: the buttons, icon and default
// button of the request, the platform's button texts in the running language, the
// answer as the platform's number. Escape answers Cancel when the box has a Cancel
// button (OK for a box with OK alone) and does nothing otherwise, as on the desktop
// the program was made for.
#pragma once

#include <QMessageBox>

#include <memory>
#include <vector>

#include "platform/ui/host.h"

namespace velmora::qt {

struct MessageBoxButton {
    int answer;         // IDOK, IDCANCEL, ...
    QString text;       // with its & mnemonic
    QMessageBox::ButtonRole role;
};

// The buttons of `request` in order, with their texts in the running language.
std::vector<MessageBoxButton> MessageBoxButtons(const platform::ui::MessageBoxRequest& request);
QMessageBox::Icon MessageBoxIcon(unsigned type);
// The answer Escape and the close box give; 0 when they do nothing.
int MessageBoxEscapeAnswer(const platform::ui::MessageBoxRequest& request);

// A message box made from the request, not yet shown. AnswerOf gives the answer of
// the button that closed it.
class MessageBox {
public:
    MessageBox(const platform::ui::MessageBoxRequest& request, QWidget* parent);
    QMessageBox& Box() { return *m_box; }
    // Runs the box modally and returns the answer.
    int Exec();
    int AnswerOf(QAbstractButton* button) const;

private:
    std::unique_ptr<QMessageBox> m_box;
    std::vector<std::pair<QAbstractButton*, int>> m_answers;
    int m_escapeAnswer = 0;
};

}  // namespace velmora::qt
