#include "project/project_file_code_page.h"

#include <memory>

#include "project/stored_labels.h"
#include "project/text_codec.h"

namespace {
constexpr const char* kOtherCodePages[] = {"CP936", "CP1252"};
}  // namespace

bool ReadProjectFileAnyCodePage(std::span<const std::uint8_t> bytes, const std::string& codePage,
                                ProjectFileContent& out, ChgError& error, std::string* taken)
{
    if (taken)
        *taken = codePage;
    const bool read = ReadProjectFile(bytes, codePage, out, error);
    // Only a file with narrow texts that are not plain ASCII reads otherwise in
    // another code page; one that stops at such a text may read in another.
    if (read ? out.narrowTexts.empty() : error.fault != ChgFault::UndecodableText)
        return read;
    int best = read ? CountLabelLanguages(out.records).Recognised() : -1;
    for (const char* other : kOtherCodePages) {
        if (IconvCodePage(codePage) == other)
            continue;
        auto content = std::make_unique<ProjectFileContent>();
        ChgError fault;
        if (!ReadProjectFile(bytes, other, *content, fault)) {
            // Of readings that all fail, the one that came farthest tells the fault.
            if (best < 0 && fault.offset > error.offset)
                error = fault;
            continue;
        }
        const int recognised = CountLabelLanguages(content->records).Recognised();
        if (recognised <= best)
            continue;
        best = recognised;
        out = std::move(*content);
        if (taken)
            *taken = other;
    }
    return best >= 0;
}
