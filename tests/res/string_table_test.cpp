#include <gtest/gtest.h>

#include <set>
#include <string>

#include "res/string_table.h"

namespace {

struct QuotedText {
    unsigned id;
    const char* english;
};

// English texts as the program shows them, blanks, line breaks and spelling included:
// labels, help texts, messages of the editor, the transfers, the monitor, the device
// search, the conflict check and the export.
const QuotedText kQuotedEnglish[] = {
    {183, "None"},
    {187, "Space"},
    {188, "01 Read Coil Status"},
    {194, "07 Read Exception Status"},
    {199, "14 Poll Controller"},
    {201, "16 Preset Multiple Registers"},
    {203, "Error in reading the serial parameters!"},
    {205, "Node address can not be invalid!"},
    {206, "There is a conflict of memory mapping! Do you want to download the configuration?"},
    {207, "Downloading "},
    {209, "Reading the type of gateway timeout, please check the serial port settings or wire."},
    {210, "The type of gateway does not match the type that you select."},
    {211, "Error in Downloading. Please check the serial port, wire or whether the device is power on and in the configuration mode."},
    {216, "Error in setting the Modbus parameter"},
    {219, "Subnet 1 erase command failed!"},
    {226, "Subnet 4 download command failed!"},
    {227, "Download finished!"},
    {228, "User Config"},
    {229, "Receiving only Mode "},
    {239, "To re create a project?"},
    {243, "DeviceNet input bytes, LN-84, LN-840 input byte number 160, input and output < 240 bytes"},
    {245, "There are three protocols that you can select: Modbus Master, Modbus Slave, and User Config. If communication protocol of your device is not Modbus you can choose the “User Config?"},
    {250, "When you select Modbus Slave, this parameter can be modified and is the gateway’s address as Modbus slave. The range of the parameter value is 0 to 247."},
    {252, "After the gateway sends request, it waits the Modbus slave’s response for max time which is in ms. The range of the parameter value is 300 to 60000ms.   "},
    {257, "There are two kinds of communication modes: Poll Mode and Receiving only Mode. Poll Mode is similar to the Modbus communication. Receiving only Mode is that the gateway only  receives data"},
    {259, "There are three checking method :  no parity check, CRC check, and sum check. the communication mode is effective while receiving type  is choiced"},
    {261, "Modbus slaves station address, ranging from 0  to 247 (User Config mode can be filled with any value)"},
    {262, "Modbus Master"},
    {264, "Halvorne Define"},
    {277, "Communication Interface"},
    {279, "Check mode"},
    {281, "Forbidden"},
    {282, "Change of Value"},
    {283, "Poll mode"},
    {286, "Remote configuration is forbidden; Please check the local dial switch state!"},
    {287, "CRC check"},
    {289, "Sum check"},
    {290, "Offset starts from the Map address and range from 0 to 7"},
    {291, "The frame header contains the start code, device address function code, etc., which can be configured by user. The data entered  was  restricted  in hexadecimal and no longer than 8 bytes"},
    {292, "The address that the data actually mapped Read command range from 0x0000 to 0x0BFF While write command  From 0x4000 to 0x4BFF"},
    {294, "Data region for reserving  hexadecimal data, There is a space between each byte that the length is limited not more than 8 bytes "},
    {296, "The end marker of the whole frame, the length is limited no more than 3 bytes."},
    {298, "Slaves Address"},
    {300, "The data / exception code"},
    {301, "Open the serial failed!"},
    {304, "Serial index"},
    {305, "Please fill in the complete!"},
    {307, "The input data is not in the correct format!"},
    {308, "Memory mapped address exceeds the specified range!"},
    {309, "The correct response"},
    {312, "Response timeout"},
    {314, "02 (illegal data address)"},
    {321, "01 (illegal function code)"},
    {322, "The node has no response"},
    {323, "Saving data to disk?"},
    {325, "Save the content"},
    {328, "Port"},
    {329, "Failed to open!"},
    {331, " Modbus configuration and the command list"},
    {333, "The Modbus parameter configuration Download failed"},
    {337, "Download error"},
    {338, "Uploading "},
    {340, "Upload error. please check the serial port selection and configuration, whether the device is power on, in the configuration mode"},
    {343, "Reading subnet"},
    {345, "Modbus configuration failed"},
    {350, "List of Modbus commands"},
    {352, "Failed"},
    {354, "The subnet number 1 Reading division command failed!"},
    {360, "Subnet 4 upload command failed"},
    {361, "Upload finished!"},
    {362, "Node-1"},
    {370, "Connection failed, please check if the IP address and port number is correct!"},
    {374, "The download Configuration parameter   take effect when you restart the gateway! Do you want to restart the gateway remotely?"},
    {377, "Upload configuration completed successfully!"},
    {381, "The  command number overflowed! "},
    {385, "In ‘User Config? the Profibus function to set effective length enabled. \n "},
    {389, "Modbus salve Register or coils starting address. The range of the parameter value is 0 to 65535."},
    {390, "The number of data: \n Modbus function code (3, 4, 16): register  number ranging from 1 to 36\n Modbus function code (1, 2, 15): switch or coil  number ranging from 1 to 400"},
    {393, "There are two buffers in the gateway, one is input buffer and the other is output buffer. Here the mapping address refer to the two buffers?address, it base zero."},
    {396, "There are three types: none -exchange, two byte-exchange, four bytes-exchange \n Modbus, Profibus-DP  the most significant byte (MSB) were set priority, while DeviceNet  the least significant byte (LSB). users may need to exchange the byte order to get the correct value"},
    {397, "There are three types: the full word, high, low byte. Each register has 2 bytes of \n. The word \n mapping is 2 byte register all into the gateway buffer in memory; \n high byte mapping is only the high byte register into the gateway buffer in memory; \n low byte mapping is only the low byte register into the gateway buffer in memory. "},
    {398, "Every Modbus command can be set to fast scan or slow scan. The gateway will send Modbus command according to the “Scan Rate? Scan Rate is ratio of fast scan to slow scan."},
    {399, "Frame that got the Time Interval between Characters"},
    {403, "Manual Asssign"},
    {404, "Frame that got the length"},
    {405, "None"},
    {411, "Pulse output"},
    {413, "Node -"},
    {415, "The address you entered may be an PLC address, which will be converted to the protocol address!"},
    {417, "DeviceNet address (0 ~ 63)"},
    {434, "Slaves Address (0 ~ 247)"},
    {438, "Mapping Address (Hex)"},
    {447, "Fail to create a Excel service !"},
    {449, "Model"},
    {454, "Allow remote configuration"},
    {455, "Disable remote configuration"},
    {456, "The search is complete"},
    {457, "Searching"},
    {459, "The command list"},
    {463, "Setting through the rotary code switch "},
    {466, "LN-84, LN-840 input byte + output byte is not greater than 240 bytes, please select the appropriate input / output combination"},
    {468, "Configuration is unfinished. Please finish the configuration before downloading."},
    {469, "Subnet 1 polling delay time has not  been filled"},
    {472, "Subnet 1 node address has not been  filled"},
    {474, " starting address has not been filled"},
    {480, "Pulse output time has not been  filled"},
    {482, " the node address has not been filled"},
    {484, "Are you sure to change the protocol type? Click OK to remove nodes and command from  the subnet configuration"},
    {485, "Warning"},
    {486, "Command-"},
    {487, "Node-"},
    {488, "VQ-550_V11_EN.chm"},
    {489, "\\VQ-550_V11_EN.chm"},
    {490, " the slave address has not been filled"},
    {57344, "Velmora"},
};

// Entries that carry a status-bar prompt and a tooltip, separated by a line break.
struct CommandText {
    unsigned id;
    const char* prompt;
    const char* tooltip;
};

const CommandText kCommandTexts[] = {
    {57600, "New document", "New"},
    {57601, "Open a exist document", "Open"},
    {57603, "Save the document", "Save"},
    {57604, "Save as a new file ", "Save As"},
    {57664, "About", "About"},
    {57665, "Exit", "Exit"},
    {32771, "", "Add Node"},
    {32772, "", "Delete Node"},
    {32773, "", "Add Command"},
    {32774, "", "Delete Command"},
    {32776, "", "Upload"},
    {32777, "", "Download"},
    {32779, "", "Confilct Cetection"},
    {32780, "", "Export EXCEL"},
    {32787, "", "Debug"},
};

// Texts that read the same in both languages: names and technical terms.
// 182 is the document template: its filter is a literal the file dialogs show in both languages.
// 59137..59139 are the lock-key indicators "CAP", "NUM", "SCRL".
const std::set<unsigned> kSameInBothLanguages = {182, 240, 57344, 59137, 59138, 59139};

bool IsValidUtf8(const std::string& s)
{
    std::size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        std::size_t extra = 0;
        if (c >= 0xF0 && c <= 0xF4)
            extra = 3;
        else if (c >= 0xE0)
            extra = c <= 0xEF ? 2 : 99;
        else if (c >= 0xC2)
            extra = 1;
        else if (c >= 0x80)
            return false;
        if (extra == 99 || (extra > 0 && i + extra >= s.size()))
            return false;
        for (std::size_t k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
                return false;
        i += extra + 1;
    }
    return true;
}

class StringTableTest : public ::testing::Test {
protected:
    void TearDown() override { res::SetLanguage(res::Language::English); }
};

TEST_F(StringTableTest, TablesAreOrderedUniqueAndHoldTheSameNumbers)
{
    std::size_t enCount = 0;
    std::size_t zhCount = 0;
    const res::StringEntry* en = res::StringTable(res::Language::English, &enCount);
    const res::StringEntry* zh = res::StringTable(res::Language::Chinese, &zhCount);
    ASSERT_EQ(enCount, zhCount);
    for (std::size_t i = 0; i < enCount; ++i) {
        EXPECT_EQ(en[i].id, zh[i].id) << "entry " << i;
        if (i > 0) {
            EXPECT_LT(en[i - 1].id, en[i].id) << "English entry " << en[i].id;
            EXPECT_LT(zh[i - 1].id, zh[i].id) << "Chinese entry " << zh[i].id;
        }
        EXPECT_NE(std::string(en[i].text), "") << en[i].id;
        EXPECT_NE(std::string(zh[i].text), "") << zh[i].id;
        EXPECT_TRUE(IsValidUtf8(zh[i].text)) << zh[i].id;
        EXPECT_TRUE(IsValidUtf8(en[i].text)) << en[i].id;
    }
}

TEST_F(StringTableTest, EnglishTextsAreExactlyAsQuoted)
{
    for (const QuotedText& q : kQuotedEnglish) {
        ASSERT_TRUE(res::HasString(q.id, res::Language::English)) << q.id;
        ASSERT_TRUE(res::HasString(q.id, res::Language::Chinese)) << q.id;
        EXPECT_EQ(res::LoadString(q.id, res::Language::English), q.english) << q.id;
    }
}

TEST_F(StringTableTest, CommandEntriesCarryPromptAndTooltip)
{
    for (const CommandText& c : kCommandTexts) {
        EXPECT_EQ(res::LoadString(c.id, res::Language::English), std::string(c.prompt) + "\n" + c.tooltip) << c.id;
        const std::string zh = res::LoadString(c.id, res::Language::Chinese);
        ASSERT_NE(zh.find('\n'), std::string::npos) << c.id;
        EXPECT_EQ(zh.find('\n') == 0, c.prompt[0] == '\0') << c.id;
    }
}

TEST_F(StringTableTest, EveryTextIsTranslated)
{
    std::size_t count = 0;
    const res::StringEntry* en = res::StringTable(res::Language::English, &count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::string zh = res::LoadString(en[i].id, res::Language::Chinese);
        if (kSameInBothLanguages.count(en[i].id))
            EXPECT_EQ(zh, en[i].text) << en[i].id;
        else
            EXPECT_NE(zh, en[i].text) << en[i].id;
    }
}

TEST_F(StringTableTest, ChineseTextsThatOtherFilesRelyOn)
{
    using res::Language;
    // Worksheet names of the export templates.
    EXPECT_EQ(res::LoadString(458, Language::Chinese), "主站命令");
    EXPECT_EQ(res::LoadString(459, Language::Chinese), "命令列表");
    EXPECT_EQ(res::LoadString(460, Language::Chinese), "通用命令");
    EXPECT_EQ(res::LoadString(461, Language::Chinese), "现场总线");
    EXPECT_EQ(res::LoadString(462, Language::Chinese), "子网");
    // The tree's fieldbus and subnet items read like the worksheet names.
    EXPECT_EQ(res::LoadString(236, Language::Chinese), res::LoadString(461, Language::Chinese));
    EXPECT_EQ(res::LoadString(238, Language::Chinese), res::LoadString(462, Language::Chinese));
    // The help file, plain and behind a backslash.
    EXPECT_EQ(res::LoadString(488, Language::Chinese), "VQ-550软件说明书.chm");
    EXPECT_EQ(res::LoadString(489, Language::Chinese), "\\VQ-550软件说明书.chm");
    // Parity "None" and check-mode "None" are one text in English, two in Chinese.
    EXPECT_EQ(res::LoadString(183, Language::English), res::LoadString(405, Language::English));
    EXPECT_NE(res::LoadString(183, Language::Chinese), res::LoadString(405, Language::Chinese));
    // The head of the completeness message ends in two line breaks only in Chinese.
    const std::string head = res::LoadString(468, Language::Chinese);
    EXPECT_EQ(head.substr(head.size() - 2), "\n\n");
    // Function names keep their two-digit code first, so a sorted list keeps their order.
    for (unsigned id = 189; id <= 201; ++id)
        EXPECT_LT(res::LoadString(id - 1, Language::Chinese).substr(0, 2),
                  res::LoadString(id, Language::Chinese).substr(0, 2))
            << id;
}

TEST_F(StringTableTest, LoadStringFollowsTheRunningLanguage)
{
    res::SetLanguage(res::Language::Chinese);
    EXPECT_EQ(res::LoadString(262), res::LoadString(262, res::Language::Chinese));
    res::SetLanguage(res::Language::English);
    EXPECT_EQ(res::LoadString(262), "Modbus Master");
    EXPECT_FALSE(res::HasString(202, res::Language::English));
    EXPECT_EQ(res::LoadString(202), "");
}

}  // namespace
