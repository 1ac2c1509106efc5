// Menu 142: the project tree's context menu, one popup with the six tree-editing
// commands, in English and Simplified Chinese. The popup's own title is never shown.
#include "res/menu_template.h"

namespace res {
namespace {

using Item = MenuItem;

constexpr unsigned kTreeMenu = 142;

const MenuRegistration kEnglish{{kTreeMenu, Language::English, {
    Item::Popup("abc", {
        Item::Command("Add Node", 32781),
        Item::Command("Delete Node", 32782),
        Item::Command("Add Command", 32783),
        Item::Command("Delete Command", 32784),
        Item::Command("Copy Node", 32790),
        Item::Command("Paste Node", 32791)})}}};

const MenuRegistration kChinese{{kTreeMenu, Language::Chinese, {
    Item::Popup("abc", {
        Item::Command("增加节点", 32781),
        Item::Command("删除节点", 32782),
        Item::Command("增加命令", 32783),
        Item::Command("删除命令", 32784),
        Item::Command("复制节点", 32790),
        Item::Command("粘贴节点", 32791)})}}};

}  // namespace
}  // namespace res
