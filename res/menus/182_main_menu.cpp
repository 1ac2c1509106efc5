// Menu 182: the main window's menu bar, in English and Simplified Chinese.
#include "res/menu_182.h"

#include "res/menu_template.h"

namespace res {
namespace {

using Item = MenuItem;

const MenuRegistration kEnglish{{kMainFrameResource, Language::English, {
    Item::Popup("File(&F)", {
        Item::Command("New(&N)\tCtrl+N", cmd::FileNew),
        Item::Command("Open(&O)...\tCtrl+O", cmd::FileOpen),
        Item::Command("Save(&S)\tCtrl+S", cmd::FileSave),
        Item::Command("Save as(&A)...", cmd::FileSaveAs),
        Item::Separator(),
        Item::Command("Exit(&X)", cmd::AppExit)}),
    Item::Popup("Edit(&E)", {
        Item::Command("Add Node(&N)", cmd::AddNode),
        Item::Command("Delete Node(&D)", cmd::DeleteNode),
        Item::Command("Add Command(&I)", cmd::AddCommand),
        Item::Command("Delete Command(&E)", cmd::DeleteCommand)}),
    Item::Popup("Tool(&T)", {
        Item::Command("Serial Connection(&P)", cmd::SerialConnection),
        Item::Command("Ethernet Connection(&E)", cmd::EthernetConnection),
        Item::Command("Upload(&U)", cmd::Upload),
        Item::Command("Download(&D)", cmd::Download),
        Item::Command("Confilict Detection(&T)", cmd::ConflictDetection),
        Item::Command("Export EXCEL(&O)", cmd::ExportExcel),
        Item::Command("Debug(&S)", cmd::Debug)}),
    Item::Popup("Help(&H)", {
        Item::Command("Context(&C)", cmd::HelpContents),
        Item::Command("About(&A)...", cmd::AppAbout)})}}};

const MenuRegistration kChinese{{kMainFrameResource, Language::Chinese, {
    Item::Popup("文件(&F)", {
        Item::Command("新建(&N)\tCtrl+N", cmd::FileNew),
        Item::Command("打开(&O)...\tCtrl+O", cmd::FileOpen),
        Item::Command("保存(&S)\tCtrl+S", cmd::FileSave),
        Item::Command("另存为(&A)...", cmd::FileSaveAs),
        Item::Separator(),
        Item::Command("退出(&X)", cmd::AppExit)}),
    Item::Popup("编辑(&E)", {
        Item::Command("增加节点(&N)", cmd::AddNode),
        Item::Command("删除节点(&D)", cmd::DeleteNode),
        Item::Command("增加命令(&I)", cmd::AddCommand),
        Item::Command("删除命令(&E)", cmd::DeleteCommand)}),
    Item::Popup("工具(&T)", {
        Item::Command("串口连接(&P)", cmd::SerialConnection),
        Item::Command("以太网连接(&E)", cmd::EthernetConnection),
        Item::Command("上传(&U)", cmd::Upload),
        Item::Command("下载(&D)", cmd::Download),
        Item::Command("冲突检测(&T)", cmd::ConflictDetection),
        Item::Command("导出EXCEL(&O)", cmd::ExportExcel),
        Item::Command("调试(&S)", cmd::Debug)}),
    Item::Popup("帮助(&H)", {
        Item::Command("帮助目录(&C)", cmd::HelpContents),
        Item::Command("关于(&A)...", cmd::AppAbout)})}}};

}  // namespace
}  // namespace res
