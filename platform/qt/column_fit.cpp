#include "platform/qt/column_fit.h"

#include <algorithm>
#include <functional>
#include <numeric>

namespace velmora::qt {

namespace {

// The widest columns down to one width, the largest that lets every column fit in
// `room` (the pixels a division leaves over go to the cut columns from the left), and
// not below `least` (then the columns are wider than the room, as they must be).
std::vector<int> CutWidest(const std::vector<int>& need, int room, int least)
{
    std::vector<int> widest(need);
    std::sort(widest.begin(), widest.end(), std::greater<>());
    int others = std::accumulate(need.begin(), need.end(), 0);
    int cap = 0, over = 0;
    for (std::size_t k = 0; k < widest.size(); ++k) {
        others -= widest[k];
        const int share = std::max(0, room - others);
        const int cut = static_cast<int>(k) + 1;
        cap = share / cut;
        over = share % cut;
        if (k + 1 == widest.size() || cap >= widest[k + 1])
            break;
    }
    std::vector<int> widths(need.size());
    for (std::size_t i = 0; i < need.size(); ++i) {
        widths[i] = std::min(need[i], cap);
        if (need[i] > cap && over > 0) {
            ++widths[i];
            --over;
        }
        widths[i] = std::max(widths[i], least);
    }
    return widths;
}

}  // namespace

std::vector<int> FitColumnWidths(const std::vector<int>& given, const std::vector<int>& need, int room, int least)
{
    const std::size_t count = std::min(given.size(), need.size());
    // A column's texts need at least the least width of a column.
    std::vector<int> needed(count);
    for (std::size_t i = 0; i < count; ++i)
        needed[i] = std::max(need[i], least);
    std::vector<int> widths(count);
    int total = 0;
    for (std::size_t i = 0; i < count; ++i)
        total += widths[i] = std::max(given[i], needed[i]);
    for (std::size_t i = count; i-- > 0 && total > room;) {
        const int give = std::min(widths[i] - needed[i], total - room);
        if (give > 0) {
            widths[i] -= give;
            total -= give;
        }
    }
    // Every column is down to its widest text now.
    if (total > room)
        return CutWidest(needed, room, least);
    return widths;
}

}  // namespace velmora::qt
