// The language of the labels of the project file a document holds. Opening a file
// words its labels in the running language, so that everything that compares them
// (the tree, the pages, the checks, the transfers, the export) understands them;
// saving words them back the file's way:
// - a field whose choice is still the one read from the file keeps its text as read,
//   so an unchanged save gives the file back as it was;
// - any other label is written in the file's language: the language most of its
//   labels are in, or the running language when the file has as many of each (or
//   none);
// - a project of no file (a new one, or one uploaded over the serial port, which
//   starts a new document) is written in the running language.
#pragma once

#include <memory>
#include <optional>

#include "project/project_file.h"
#include "res/string_table.h"

class FileLabels {
public:
    FileLabels();
    ~FileLabels();
    FileLabels(const FileLabels&) = delete;
    FileLabels& operator=(const FileLabels&) = delete;

    // Takes the records just read from a file: remembers them and their language,
    // and words their labels in `running`.
    void Opened(ProjectRecords& records, res::Language running);
    // The document holds no file any more.
    void Forget();
    // Words the labels of records about to be saved (made from the live records,
    // worded in `running`) the file's way.
    void ForSaving(ProjectRecords& records, res::Language running) const;

    // The language labels are written in; none: the running language.
    std::optional<res::Language> Language() const { return m_language; }

private:
    std::optional<res::Language> m_language;
    std::unique_ptr<ProjectRecords> m_asRead;
};
