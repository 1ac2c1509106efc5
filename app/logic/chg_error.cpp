#include "app/logic/chg_error.h"

#include <cstdio>

#include "res/string_table.h"

namespace {
std::string Num(std::int64_t v) { return std::to_string(v); }

// A class name as read from a file: printable ASCII as it is, other bytes as \xNN.
std::string Shown(const std::string& raw)
{
    std::string out;
    for (unsigned char c : raw.substr(0, 64)) {
        if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        }
    }
    return out;
}

std::string English(const ChgError& e)
{
    const std::string at = " (byte " + Num(static_cast<std::int64_t>(e.offset)) + ")";
    switch (e.fault) {
    case ChgFault::None: return {};
    case ChgFault::EndsEarly: return "The file ends before the project is complete" + at + ".";
    case ChgFault::TextTooLong: return "A text of the file is longer than 2147483647 characters" + at + ".";
    case ChgFault::TextPastEnd: return "A text of the file runs past the end of the file" + at + ".";
    case ChgFault::UndecodableText:
        return "A text of the file cannot be read in the code page " + e.found + at + ".";
    case ChgFault::BadWideText: return "A text of the file is not valid UTF-16" + at + ".";
    case ChgFault::UnknownCodePage: return "The code page \"" + e.found + "\" is not known.";
    case ChgFault::NoObject: return "The file holds no object where the " + e.expected + " record should be" + at + ".";
    case ChgFault::ObjectReference:
        return "The file refers back to object " + Num(e.value) + " where a new " + e.expected +
               " record should be" + at + ".";
    case ChgFault::BigObjectTag:
        return "The file holds the object tag 0x7FFF where the " + e.expected + " record should be" + at + ".";
    case ChgFault::UndefinedClass:
        return "The file names class number " + Num(e.value) + ", which it never defined" + at + ".";
    case ChgFault::UnknownClass: return "The file names the unknown class \"" + Shown(e.found) + "\"" + at + ".";
    case ChgFault::WrongClass:
        return "The file holds a " + e.found + " record where the " + e.expected + " record should be" + at +
               ".";
    case ChgFault::BadSchema:
        return "The file holds the class " + e.found + " with schema " + Num(e.value) +
               "; only schema 1 can be read" + at + ".";
    case ChgFault::BadFamily: return "The file names gateway family " + Num(e.value) + "; families are 0 to 4.";
    case ChgFault::BadNodeCount:
        return "Subnet " + Num(e.subnet) + " of the file has " + Num(e.value) + " nodes; a subnet holds 0 to 48.";
    case ChgFault::BadCommandCount:
        return "Subnet " + Num(e.subnet) + " of the file has " + Num(e.value) +
               " commands; a subnet holds 0 to 48.";
    case ChgFault::BadNodeIndex:
        return "Command " + Num(e.command) + " of subnet " + Num(e.subnet) + " belongs to node " + Num(e.value) +
               ", but the subnet has " + Num(e.nodes) + " nodes.";
    case ChgFault::TextNotUtf8: return "A text of the project is not valid UTF-8 and cannot be written.";
    }
    return {};
}

std::string Chinese(const ChgError& e)
{
    const std::string at = "（第 " + Num(static_cast<std::int64_t>(e.offset)) + " 字节）";
    switch (e.fault) {
    case ChgFault::None: return {};
    case ChgFault::EndsEarly: return "文件在工程结束之前就结束了" + at + "。";
    case ChgFault::TextTooLong: return "文件中的文本长度超过 2147483647 个字符" + at + "。";
    case ChgFault::TextPastEnd: return "文件中的文本超出了文件末尾" + at + "。";
    case ChgFault::UndecodableText: return "文件中的文本无法按代码页 " + e.found + " 读取" + at + "。";
    case ChgFault::BadWideText: return "文件中的文本不是有效的 UTF-16" + at + "。";
    case ChgFault::UnknownCodePage: return "未知的代码页“" + e.found + "”。";
    case ChgFault::NoObject: return "文件中应为 " + e.expected + " 记录的位置没有对象" + at + "。";
    case ChgFault::ObjectReference:
        return "文件中应为新的 " + e.expected + " 记录的位置引用了已读对象 " + Num(e.value) + at + "。";
    case ChgFault::BigObjectTag: return "文件中应为 " + e.expected + " 记录的位置是对象标记 0x7FFF" + at + "。";
    case ChgFault::UndefinedClass: return "文件引用了从未定义的类编号 " + Num(e.value) + at + "。";
    case ChgFault::UnknownClass: return "文件中有未知的类“" + Shown(e.found) + "”" + at + "。";
    case ChgFault::WrongClass:
        return "文件中应为 " + e.expected + " 记录的位置是 " + e.found + " 记录" + at + "。";
    case ChgFault::BadSchema:
        return "文件中类 " + e.found + " 的版本号为 " + Num(e.value) + "，只能读取版本号 1" + at + "。";
    case ChgFault::BadFamily: return "文件中的网关类型为 " + Num(e.value) + "，有效值为 0 到 4。";
    case ChgFault::BadNodeCount:
        return "文件中子网 " + Num(e.subnet) + " 有 " + Num(e.value) + " 个节点，子网的节点数为 0 到 48。";
    case ChgFault::BadCommandCount:
        return "文件中子网 " + Num(e.subnet) + " 有 " + Num(e.value) + " 条命令，子网的命令数为 0 到 48。";
    case ChgFault::BadNodeIndex:
        return "子网 " + Num(e.subnet) + " 的命令 " + Num(e.command) + " 属于节点 " + Num(e.value) + "，但该子网只有 " +
               Num(e.nodes) + " 个节点。";
    case ChgFault::TextNotUtf8: return "工程中的文本不是有效的 UTF-8，无法写入。";
    }
    return {};
}
}  // namespace

std::string ChgErrorMessage(const ChgError& error)
{
    return res::CurrentLanguage() == res::Language::Chinese ? Chinese(error) : English(error);
}
