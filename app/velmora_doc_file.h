// Reading and writing whole project files. A file is replaced only when its new
// contents are complete: they are written to a temporary file in the same folder,
// flushed to the disk, and renamed over the old file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The whole file; false with the system's reason in `error` (a folder counts as an
// error, not as an empty file).
bool ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes, std::string& error);

// Replaces `path` with `bytes`. On failure the old file is as it was, no temporary
// file is left, and `error` holds the system's reason. A new file gets the usual
// permissions; a replaced one keeps its own. A symbolic link is followed.
bool WriteFileReplacing(const std::string& path, const std::vector<std::uint8_t>& bytes, std::string& error);
