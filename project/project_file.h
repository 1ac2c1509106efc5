// The ".chg" project file: the gateway family, one FIELDBUS record and four CONFIG
// records in the framework object archive. Writing gives the bytes of the file;
// reading takes them and either gives the whole project or names the first fault.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "project/chg_error.h"
#include "project/project_records.h"

// The five records of one save or one open.
struct ProjectRecords {
    FIELDBUS fieldbus;
    SubnetConfigs configs;
    bool operator==(const ProjectRecords&) const = default;
};

// The two option flag words of a CONFIG record read from a file.
struct ModeFlags {
    bool dataFilterMode = false;    // flag word A
    bool interfaceVariant = false;  // flag word B
};

// Every text of the records, in the order the file holds them, with all the node and
// command entries of each subnet whatever its counts: a text's place in this list
// names it in any project.
std::vector<const CString*> TextPlaces(const ProjectRecords& records);

// The texts read narrow that are not plain ASCII, each as the bytes it was read from,
// by its place (TextPlaces). A code page's reading may be wrong (the file does not
// say which one it was written in); the bytes are what the file holds.
using NarrowTextBytes = std::map<std::size_t, std::string>;

struct ProjectFileContent {
    int family = 0;
    ProjectRecords records;
    // The flags of the last record of version 100 or more; none when every record
    // is older (the program's flags then stay as they are).
    std::optional<ModeFlags> modeFlags;
    // The narrow texts that are not plain ASCII; with none, the code page made no
    // difference.
    NarrowTextBytes narrowTexts;
};

constexpr int kMinFamily = 0;
constexpr int kMaxFamily = 4;

// The whole file. Counts are written within 0..48; the flag words as 0; every
// CONFIG record as version 100. A text at a place of `narrow` is written narrow, as
// those bytes; any other as WriteString writes it. Fails only for a text that is not
// valid UTF-8.
bool WriteProjectFile(int family, const ProjectRecords& records, std::vector<std::uint8_t>& out,
                      ChgError& error, const NarrowTextBytes& narrow = {});

// Reads a whole file; narrow texts that are not plain ASCII are decoded through
// `codePage` (see CodePageDecoder), and their bytes are kept in `narrowTexts`. Bytes
// after the last record are not looked at. Refuses a family outside 0..4, a count outside 0..48 and a command
// whose node is outside 1..node count, besides every fault of the archive itself.
bool ReadProjectFile(std::span<const std::uint8_t> bytes, const std::string& codePage, ProjectFileContent& out,
                     ChgError& error);
