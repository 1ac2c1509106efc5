#include "analysis/spreadsheet_export.h"

#include <system_error>

#include "analysis/logic/workbook_contents.h"
#include "analysis/workbook_export.h"
#include "platform/sheet/template_path.h"
#include "platform/sys/opener.h"
#include "platform/sys/program_folder.h"
#include "platform/ui/host.h"
#include "platform/ui/message_box.h"
#include "project/live_project.h"
#include "project/runtime_state.h"
#include "res/string_table.h"

namespace analysis {

namespace {

namespace sheet = platform::sheet;
namespace ui = platform::ui;

void Tell(const std::string& text) { ui::AfxMessageBox(text, ui::MB_OK | ui::MB_ICONEXCLAMATION); }

// Worksheet names as a list in the running language's quotes.
std::string QuotedList(const std::vector<std::string>& names)
{
    const bool chinese = res::CurrentLanguage() == res::Language::Chinese;
    std::string list;
    for (const std::string& name : names) {
        if (!list.empty())
            list += chinese ? "、" : ", ";
        list += chinese ? "“" + name + "”" : "\"" + name + "\"";
    }
    return list;
}

}  // namespace

SpreadsheetExport::SpreadsheetExport(const LiveProject& project) : m_project(project) {}

void SpreadsheetExport::Run()
{
    // No default extension and no initial name: the path is used as typed. Qt's file
    // dialog has no read-only check box to hide.
    ui::FileDialogRequest request;
    request.open = false;
    request.filter = kExportFilter;
    request.overwritePrompt = true;
    const std::optional<std::string> target = ui::GetHost().FileDialog(request);
    if (!target || target->empty())
        return;

    const WorkbookPlan plan = PlanWorkbook(g_nFieldbusType, g_nDeviceModel, m_project.m_config,
                                           m_project.m_fieldbus, m_project);
    if (!plan.Exports())
        return;  // a protocol without a template: nothing to write, nothing to say
    if (Write(plan, *target))
        Show(*target);
}

std::filesystem::path SpreadsheetExport::ProgramFolder() const
{
    return m_executableFolder.empty() ? std::filesystem::path(platform::ExecutableFolder()) : m_executableFolder;
}

bool SpreadsheetExport::Write(const WorkbookPlan& plan, const std::string& target) const
{
    const std::filesystem::path templatePath =
        sheet::FindTemplate(plan.templateName, res::CurrentLanguage(), ProgramFolder());
    if (templatePath.empty()) {
        Tell(MissingTemplateMessage(plan));
        return false;
    }
    const WorkbookWriteError failure = WriteWorkbook(plan, templatePath, target);
    if (!failure)
        return true;
    Tell(failure.error.kind == sheet::ErrorKind::TemplateMissing ? MissingTemplateMessage(plan)
                                                                 : FailureMessage(failure, templatePath, target));
    return false;
}

std::string SpreadsheetExport::MissingTemplateMessage(const WorkbookPlan& plan) const
{
    std::string places;
    for (const std::filesystem::path& candidate :
         sheet::TemplateCandidates(plan.templateName, res::CurrentLanguage(), ProgramFolder())) {
        if (!places.empty())
            places += '\n';
        places += candidate.lexically_normal().string();
    }
    return res::FormatString(kIdsExportTemplateMissing, {plan.templateName + ".xlsx", places});
}

std::string SpreadsheetExport::FailureMessage(const WorkbookWriteError& failure,
                                              const std::filesystem::path& templatePath,
                                              const std::string& target) const
{
    const std::string templ = templatePath.lexically_normal().string();
    switch (failure.error.kind) {
    case sheet::ErrorKind::TemplateUnreadable:
        return res::FormatString(kIdsExportTemplateUnreadable, {templ, failure.error.reason});
    case sheet::ErrorKind::TemplateDamaged:
        return res::FormatString(kIdsExportTemplateDamaged, {templ, failure.error.reason});
    case sheet::ErrorKind::WorksheetMissing:
        return res::FormatString(kIdsExportWorksheetMissing,
                                 {templ, failure.sheetName, QuotedList(failure.templateSheets)});
    case sheet::ErrorKind::TargetFolderMissing:
        return res::FormatString(kIdsExportFolderMissing, {target});
    case sheet::ErrorKind::TargetNotWritable:
        return res::FormatString(kIdsExportNotWritable, {target});
    case sheet::ErrorKind::DiskFull:
        return res::FormatString(kIdsExportDiskFull, {target});
    default:
        return res::FormatString(kIdsExportWriteFailed, {target, failure.error.reason});
    }
}

void SpreadsheetExport::Show(const std::string& target)
{
    // The opener gets the full path: a relative one could read as an option.
    std::error_code ec;
    std::filesystem::path full = std::filesystem::absolute(target, ec);
    if (ec)
        full = target;
    const std::string path = full.lexically_normal().string();
    switch (platform::CurrentOpener().Open(path)) {
    case platform::OpenResult::Started:
        return;
    case platform::OpenResult::NoViewer:
        Tell(res::FormatString(kIdsExportSaved, {path}) + "\n" + platform::NoOpenerMessage(path));
        return;
    default:
        Tell(res::FormatString(kIdsExportNotShown, {path}));
        return;
    }
}

}  // namespace analysis
