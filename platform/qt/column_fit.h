// How a report list shares its width among its columns, so that each column shows its
// widest text whole where the list has room for it. A column keeps the width the
// program gave it while the list has room; a column whose texts need more widens into
// the room right of the last column first, then into the room that columns wider than
// their own texts leave (the last column gives first). Where the widest texts cannot
// all fit, the list does not scroll across: the columns of the widest texts share
// what the others leave, alike, so that only texts wider than that share are cut.
// No column is narrower than the least width a column may have (the heading bar
// keeps every section at least that wide), so the columns together stay inside the
// list wherever their least widths leave room.
#pragma once

#include <vector>

namespace velmora::qt {

// `given`: the program's widths; `need`: what each column's widest text (heading or
// cell) takes; `room`: the list's width inside; `least`: the narrowest a column may
// be. Returns the columns' widths.
std::vector<int> FitColumnWidths(const std::vector<int>& given, const std::vector<int>& need, int room,
                                 int least);

}  // namespace velmora::qt
