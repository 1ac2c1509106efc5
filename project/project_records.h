// The project model: one FIELDBUS record for the fieldbus side and four CONFIG
// records, one per serial subnet. Every value is held as the text the grid shows.
#pragma once

#include <array>
#include <cstdint>
#include <string>

using CString = std::string;  // UTF-8 text

constexpr int kMaxNodes = 48;
constexpr int kMaxCommands = 48;
constexpr int kSubnetCount = 4;
constexpr int kUserFrameSize = 63;
constexpr uint32_t kConfigRecordVersion = 100;

// The 63-byte block of a user-defined request and response frame.
struct USERFRAME {
    std::array<uint8_t, kUserFrameSize> bytes{};

    uint8_t& operator[](std::size_t i) { return bytes[i]; }
    uint8_t operator[](std::size_t i) const { return bytes[i]; }
    bool operator==(const USERFRAME&) const = default;
};

struct MASTERPARAM {
    CString baud, dataBits, parity, stopBits, transMode, respTimeout, pollDelay, outputMode, pulseTime,
        scanRate;
    bool operator==(const MASTERPARAM&) const = default;
};

struct SLAVEPARAM {
    CString baud, dataBits, parity, stopBits, address, transMode;
    bool operator==(const SLAVEPARAM&) const = default;
};

struct DEFINEPARAM {
    CString baud, dataBits, parity, stopBits;
    bool operator==(const DEFINEPARAM&) const = default;
};

struct GENERALPARAM {
    CString baud, dataBits, parity, stopBits, transMode, respTimeout, pollDelay, outputMode, pulseTime,
        scanRate, controlMode, charTimeout, frameLength, autoTransmit, autoTransmitCycle, useCrc, interface,
        debugInterface, profibusValidLength, commMode, frameBreakTime, checkMode;
    bool operator==(const GENERALPARAM&) const = default;
};

struct NODE {
    CString address;  // decimal slave address, "-1" while not set
    CString name;     // tree label
    bool operator==(const NODE&) const = default;
};

struct INSTRUCTION {
    CString slaveAddress, functionCode, startAddress, count, mapAddress, mapBit, byteCount, swap, checkType,
        scanType;
    int nodeIndex = 0;  // 1-based number of the owning node
    USERFRAME frame;
    bool operator==(const INSTRUCTION&) const = default;
};

// One serial subnet.
struct CONFIG {
    CString protocol;
    MASTERPARAM master;
    SLAVEPARAM slave;
    DEFINEPARAM define;
    GENERALPARAM general;
    int nNodes = 0;
    int nCommands = 0;
    uint32_t nVersion = 0;
    std::array<NODE, kMaxNodes> nodes;
    std::array<INSTRUCTION, kMaxCommands> commands;

    CONFIG() = default;
    // Element-wise constructor used when a project is saved: copies the first nNodes
    // nodes and the first nCommands commands; the other entries stay empty.
    CONFIG(CString protocol, MASTERPARAM master, SLAVEPARAM slave, DEFINEPARAM define, GENERALPARAM general,
           int nNodes, int nCommands, const NODE* nodes, const INSTRUCTION* commands);
    virtual ~CONFIG() = default;
    CONFIG(const CONFIG&) = default;
    CONFIG& operator=(const CONFIG&) = default;
    bool operator==(const CONFIG&) const = default;
};

// The fieldbus side.
struct FIELDBUS {
    CString protocolType, deviceNetAddress, deviceNetBaud, inputBytes, outputBytes, ipMode, ipAddress,
        subnetMask, gateway, dns1, dns2;

    FIELDBUS() = default;
    FIELDBUS(CString protocolType, CString deviceNetAddress, CString deviceNetBaud, CString inputBytes,
             CString outputBytes, CString ipMode, CString ipAddress, CString subnetMask, CString gateway,
             CString dns1, CString dns2);
    virtual ~FIELDBUS() = default;
    FIELDBUS(const FIELDBUS&) = default;
    FIELDBUS& operator=(const FIELDBUS&) = default;
    bool operator==(const FIELDBUS&) const = default;
};

// The view's four subnets, 0..3, also when the model has fewer.
using SubnetConfigs = std::array<CONFIG, kSubnetCount>;
