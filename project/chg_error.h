// What is wrong with a project file that cannot be read (or a project that cannot be
// written), and the message that tells the user.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

enum class ChgFault {
    None,
    EndsEarly,        // the file ends before the project does
    TextTooLong,      // a text length above 2147483647
    TextPastEnd,      // a text length that runs past the end of the file
    UndecodableText,  // narrow text that the code page cannot decode
    BadWideText,      // wide text that is not valid UTF-16
    UnknownCodePage,  // the code page setting names no known code page
    NoObject,         // object tag 0 where a record should be
    ObjectReference,  // a reference back to an object read before
    BigObjectTag,     // tag 0x7FFF (an object number of 32 bits)
    UndefinedClass,   // a class number that was never defined
    UnknownClass,     // a class name that the program does not know
    WrongClass,       // a known class, but not the one that belongs here
    BadSchema,        // a class record with a schema other than 1
    BadFamily,        // gateway family outside 0..4
    BadNodeCount,     // node count outside 0..48
    BadCommandCount,  // command count outside 0..48
    BadNodeIndex,     // a command whose node is outside 1..node count
    TextNotUtf8,      // writing: a project text that is not valid UTF-8
};

struct ChgError {
    ChgFault fault = ChgFault::None;
    std::size_t offset = 0;  // byte of the file where the fault stands
    std::string expected;    // the record that should stand there ("FIELDBUS", "CONFIG")
    std::string found;       // class name found, or the code page
    std::int64_t value = 0;  // the number found (family, count, class number, schema, node)
    int subnet = 0;          // 1-based, for the counts and the node numbers
    int command = 0;         // 1-based, for a command's node number
    int nodes = 0;           // the subnet's node count, for a command's node number
    // Reading: the file does not begin as every project file begins, so it is not a
    // damaged project but another kind of file.
    bool notProjectFile = false;

    explicit operator bool() const { return fault != ChgFault::None; }
};

// One sentence naming the fault, in the running language (strings 910 to 927); for
// a file that is not a project file, a sentence saying so comes first, on a line of
// its own (string 928).
std::string ChgErrorMessage(const ChgError& error);
