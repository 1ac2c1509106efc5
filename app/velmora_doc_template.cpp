#include "app/velmora_doc_template.h"

#include "app/main_frame.h"
#include "app/shell_view_commands.h"
#include "app/velmora_doc.h"
#include "editor/velmora_view.h"

namespace app {

std::unique_ptr<DocTemplate> MakeVelmoraDocTemplate() { return std::make_unique<VelmoraDocTemplate>(); }

VelmoraDocTemplate::VelmoraDocTemplate() = default;

VelmoraDocTemplate::~VelmoraDocTemplate() { CloseAll(); }

std::unique_ptr<ProjectRecords> VelmoraDocTemplate::ViewLink::BuildSaveObjects() const
{
    return m_view.BuildSaveObjects();
}

void VelmoraDocTemplate::ViewLink::LoadFromDocument(const ProjectRecords& loaded) { m_view.LoadFromDocument(loaded); }

bool VelmoraDocTemplate::ViewLink::ConfirmNewProject() { return m_view.ConfirmNewProject(); }

void VelmoraDocTemplate::ViewLink::OnInitialUpdate() { m_view.OnInitialUpdate(); }

bool VelmoraDocTemplate::CreateWindows()
{
    if (m_frame)
        return true;
    auto doc = std::make_unique<CVelmoraDoc>();
    auto frame = std::make_unique<CMainFrame>();
    if (!frame->Create())
        return false;
    auto view = std::make_unique<editor::CVelmoraView>();
    view->SetCommands(ShellViewCommands(*view));
    view->Create(*frame);
    m_link = std::make_unique<ViewLink>(*view);
    doc->SetView(m_link.get());
    doc->SetFrame(frame.get());
    frame->SetDocument(doc.get());
    frame->SetDocumentTarget(doc.get());
    m_doc = std::move(doc);
    m_frame = std::move(frame);
    m_view = std::move(view);
    return true;
}

bool VelmoraDocTemplate::OpenNewDocument()
{
    if (!CreateWindows())
        return false;
    m_doc->OnFileNew();
    return true;
}

bool VelmoraDocTemplate::OpenDocumentFile(const std::string& path)
{
    if (!CreateWindows())
        return false;
    return m_doc->OpenDocumentFile(path);
}

void VelmoraDocTemplate::PromptOpenDocument()
{
    if (CreateWindows())
        m_doc->OnFileOpen();
}

platform::ui::FrameWindow* VelmoraDocTemplate::MainWindow() const { return m_frame.get(); }

void VelmoraDocTemplate::CloseAll()
{
    if (m_frame) {
        m_frame->SetActiveView(nullptr);
        m_frame->SetDocumentTarget(nullptr);
        m_frame->SetDocument(nullptr);
    }
    if (m_doc) {
        m_doc->SetView(nullptr);
        m_doc->SetFrame(nullptr);
    }
    m_view.reset();
    m_link.reset();
    m_frame.reset();
    m_doc.reset();
}

}  // namespace app
