// The debug monitor's save file: a text file chosen in the save-file dialog, emptied
// when it is opened (the dialog has asked before replacing it) and written with
// buffered output, one record block at a time.
//
// Opening does not follow a symbolic link in the last part of the path, and takes
// nothing but a regular file (never a pipe or a device, which could block the
// monitor); anything else counts as a file that cannot be opened.
#pragma once

#include <cstdio>
#include <string>

class StakeoutLogFile {
public:
    StakeoutLogFile() = default;
    ~StakeoutLogFile();
    StakeoutLogFile(const StakeoutLogFile&) = delete;
    StakeoutLogFile& operator=(const StakeoutLogFile&) = delete;

    bool Open(const std::string& path);
    bool IsOpen() const { return m_file != nullptr; }
    // Writes `text` and hands it to the system, so a block is never left half in the
    // program's buffer. False when the file is not open or refused the text.
    bool Append(const std::string& text);
    void Close();

private:
    std::FILE* m_file = nullptr;
};
