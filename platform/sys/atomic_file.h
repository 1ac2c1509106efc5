// Whole files: read in one piece, or replaced in one piece. A file is replaced only
// when its new contents are complete: they are written to a temporary file in the
// same folder, flushed to the disk, and renamed over the old file, so a failed write
// leaves the old file whole.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The whole file; false with the system's reason in `error`. A folder, a device, a
// pipe or a socket is refused without being opened, with a reason saying so.
bool ReadWholeFile(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes, std::string& error);

// Replaces `path` with `bytes`. On failure the old file is as it was, no temporary
// file is left, and `error` holds the system's reason. A new file gets the usual
// permissions; a replaced one keeps its own, and one that may not be written is
// refused. A symbolic link is followed: the link stays and its target is replaced.
// The folder must exist.
bool WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                         std::string& error);
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view text, std::string& error);
// The same, and `errorNumber` holds the errno of a failure (0 on success), for callers
// that tell a full disk from a folder that may not be written.
bool WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                         std::string& error, int& errorNumber);

// For tests: every write(2) of WriteFileAtomically goes through `write`, so a test can
// make one fail (with errno ENOSPC, say) without filling a disk. nullptr puts the
// system's write back. Returns the one before.
using WriteFunction = long (*)(int fd, const void* data, unsigned long size);
WriteFunction SetWriteFunctionForTests(WriteFunction write);

}  // namespace platform
