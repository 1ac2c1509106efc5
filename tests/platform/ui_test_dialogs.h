// Small dialog templates and a recording dialog shared by the platform tests.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/dialog.h"
#include "platform/ui/ui_constants.h"

namespace uitest {

// Template 60001: edit 100 (tab stop), combo 101 (drop-down list), combo 102
// (editable, sorted), button 103, OK (default), Cancel; radio 110..112 (a group),
// check box 113, hidden edit 114, disabled button 115.
inline constexpr unsigned kTestDialog = 60001;

// Records the notifications it receives, in order, as "id:name".
class RecordingDialog : public platform::ui::Dialog {
public:
    explicit RecordingDialog(unsigned templateId = kTestDialog);

    std::vector<std::string> log;
    int initCalls = 0;

    void Record(const platform::ui::Notification& n);
    // Records every focus, click, selection and edit notification of the template.
    void RecordAll();

protected:
    bool OnInitDialog() override;
};

}  // namespace uitest
