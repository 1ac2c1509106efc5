#include "project/project_records.h"

#include <algorithm>
#include <utility>

CONFIG::CONFIG(CString protocol_, MASTERPARAM master_, SLAVEPARAM slave_, DEFINEPARAM define_,
               GENERALPARAM general_, int nNodes_, int nCommands_, const NODE* nodes_,
               const INSTRUCTION* commands_)
    : protocol(std::move(protocol_)),
      master(std::move(master_)),
      slave(std::move(slave_)),
      define(std::move(define_)),
      general(std::move(general_)),
      nNodes(nNodes_),
      nCommands(nCommands_)
{
    // The counts may come from anywhere: copy no more than the tables hold.
    const int nodeCopies = std::clamp(nNodes_, 0, kMaxNodes);
    const int commandCopies = std::clamp(nCommands_, 0, kMaxCommands);
    for (int i = 0; i < nodeCopies && nodes_; ++i)
        nodes[i] = nodes_[i];
    for (int i = 0; i < commandCopies && commands_; ++i)
        commands[i] = commands_[i];
}

FIELDBUS::FIELDBUS(CString protocolType_, CString deviceNetAddress_, CString deviceNetBaud_, CString inputBytes_,
                   CString outputBytes_, CString ipMode_, CString ipAddress_, CString subnetMask_,
                   CString gateway_, CString dns1_, CString dns2_)
    : protocolType(std::move(protocolType_)),
      deviceNetAddress(std::move(deviceNetAddress_)),
      deviceNetBaud(std::move(deviceNetBaud_)),
      inputBytes(std::move(inputBytes_)),
      outputBytes(std::move(outputBytes_)),
      ipMode(std::move(ipMode_)),
      ipAddress(std::move(ipAddress_)),
      subnetMask(std::move(subnetMask_)),
      gateway(std::move(gateway_)),
      dns1(std::move(dns1_)),
      dns2(std::move(dns2_))
{
}
