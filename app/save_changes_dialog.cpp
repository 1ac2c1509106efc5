#include "app/save_changes_dialog.h"

#include "platform/ui/host.h"
#include "platform/ui/ui_constants.h"

namespace ui = platform::ui;

CDSave::CDSave(std::function<bool(const std::string& path)> save) : Dialog(IDD), m_save(std::move(save))
{
    MapNotify(kYesButton, ui::BN_CLICKED, &CDSave::OnYes);
}

void CDSave::OnOK() { EndDialog(ui::IDOK); }

void CDSave::OnYes()
{
    ui::FileDialogRequest request;
    request.open = false;
    request.filter = "Config File(*.chg)| *.chg||";
    request.defaultExt = "chg";
    request.overwritePrompt = true;
    request.owner = this;
    const auto path = ui::GetHost().FileDialog(request);
    if (!path || path->empty())
        return;
    if (m_save(*path))
        EndDialog(ui::IDOK);
}
