// The configuration image of the EtherNet/IP gateway: 1272 bytes with their own 8-byte
// packet head (command 6, length 1264), the IP settings, the line settings of the two
// serial ports and, per port, its polling parameters and up to 48 Modbus commands.
// Port 1 is subnet 0, port 2 subnet 1. All numbers are big-endian.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "project/project_records.h"
#include "project/view_labels.h"

constexpr std::size_t kEthernetImageSize = 1272;
constexpr std::size_t kEthernetImageLength = 1264;  // what follows the head
constexpr uint32_t kEthernetWriteCommand = 6;
constexpr std::size_t kEthernetPortBlockSize = 612;
constexpr std::size_t kEthernetPortBlockOffset[2] = {48, 660};
constexpr std::size_t kEthernetCommandSlotSize = 12;

// Writes the image of the project into the first 1272 bytes of `buffer` and returns
// 1272, or 0 (writing nothing) when the buffer is smaller. Reserved bytes and the slots
// past a port's command count are 0; at most 48 commands per port are written.
std::size_t BuildEthernetImage(std::span<uint8_t> buffer, const FIELDBUS& fieldbus, const SubnetConfigs& configs,
                               const ViewLabels& labels);

// Reads an image received by the Ethernet upload into the project: the gateway family
// becomes 4 (EtherNet/IP), then the fieldbus record and subnets 0 and 1 (their
// Modbus-master block, nodes and commands) take the image's values. The whole image is
// checked first (its size, a command count of at most 48 per port); a faulty image
// changes nothing, the family included, and gives false.
bool ApplyEthernetUpload(std::span<const uint8_t> image, FIELDBUS& fieldbus, SubnetConfigs& configs,
                         const ViewLabels& labels);

// 1-based position of `value` in `list`; a value not yet there is appended first.
int FindOrAppend(std::vector<uint32_t>& list, uint32_t value);
