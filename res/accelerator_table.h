// Accelerator tables as data: a key with its modifiers gives a command number. The
// same in every language; registered like dialog templates.
#pragma once

#include <cstdint>
#include <vector>

namespace res {

// Key codes: letters and digits are their upper-case characters ('N', '5'); the
// other keys have the numbers below.
namespace key {
inline constexpr unsigned Back = 0x08, Tab = 0x09, Return = 0x0D, Escape = 0x1B, Space = 0x20;
inline constexpr unsigned PageUp = 0x21, PageDown = 0x22, End = 0x23, Home = 0x24;
inline constexpr unsigned Left = 0x25, Up = 0x26, Right = 0x27, Down = 0x28;
inline constexpr unsigned Insert = 0x2D, Delete = 0x2E;
inline constexpr unsigned F1 = 0x70, F2 = 0x71, F3 = 0x72, F4 = 0x73, F5 = 0x74, F6 = 0x75;
inline constexpr unsigned F7 = 0x76, F8 = 0x77, F9 = 0x78, F10 = 0x79, F11 = 0x7A, F12 = 0x7B;
}  // namespace key

namespace mod {
inline constexpr std::uint8_t None = 0, Shift = 1, Ctrl = 2, Alt = 4;
}

struct Accelerator {
    unsigned key = 0;
    std::uint8_t modifiers = mod::None;
    unsigned command = 0;
};

struct AcceleratorTable {
    unsigned id = 0;
    std::vector<Accelerator> entries;

    // The command of the key, 0 when the table has none for it.
    unsigned Lookup(unsigned key, std::uint8_t modifiers) const;
};

const AcceleratorTable* FindAccelerators(unsigned id);

struct AcceleratorRegistration {
    explicit AcceleratorRegistration(AcceleratorTable table);
};

}  // namespace res
