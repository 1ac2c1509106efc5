// A dialog model drawn as a Qt dialog: its caption, its size from the template in
// dialog units of the template's font, and its controls. Enter, Escape and the
// close box go to the model; the Qt dialog ends only when the model has ended.
#pragma once

#include <QDialog>

#include "platform/qt/control_surface.h"
#include "platform/ui/dialog.h"

namespace velmora::qt {

class DialogWindow : public QDialog {
public:
    DialogWindow(platform::ui::Dialog& dialog, QWidget* parent);
    ~DialogWindow() override;

    platform::ui::Dialog& Model() const { return m_dialog; }
    ControlSurface& Surface() const { return *m_surface; }

    // Shows the dialog and runs its loop until the model has ended.
    void RunModal();

    void done(int result) override;
    void reject() override;
    void accept() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The size from the template in dialog units, or the place and size in screen
    // pixels the model was given.
    void ApplyGeometry();
    void ModelChanged(const platform::ui::WindowEvent& event);

    platform::ui::Dialog& m_dialog;
    ControlSurface* m_surface = nullptr;
    int m_token = 0;
    bool m_modelGone = false;
    bool m_ending = false;
    QSize m_extraSize;  // what the controls need beyond the template's size
};

// The dialog units of a template's font.
DialogUnits TemplateUnits(const res::DialogTemplate* tmpl);

}  // namespace velmora::qt
