// The Save Configuration dialog, shown when the main window closes with unsaved
// changes. YES saves the project into a file the user chooses and ends the dialog
// with OK; NO (the default button) ends it with OK without saving; CANCEL ends it
// with Cancel. The main window closes when it ends with OK.
#pragma once

#include <functional>
#include <string>

#include "platform/ui/dialog.h"

class CDSave : public platform::ui::Dialog {
public:
    enum { IDD = 173 };
    static constexpr int kYesButton = 1034;

    // `save` writes the project into the chosen file (with the default extension
    // added when it has none); false when the file could not be written.
    explicit CDSave(std::function<bool(const std::string& path)> save);

protected:
    // NO(&N): close without saving.
    void OnOK() override;

private:
    // YES(&Y): the save file dialog, then the file. When the file dialog is cancelled
    // or the file cannot be written, the prompt stays open, so that nothing is lost
    // without the user saying so.
    void OnYes();

    std::function<bool(const std::string& path)> m_save;
};
