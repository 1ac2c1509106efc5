// What a document keeps of the project file it holds, so that a save changes nothing
// the user did not change: the language of its labels, and the bytes of its narrow
// texts.
//
// Opening a file words its labels in the running language, so that everything that
// compares them (the tree, the pages, the checks, the transfers, the export)
// understands them; saving words them back the file's way:
// - a field whose choice is still the one read from the file keeps its text as read,
//   so an unchanged save gives the file back as it was;
// - any other label is written in the file's language: the language most of its
//   labels are in, or the running language when the file has as many of each (or
//   none);
// - a project of no file (a new one, or one uploaded over the serial port, which
//   starts a new document) is written in the running language.
//
// A narrow text (in a code page the file does not name, so perhaps misread) that is
// still the one read is written back as the very bytes it was read from; see
// KeptNarrowTexts.
#pragma once

#include <memory>
#include <optional>

#include "project/project_file.h"
#include "res/string_table.h"

class FileAsRead {
public:
    FileAsRead();
    ~FileAsRead();
    FileAsRead(const FileAsRead&) = delete;
    FileAsRead& operator=(const FileAsRead&) = delete;

    // Takes the records just read from a file and the bytes of their narrow texts:
    // remembers them and the labels' language, and words the labels in `running`.
    void Opened(ProjectRecords& records, NarrowTextBytes narrow, res::Language running);
    // The document holds no file any more.
    void Forget();
    // Words the labels of records about to be saved (made from the live records,
    // worded in `running`) the file's way; gives the narrow texts to write back as
    // they were read (for WriteProjectFile).
    NarrowTextBytes ForSaving(ProjectRecords& records, res::Language running) const;

    // The language labels are written in; none: the running language.
    std::optional<res::Language> Language() const { return m_language; }

private:
    std::optional<res::Language> m_language;
    std::unique_ptr<ProjectRecords> m_asRead;
    NarrowTextBytes m_narrow;
};
