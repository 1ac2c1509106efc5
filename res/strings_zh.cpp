// String table, Simplified Chinese. Ordered by number.
#include "res/string_table.h"

namespace res {

extern const StringEntry kStringsChinese[] = {
    {182, "Velmora\n\nModbus\nConfig File(*.chg)\n.chg\nVelmora.Document\nModbus Document"},
    {284, "网关配置软件 VQ-550 (KT-712)"},
    {285, "网关配置软件 VQ-550 (KT-713)"},
    {57344, "Velmora"},
};
extern const std::size_t kStringsChineseCount = sizeof(kStringsChinese) / sizeof(kStringsChinese[0]);

}  // namespace res
