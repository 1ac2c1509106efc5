// What the document needs of the main view, which holds the live project.
#pragma once

#include <memory>

#include "project/project_file.h"

class ProjectView {
public:
    virtual ~ProjectView() = default;

    // The five records of a save, copied from the live records (::BuildSaveObjects).
    virtual std::unique_ptr<ProjectRecords> BuildSaveObjects() const = 0;
    // Copies the records of an open into the live records (::LoadFromDocument) and
    // rebuilds the tree.
    virtual void LoadFromDocument(const ProjectRecords& loaded) = 0;
    // Asked before a new project replaces the shown one, before anything of the
    // document changes; false keeps the shown project and the document as they are.
    virtual bool ConfirmNewProject() = 0;
    // The step after a document was made new or opened.
    virtual void OnInitialUpdate() = 0;
};
