#include "project/kept_narrow_texts.h"

#include <string_view>
#include <unordered_map>
#include <vector>

#include "project/text_codec.h"

NarrowTextBytes KeptNarrowTexts(const ProjectRecords& asRead, const NarrowTextBytes& narrow,
                                const ProjectRecords& saving)
{
    NarrowTextBytes kept;
    const std::vector<const CString*> read = TextPlaces(asRead);
    const std::vector<const CString*> now = TextPlaces(saving);

    // Each text read narrow, with its bytes; none where it could stand for two
    // sequences of bytes, or for a text read wide.
    std::unordered_map<std::string_view, const std::string*> bytesOf;
    for (const auto& [place, bytes] : narrow) {
        if (place >= read.size())
            continue;
        const auto [entry, added] = bytesOf.emplace(*read[place], &bytes);
        if (!added && entry->second && *entry->second != bytes)
            entry->second = nullptr;
    }
    for (std::size_t place = 0; place < read.size(); ++place)
        if (!IsPlainAscii(*read[place]) && !narrow.contains(place))
            if (const auto entry = bytesOf.find(*read[place]); entry != bytesOf.end())
                entry->second = nullptr;

    for (std::size_t place = 0; place < now.size() && place < read.size(); ++place) {
        const CString& text = *now[place];
        if (IsPlainAscii(text))
            continue;
        if (text == *read[place]) {
            if (const auto own = narrow.find(place); own != narrow.end())
                kept.emplace(place, own->second);
            continue;
        }
        if (const auto entry = bytesOf.find(text); entry != bytesOf.end() && entry->second)
            kept.emplace(place, *entry->second);
    }
    return kept;
}
