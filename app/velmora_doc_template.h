// The program's single-document template: CVelmoraDoc, CMainFrame and CVelmoraView
// of resource 182.
#pragma once

#include <memory>

#include "app/doc_template.h"
#include "project/project_view.h"

class CVelmoraDoc;
namespace editor {
class CVelmoraView;
}

namespace app {

class CMainFrame;

class VelmoraDocTemplate : public DocTemplate {
public:
    VelmoraDocTemplate();
    ~VelmoraDocTemplate() override;

    bool OpenNewDocument() override;
    bool OpenDocumentFile(const std::string& path) override;
    void PromptOpenDocument() override;
    platform::ui::FrameWindow* MainWindow() const override;
    void CloseAll() override;

    CVelmoraDoc* Document() const { return m_doc.get(); }
    CMainFrame* Frame() const { return m_frame.get(); }
    editor::CVelmoraView* View() const { return m_view.get(); }

private:
    // What the document asks of the view that holds the project.
    class ViewLink : public ProjectView {
    public:
        explicit ViewLink(editor::CVelmoraView& view) : m_view(view) {}
        std::unique_ptr<ProjectRecords> BuildSaveObjects() const override;
        void LoadFromDocument(const ProjectRecords& loaded) override;
        bool ConfirmNewProject() override;
        void OnInitialUpdate() override;

    private:
        editor::CVelmoraView& m_view;
    };

    bool CreateWindows();

    std::unique_ptr<CVelmoraDoc> m_doc;
    std::unique_ptr<CMainFrame> m_frame;
    std::unique_ptr<editor::CVelmoraView> m_view;
    std::unique_ptr<ViewLink> m_link;
};

}  // namespace app
