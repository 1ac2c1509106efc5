// Reading a project file whose narrow texts may be in another code page than the
// one of the settings. A project's worded choices are a sure sign: the narrow texts
// of a file saved under Chinese match the Chinese labels only when read as CP936.
#pragma once

#include <span>
#include <string>

#include "project/project_file.h"

// Reads the file through `codePage`. When it has narrow texts that are not plain
// ASCII, it is also read through CP936 and CP1252, and the reading in which the most
// worded fields hold a label of either language is taken; where none reads more,
// `codePage` decides (its fault is reported when it cannot read the file). Gives the
// code page taken in `taken`.
bool ReadProjectFileAnyCodePage(std::span<const std::uint8_t> bytes, const std::string& codePage,
                                ProjectFileContent& out, ChgError& error, std::string* taken = nullptr);
