// Which narrow texts a save writes back as the bytes they were read from.
//
// A narrow text carries no mark of its code page, so the program's reading of it may
// be wrong: a name written under CP1252 and read as CP936 shows as something else.
// Written anew (in UTF-16, as every text that is not plain ASCII is written), that
// reading would become the file's for good, for every reader. So a narrow text that
// is still the one read is written back as its bytes:
// - at its own place, when the text there is still the one read there;
// - at another place (a node moved up by the deletion of one before it, a copied
//   node), when it is the reading of one sequence of bytes only and no text of the
//   file was read wide as the same text.
// Any other text (typed, chosen, or uploaded) is written anew.
#pragma once

#include "project/project_file.h"

// The texts of `saving` to write narrow, as bytes, given the records `asRead` from a
// file and the bytes of their narrow texts.
NarrowTextBytes KeptNarrowTexts(const ProjectRecords& asRead, const NarrowTextBytes& narrow,
                                const ProjectRecords& saving);
