// Fuzz target of the project file reader. Whatever the bytes, the reader either
// refuses them with a message or gives a project that, written and read again, is
// the same project.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "project/project_file.h"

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
    // The first byte chooses the code page, so both kinds of narrow text are tried.
    const std::string codePage = size > 0 && (data[0] & 1) ? "CP936" : "CP1252";
    auto read = std::make_unique<ProjectFileContent>();
    ChgError error;
    if (!ReadProjectFile({data, size}, codePage, *read, error)) {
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
    return 0;
}
