#include "project/chg_error.h"

#include <cstdio>

#include "res/string_table.h"

namespace {
constexpr unsigned kNotProjectFile = 928;

// String numbers of the messages, one per fault. Each message takes the same places:
// %1 the byte of the file, %2 the record that should stand there, %3 the number
// found, %4 the class name or code page found, %5 the subnet, %6 the command, %7 the
// subnet's node count.
unsigned MessageId(ChgFault fault)
{
    switch (fault) {
    case ChgFault::None: return 0;
    case ChgFault::EndsEarly: return 910;
    case ChgFault::TextTooLong: return 911;
    case ChgFault::TextPastEnd: return 912;
    case ChgFault::UndecodableText: return 913;
    case ChgFault::BadWideText: return 914;
    case ChgFault::UnknownCodePage: return 915;
    case ChgFault::NoObject: return 916;
    case ChgFault::ObjectReference: return 917;
    case ChgFault::BigObjectTag: return 918;
    case ChgFault::UndefinedClass: return 919;
    case ChgFault::UnknownClass: return 920;
    case ChgFault::WrongClass: return 921;
    case ChgFault::BadSchema: return 922;
    case ChgFault::BadFamily: return 923;
    case ChgFault::BadNodeCount: return 924;
    case ChgFault::BadCommandCount: return 925;
    case ChgFault::BadNodeIndex: return 926;
    case ChgFault::TextNotUtf8: return 927;
    }
    return 0;
}

// A name as read from a file: printable ASCII as it is, other bytes as \xNN.
std::string Shown(const std::string& raw)
{
    std::string out;
    for (unsigned char c : raw.substr(0, 64)) {
        if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        }
    }
    return out;
}
}  // namespace

std::string ChgErrorMessage(const ChgError& error)
{
    const unsigned id = MessageId(error.fault);
    if (id == 0)
        return {};
    const std::string detail =
        res::FormatString(id, {std::to_string(error.offset), error.expected, std::to_string(error.value),
                               Shown(error.found), std::to_string(error.subnet), std::to_string(error.command),
                               std::to_string(error.nodes)});
    return error.notProjectFile ? res::LoadString(kNotProjectFile) + "\n" + detail : detail;
}
