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

// The whole file; false with the system's reason in `error` (a folder counts as an
// error, not as an empty file).
bool ReadWholeFile(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes, std::string& error);

// Replaces `path` with `bytes`. On failure the old file is as it was, no temporary
// file is left, and `error` holds the system's reason. A new file gets the usual
// permissions; a replaced one keeps its own, and one that may not be written is
// refused. A symbolic link is followed: the link stays and its target is replaced.
// The folder must exist.
bool WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                         std::string& error);
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view text, std::string& error);

}  // namespace platform
