// String table, English. Ordered by number.
#include "res/string_table.h"

namespace res {

extern const StringEntry kStringsEnglish[] = {
    {182, "Velmora\n\nModbus\nConfig File(*.chg)\n.chg\nVelmora.Document\nModbus Document"},
    {284, "Gateway Configuration Software VQ-550 (KT-712)"},
    {285, "Gateway Configuration Software VQ-550 (KT-713)"},
    {57344, "Velmora"},
};
extern const std::size_t kStringsEnglishCount = sizeof(kStringsEnglish) / sizeof(kStringsEnglish[0]);

}  // namespace res
