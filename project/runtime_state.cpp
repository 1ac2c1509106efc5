#include "project/runtime_state.h"

int g_nFieldbusType = 0;
int g_nDeviceModel = 0;
bool g_bDataFilterMode = false;
bool g_bInterfaceVariant = false;

bool g_bModified = false;
bool g_bLoaded = false;
bool g_bUploaded = false;

int g_nCurSubnet = 0;
USERFRAME g_InsFrame;
bool g_bInsConfigOK = false;
CString g_strFrameCaption;
int g_nCmdNumberState = 0;
std::array<CString, kSubnetCount> g_strPrevProtocol;
std::array<CString, kSubnetCount> g_strPrevCommMode;

std::vector<CString> g_arrPortNames;
int g_nPortIndex = 0;
int g_nBaudIndex = 6;
int g_nParityIndex = 0;
int g_nDataBitsIndex = 0;
int g_nStopBitsIndex = 0;
bool g_bSerialConfigured = false;

bool g_bRemoteCfgAllowed = true;
bool g_bConflict = false;
int g_nCmdTotal = 0;
std::vector<int> g_pCmdFunc;

namespace {
std::vector<RuntimeReset>& Resets()
{
    static std::vector<RuntimeReset> resets;
    return resets;
}
}  // namespace

bool RegisterRuntimeReset(RuntimeReset reset)
{
    Resets().push_back(reset);
    return true;
}

void ResetRuntimeState()
{
    g_nFieldbusType = 0;
    g_nDeviceModel = 0;
    g_bDataFilterMode = false;
    g_bInterfaceVariant = false;
    g_bModified = false;
    g_bLoaded = false;
    g_bUploaded = false;
    g_nCurSubnet = 0;
    g_InsFrame = USERFRAME{};
    g_bInsConfigOK = false;
    g_strFrameCaption.clear();
    g_nCmdNumberState = 0;
    g_strPrevProtocol = {};
    g_strPrevCommMode = {};
    g_arrPortNames.clear();
    g_nPortIndex = 0;
    g_nBaudIndex = 6;
    g_nParityIndex = 0;
    g_nDataBitsIndex = 0;
    g_nStopBitsIndex = 0;
    g_bSerialConfigured = false;
    g_bRemoteCfgAllowed = true;
    g_bConflict = false;
    g_nCmdTotal = 0;
    g_pCmdFunc.clear();
    for (RuntimeReset reset : Resets())
        reset();
}
