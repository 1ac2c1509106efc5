#include "gateway/logic/ethernet_image.h"

#include <algorithm>
#include <cstdio>

#include "gateway/logic/big_endian.h"
#include "gateway/logic/ipv4_text.h"
#include "gateway/logic/text_number.h"
#include "project/runtime_state.h"
#include "res/string_table.h"

namespace {

constexpr unsigned kNodeNamePrefixString = 487;  // "Node-"
constexpr std::size_t kIpModeOffset = 11;
constexpr std::size_t kAddressOffset = 12;  // five addresses of 4 bytes
constexpr std::size_t kLineOffset[2] = {32, 40};
constexpr std::size_t kSlotsOffset = 36;    // within a port block
constexpr std::size_t kCountOffset = 32;    // within a port block

uint32_t Decimal32(const CString& text)
{
    return static_cast<uint32_t>(LeadingNumber(text));
}

uint8_t Decimal8(const CString& text)
{
    return static_cast<uint8_t>(LeadingNumber(text));
}

CString Format(const char* format, long long value)
{
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

CString Decimal(long long value)
{
    return Format("%lld", value);
}

CString Signed32(uint32_t value)
{
    return Decimal(static_cast<int32_t>(value));
}

// The five address fields with the value an upload puts in place of 255.255.255.255.
struct AddressField {
    CString FIELDBUS::*field;
    const char* fallback;
};
constexpr AddressField kAddresses[] = {
    {&FIELDBUS::ipAddress, "192.168.0.10"}, {&FIELDBUS::subnetMask, "255.255.255.0"},
    {&FIELDBUS::gateway, "192.168.0.1"},    {&FIELDBUS::dns1, "0.0.0.0"},
    {&FIELDBUS::dns2, "0.0.0.0"},
};

const CString* ParityLabels(const ViewLabels& labels, std::size_t code)
{
    const CString* parity[] = {&labels.m_strParityNone, &labels.m_strParityOdd, &labels.m_strParityEven,
                               &labels.m_strParityMark, &labels.m_strParitySpace};
    return parity[std::min<std::size_t>(code, 4)];
}

uint8_t ParityCode(const CString& parity, const ViewLabels& labels)
{
    for (uint8_t code = 0; code < 4; ++code)
        if (parity == *ParityLabels(labels, code))
            return code;
    return 4;
}

void PutLine(uint8_t* at, const MASTERPARAM& master, const ViewLabels& labels)
{
    WriteBigEndian32(at, Decimal32(master.baud));
    at[4] = Decimal8(master.dataBits);
    at[5] = ParityCode(master.parity, labels);
    at[6] = Decimal8(master.stopBits);
}

void PutSlot(uint8_t* slot, const INSTRUCTION& cmd, const ViewLabels& labels)
{
    slot[0] = Decimal8(cmd.slaveAddress);
    slot[1] = Decimal8(cmd.functionCode);
    WriteBigEndian16(slot + 2, static_cast<uint16_t>(LeadingNumber(cmd.startAddress)));
    WriteBigEndian16(slot + 4, static_cast<uint16_t>(LeadingNumber(cmd.count)));
    WriteBigEndian16(slot + 6, static_cast<uint16_t>(LeadingNumber(cmd.mapAddress, 16)));
    slot[8] = Decimal8(cmd.mapBit);
    slot[9] = cmd.scanType == labels.m_strFastScan ? 0 : 1;
    slot[10] = cmd.swap == labels.m_strNonExchange ? 0 : cmd.swap == labels.m_strTwoByteExchange ? 1 : 2;
}

void PutPortBlock(uint8_t* block, const CONFIG& config, const ViewLabels& labels)
{
    const MASTERPARAM& m = config.master;
    WriteBigEndian32(block + 12, Decimal32(m.respTimeout));
    WriteBigEndian32(block + 16, Decimal32(m.pollDelay));
    WriteBigEndian32(block + 20, m.outputMode == labels.m_strCycle ? 1 : m.outputMode == labels.m_strForbidden ? 2 : 3);
    WriteBigEndian32(block + 28, Decimal32(m.scanRate));
    // The block has room for 48 slots whatever the record says.
    const int count = std::clamp(config.nCommands, 0, kMaxCommands);
    WriteBigEndian32(block + kCountOffset, static_cast<uint32_t>(count));
    for (int k = 0; k < count; ++k)
        PutSlot(block + kSlotsOffset + kEthernetCommandSlotSize * static_cast<std::size_t>(k),
                config.commands[static_cast<std::size_t>(k)], labels);
}

void ReadLine(const uint8_t* at, MASTERPARAM& master, const ViewLabels& labels)
{
    master.baud = Signed32(ReadBigEndian32(at));
    master.dataBits = Decimal(at[4]);
    master.parity = *ParityLabels(labels, at[5]);
    master.stopBits = Decimal(at[6]);
}

void ReadPortBlock(const uint8_t* block, CONFIG& config, const ViewLabels& labels)
{
    MASTERPARAM& m = config.master;
    config.protocol = labels.m_strModbusMaster;
    m.transMode = "RTU";
    m.respTimeout = Signed32(ReadBigEndian32(block + 12));
    m.pollDelay = Signed32(ReadBigEndian32(block + 16));
    const uint32_t mode = ReadBigEndian32(block + 20);
    m.outputMode = mode == 1 ? labels.m_strCycle : mode == 2 ? labels.m_strForbidden : labels.m_strChangeOfValue;
    m.scanRate = Signed32(ReadBigEndian32(block + 28));

    const auto count = static_cast<int>(ReadBigEndian32(block + kCountOffset));  // checked: 0..48
    config.nCommands = count;
    const CString nodePrefix = res::LoadString(kNodeNamePrefixString);
    std::vector<uint32_t> slaves;
    for (int k = 0; k < count; ++k) {
        const uint8_t* slot = block + kSlotsOffset + kEthernetCommandSlotSize * static_cast<std::size_t>(k);
        INSTRUCTION& cmd = config.commands[static_cast<std::size_t>(k)];
        cmd.slaveAddress = Decimal(slot[0]);
        const int node = FindOrAppend(slaves, slot[0]);
        cmd.nodeIndex = node;
        NODE& entry = config.nodes[static_cast<std::size_t>(node - 1)];
        entry.address = Decimal(slot[0]);
        entry.name = nodePrefix + Decimal(slot[0]);
        cmd.functionCode = Decimal(slot[1]);
        cmd.startAddress = Decimal(ReadBigEndian16(slot + 2));
        cmd.count = Decimal(ReadBigEndian16(slot + 4));
        cmd.mapAddress = Format("%llx", ReadBigEndian16(slot + 6));
        cmd.mapBit = Decimal(slot[8]);
        cmd.scanType = slot[9] == 0 ? labels.m_strFastScan : labels.m_strSlowScan;
        cmd.swap = slot[10] == 0   ? labels.m_strNonExchange
                   : slot[10] == 1 ? labels.m_strTwoByteExchange
                                   : labels.m_strFourByteExchange;
    }
    config.nNodes = static_cast<int>(slaves.size());
}

}  // namespace

int FindOrAppend(std::vector<uint32_t>& list, uint32_t value)
{
    const auto found = std::find(list.begin(), list.end(), value);
    if (found != list.end())
        return static_cast<int>(found - list.begin()) + 1;
    list.push_back(value);
    return static_cast<int>(list.size());
}

std::size_t BuildEthernetImage(std::span<uint8_t> buffer, const FIELDBUS& fieldbus, const SubnetConfigs& configs,
                               const ViewLabels& labels)
{
    if (buffer.size() < kEthernetImageSize)
        return 0;
    uint8_t* image = buffer.data();
    std::fill(image, image + kEthernetImageSize, uint8_t{0});
    WriteBigEndian32(image, kEthernetWriteCommand);
    WriteBigEndian32(image + 4, kEthernetImageLength);

    image[kIpModeOffset] = fieldbus.ipMode == labels.m_strManualAssign ? 0 : fieldbus.ipMode == "DHCP" ? 1 : 2;
    for (std::size_t i = 0; i < std::size(kAddresses); ++i) {
        const IPv4Bytes bytes = ParseDottedIPv4(fieldbus.*kAddresses[i].field).value_or(IPv4Bytes{255, 255, 255, 255});
        std::copy(bytes.begin(), bytes.end(), image + kAddressOffset + 4 * i);
    }
    for (std::size_t port = 0; port < 2; ++port) {
        PutLine(image + kLineOffset[port], configs[port].master, labels);
        PutPortBlock(image + kEthernetPortBlockOffset[port], configs[port], labels);
    }
    return kEthernetImageSize;
}

bool ApplyEthernetUpload(std::span<const uint8_t> buffer, FIELDBUS& fieldbus, SubnetConfigs& configs,
                         const ViewLabels& labels)
{
    if (buffer.size() < kEthernetImageSize)
        return false;
    const uint8_t* image = buffer.data();
    for (std::size_t offset : kEthernetPortBlockOffset)
        if (ReadBigEndian32(image + offset + kCountOffset) > static_cast<uint32_t>(kMaxCommands))
            return false;

    g_nFieldbusType = 4;
    fieldbus.protocolType = "EtherNet/IP";
    const uint8_t mode = image[kIpModeOffset];
    fieldbus.ipMode = mode == 0 ? labels.m_strManualAssign : mode == 1 ? CString("DHCP") : CString("BOOTP");
    for (std::size_t i = 0; i < std::size(kAddresses); ++i) {
        IPv4Bytes bytes;
        std::copy(image + kAddressOffset + 4 * i, image + kAddressOffset + 4 * i + 4, bytes.begin());
        const bool none = bytes == IPv4Bytes{255, 255, 255, 255};
        fieldbus.*kAddresses[i].field = none ? CString(kAddresses[i].fallback) : FormatDottedIPv4(bytes);
    }
    for (std::size_t port = 0; port < 2; ++port) {
        ReadLine(image + kLineOffset[port], configs[port].master, labels);
        ReadPortBlock(image + kEthernetPortBlockOffset[port], configs[port], labels);
    }
    return true;
}
