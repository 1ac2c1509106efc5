// Fuzz target of the project file reader. Whatever the bytes, the reader either
// refuses them with a message or gives a project that, written and read again, is
// the same project, also with its narrow texts written back as their bytes; and its
// labels, worded in an interface language and then back the file's way, give the
// file with those bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "project/file_as_read.h"
#include "project/project_copy.h"
#include "project/project_file.h"
#include "project/project_file_code_page.h"

namespace {
bool SameProject(const ProjectFileContent& a, const ProjectFileContent& b)
{
    if (a.family != b.family || !(a.records.fieldbus == b.records.fieldbus))
        return false;
    for (int s = 0; s < kSubnetCount; ++s) {
        CONFIG x = a.records.configs[s];
        CONFIG y = b.records.configs[s];
        x.nVersion = y.nVersion = 0;  // every record is written as version 100
        if (!(x == y))
            return false;
    }
    return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The first byte chooses the code page setting and the interface language.
    const std::string setting = size > 0 && (data[0] & 1) ? "CP936" : "CP1252";
    const res::Language language = size > 0 && (data[0] & 2) ? res::Language::Chinese : res::Language::English;
    auto read = std::make_unique<ProjectFileContent>();
    ChgError error;
    std::string codePage;
    if (!ReadProjectFileAnyCodePage({data, size}, setting, *read, error, &codePage)) {
        if (ChgErrorMessage(error).empty())
            std::abort();
        return 0;
    }
    std::vector<std::uint8_t> written;
    if (!WriteProjectFile(read->family, read->records, written, error))
        std::abort();  // every text read is valid UTF-8
    auto again = std::make_unique<ProjectFileContent>();
    if (!ReadProjectFile(written, codePage, *again, error) || !SameProject(*read, *again))
        std::abort();

    std::vector<std::uint8_t> kept;
    if (!WriteProjectFile(read->family, read->records, kept, error, read->narrowTexts))
        std::abort();
    auto keptRead = std::make_unique<ProjectFileContent>();
    if (!ReadProjectFile(kept, codePage, *keptRead, error) || !SameProject(*read, *keptRead) ||
        keptRead->narrowTexts != read->narrowTexts)
        std::abort();

    FileAsRead asRead;
    ProjectRecords opened = read->records;
    asRead.Opened(opened, read->narrowTexts, language);
    auto saving = BuildSaveObjects(opened.fieldbus, opened.configs);
    const NarrowTextBytes narrow = asRead.ForSaving(*saving, language);
    std::vector<std::uint8_t> saved;
    if (!WriteProjectFile(read->family, *saving, saved, error, narrow) || saved != kept)
        std::abort();
    return 0;
}
