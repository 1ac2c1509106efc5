// Process-wide state shared by windows and dialogs that never see one another.
// Everything here is touched on the user-interface thread only.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "project/project_records.h"

// Gateway family, model and the two mode flags.
extern int g_nFieldbusType;      // 0 DeviceNet, 1 Profibus, 2 Modbus-only, 3 RB-275, 4 EtherNet/IP
extern int g_nDeviceModel;       // 1 KT-712, 2 KT-713, 0 before the model choice
extern bool g_bDataFilterMode;   // "Data Filter" choices in place of "Byte Swap"
extern bool g_bInterfaceVariant; // communicate/debug interface per subnet

// Document cycle.
extern bool g_bModified;
extern bool g_bLoaded;
extern bool g_bUploaded;

// Tree selection and the frame editor.
extern int g_nCurSubnet;
extern USERFRAME g_InsFrame;
extern bool g_bInsConfigOK;
extern CString g_strFrameCaption;
extern int g_nCmdNumberState;
extern std::array<CString, kSubnetCount> g_strPrevProtocol;
extern std::array<CString, kSubnetCount> g_strPrevCommMode;

// Serial settings, one set for the whole run.
extern std::vector<CString> g_arrPortNames;
extern int g_nPortIndex;
extern int g_nBaudIndex;      // 0 300, 1 600, 2 1200, 3 2400, 4 4800, 5 9600, 6 19200, 7 115200
extern int g_nParityIndex;    // 0 none, 1 odd, 2 even, 3 mark, 4 space
extern int g_nDataBitsIndex;  // 0 8, 1 7, 2 6, 3 5
extern int g_nStopBitsIndex;  // 0 one, other two
extern bool g_bSerialConfigured;

// Gateway state and the conflict check.
extern bool g_bRemoteCfgAllowed;
extern bool g_bConflict;
extern int g_nCmdTotal;
extern std::vector<int> g_pCmdFunc;  // empty while there is none

// Puts every variable above back to its value before start-up. Each area that keeps
// process-wide state of its own registers a reset of it here, so tests can start clean.
void ResetRuntimeState();
using RuntimeReset = void (*)();
bool RegisterRuntimeReset(RuntimeReset reset);
