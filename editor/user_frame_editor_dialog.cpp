#include "editor/user_frame_editor_dialog.h"

#include <utility>

#include "platform/ui/button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/edit.h"
#include "platform/ui/static_text.h"
#include "project/runtime_state.h"
#include "res/string_table.h"

CString g_strCheckCRC;
CString g_strCheckLRC;
CString g_strCheckSum;
CString g_strPrompt;

namespace {

using namespace platform::ui;

constexpr unsigned kDialogId = 191;
constexpr int kIdPrompt = 1080;

constexpr unsigned kStrCheckCRC = 287;
constexpr unsigned kStrCheckLRC = 288;
constexpr unsigned kStrCheckSum = 289;
constexpr unsigned kStrPromptBitOffset = 290;
constexpr unsigned kStrPromptHeader = 291;
constexpr unsigned kStrPromptStartAddress = 292;
constexpr unsigned kStrPromptCount = 293;
constexpr unsigned kStrPromptConstant = 294;
constexpr unsigned kStrPromptCheck = 295;
constexpr unsigned kStrPromptEnd = 296;

// Control numbers of the request (first) and the response (second).
struct IdPair {
    int request, response;
};
constexpr IdPair kHeaderCheck{1071, 1044}, kHeader{1072, 1006}, kDataCheck{1049, 1058}, kStartAddress{1050, 1061},
    kBytesRadio{1074, 1076}, kByteCount{1052, 1063}, kBitRadio{1075, 1077}, kBitCount{1054, 1065},
    kBitOffset{1084, 1083}, kConstantCheck{1055, 1066}, kConstant{1056, 1067}, kCheckCheck{1057, 1068},
    kCheck{1073, 2007}, kEndCheck{1059, 1069}, kEnd{1060, 1070};

const bool kResetRegistered = RegisterRuntimeReset([] {
    g_strCheckCRC.clear();
    g_strCheckLRC.clear();
    g_strCheckSum.clear();
    g_strPrompt.clear();
});

bool IsChecked(const Button* button) { return button->GetCheck() == 1; }

// A field that lost the focus shows its text as its check accepts it; the text is set
// only when it changes.
void ShowChecked(Edit* edit, const std::string& shown)
{
    if (edit->Text() != shown)
        edit->SetText(shown);
}

void Correct(Edit* edit, std::string (*check)(const std::string&)) { ShowChecked(edit, check(edit->Text())); }

void CheckHexWord(Edit* edit, const char* fallback)
{
    ShowChecked(edit, NormaliseHexWord(edit->Text(), fallback));
}

void BindSide(DataExchange& dx, CInsConfig::SideControls& side, bool response)
{
    auto id = [response](const IdPair& pair) { return response ? pair.response : pair.request; };
    DDX_Control(dx, id(kHeaderCheck), side.headerCheck);
    DDX_Control(dx, id(kHeader), side.header);
    DDX_Control(dx, id(kDataCheck), side.dataCheck);
    DDX_Control(dx, id(kStartAddress), side.startAddress);
    DDX_Control(dx, id(kBytesRadio), side.bytesRadio);
    DDX_Control(dx, id(kByteCount), side.byteCount);
    DDX_Control(dx, id(kBitRadio), side.bitRadio);
    DDX_Control(dx, id(kBitCount), side.bitCount);
    DDX_Control(dx, id(kBitOffset), side.bitOffset);
    DDX_Control(dx, id(kConstantCheck), side.constantCheck);
    DDX_Control(dx, id(kConstant), side.constant);
    DDX_Control(dx, id(kCheckCheck), side.checkCheck);
    DDX_Control(dx, id(kCheck), side.check);
    DDX_Control(dx, id(kEndCheck), side.endCheck);
    DDX_Control(dx, id(kEnd), side.end);
}

// The check list of one direction, entry 0 selected.
void FillCheckList(ComboBox* combo)
{
    combo->AddString(g_strCheckCRC);
    combo->AddString(g_strCheckLRC);
    combo->AddString(g_strCheckSum);
    combo->SetCurSel(0);
}

}  // namespace

CInsConfig::CInsConfig(Window* parent) : Dialog(kDialogId, parent)
{
    (void)kResetRegistered;
    MapNotify(kHeaderCheck.request, BN_CLICKED, &CInsConfig::OnReqFrameHeaderCheck);
    MapNotify(kHeaderCheck.response, BN_CLICKED, &CInsConfig::OnRespFrameHeaderCheck);
    MapNotify(kDataCheck.request, BN_CLICKED, &CInsConfig::OnReqDataCheck);
    MapNotify(kDataCheck.response, BN_CLICKED, &CInsConfig::OnRespDataCheck);
    MapNotify(kConstantCheck.request, BN_CLICKED, &CInsConfig::OnReqConstantCheck);
    MapNotify(kConstantCheck.response, BN_CLICKED, &CInsConfig::OnRespConstantCheck);
    MapNotify(kCheckCheck.request, BN_CLICKED, &CInsConfig::OnReqCheckCheck);
    MapNotify(kCheckCheck.response, BN_CLICKED, &CInsConfig::OnRespCheckCheck);
    MapNotify(kEndCheck.request, BN_CLICKED, &CInsConfig::OnReqFrameEndCheck);
    MapNotify(kEndCheck.response, BN_CLICKED, &CInsConfig::OnRespFrameEndCheck);
    MapNotify(kBitRadio.request, BN_CLICKED, &CInsConfig::OnReqBitNumberRadio);
    MapNotify(kBitRadio.response, BN_CLICKED, &CInsConfig::OnRespBitNumberRadio);
    MapNotify(kBytesRadio.request, BN_CLICKED, &CInsConfig::OnReqBytesNumberRadio);
    MapNotify(kBytesRadio.response, BN_CLICKED, &CInsConfig::OnRespBytesNumberRadio);

    // Each field explains itself in the prompt line when it takes the focus.
    const std::pair<IdPair, void (CInsConfig::*)()> prompts[] = {
        {kHeader, &CInsConfig::OnSetFocusFrameHeader},   {kStartAddress, &CInsConfig::OnSetFocusStartAddress},
        {kByteCount, &CInsConfig::OnSetFocusCount},      {kBitCount, &CInsConfig::OnSetFocusCount},
        {kConstant, &CInsConfig::OnSetFocusConstant},    {kEnd, &CInsConfig::OnSetFocusFrameEnd},
        {kBitOffset, &CInsConfig::OnSetFocusBitOffset},
    };
    for (const auto& [ids, handler] : prompts) {
        MapNotify(ids.request, EN_SETFOCUS, handler);
        MapNotify(ids.response, EN_SETFOCUS, handler);
    }
    MapNotify(kCheck.request, CBN_SETFOCUS, &CInsConfig::OnSetFocusCheck);
    MapNotify(kCheck.response, CBN_SETFOCUS, &CInsConfig::OnSetFocusCheck);

    MapNotify(kBitCount.request, EN_KILLFOCUS, &CInsConfig::OnKillFocusReqBitNumber);
    MapNotify(kBitCount.response, EN_KILLFOCUS, &CInsConfig::OnKillFocusRespBitNumber);
    MapNotify(kByteCount.request, EN_KILLFOCUS, &CInsConfig::OnKillFocusReqBytesNumber);
    MapNotify(kByteCount.response, EN_KILLFOCUS, &CInsConfig::OnKillFocusRespBytesNumber);
    MapNotify(kStartAddress.request, EN_KILLFOCUS, &CInsConfig::OnKillFocusReqStartAddress);
    MapNotify(kStartAddress.response, EN_KILLFOCUS, &CInsConfig::OnKillFocusRespStartAddress);
    MapNotify(kHeader.request, EN_KILLFOCUS, &CInsConfig::OnKillFocusReqFrameHeader);
    MapNotify(kHeader.response, EN_KILLFOCUS, &CInsConfig::OnKillFocusRespFrameHeader);
    MapNotify(kConstant.request, EN_KILLFOCUS, &CInsConfig::OnKillFocusReqConstant);
    MapNotify(kConstant.response, EN_KILLFOCUS, &CInsConfig::OnKillFocusRespConstant);
    MapNotify(kEnd.request, EN_KILLFOCUS, &CInsConfig::OnKillFocusReqFrameEnd);
    MapNotify(kEnd.response, EN_KILLFOCUS, &CInsConfig::OnKillFocusRespFrameEnd);
    MapNotify(kBitOffset.request, EN_KILLFOCUS, &CInsConfig::OnKillFocusReqBitOffset);
    MapNotify(kBitOffset.response, EN_KILLFOCUS, &CInsConfig::OnKillFocusRespBitOffset);
}

CInsConfig::~CInsConfig() = default;

void CInsConfig::DoDataExchange(DataExchange& dx)
{
    Dialog::DoDataExchange(dx);
    BindSide(dx, m_request, false);
    BindSide(dx, m_response, true);
    DDX_Control(dx, kIdPrompt, m_prompt);
}

bool CInsConfig::OnInitDialog()
{
    Dialog::OnInitDialog();
    g_strCheckCRC = res::LoadString(kStrCheckCRC);
    g_strCheckLRC = res::LoadString(kStrCheckLRC);
    g_strCheckSum = res::LoadString(kStrCheckSum);
    FillCheckList(m_request.check);
    ShowSide(m_request, ReadFrameSide(g_InsFrame, FrameDirection::Request));
    FillCheckList(m_response.check);
    ShowSide(m_response, ReadFrameSide(g_InsFrame, FrameDirection::Response));

    g_strPrompt.clear();
    m_prompt->SetText(g_strPrompt);
    SetCaption(g_strFrameCaption);
    g_bInsConfigOK = false;
    return true;
}

void CInsConfig::ShowSide(SideControls& side, const FrameSide& values)
{
    side.headerCheck->SetCheck(values.headerOn ? 1 : 0);
    side.header->Enable(values.headerOn);
    side.header->SetText(values.header);

    side.dataCheck->SetCheck(values.dataOn ? 1 : 0);
    side.startAddress->SetText(values.startAddress);
    side.bytesRadio->SetCheck(values.bytesMode ? 1 : 0);
    side.bitRadio->SetCheck(values.bytesMode ? 0 : 1);
    side.byteCount->SetText(values.byteCount);
    side.bitCount->SetText(values.bitCount);
    side.bitOffset->SetText(values.bitOffset);
    EnableData(side);

    side.constantCheck->SetCheck(values.constantOn ? 1 : 0);
    side.constant->Enable(values.constantOn);
    side.constant->SetText(values.constant);

    // Off: entry 0 stays selected. An unknown check type selects nothing.
    side.checkCheck->SetCheck(values.checkOn ? 1 : 0);
    side.check->Enable(values.checkOn);
    if (values.checkOn)
        side.check->SetCurSel(values.checkIndex);

    side.endCheck->SetCheck(values.endOn ? 1 : 0);
    side.end->Enable(values.endOn);
    side.end->SetText(values.end);
}

FrameSide CInsConfig::ReadSide(const SideControls& side) const
{
    FrameSide values;
    values.headerOn = IsChecked(side.headerCheck);
    values.header = side.header->Text();
    values.dataOn = IsChecked(side.dataCheck);
    values.startAddress = side.startAddress->Text();
    values.bytesMode = IsChecked(side.bytesRadio);
    values.byteCount = side.byteCount->Text();
    values.bitCount = side.bitCount->Text();
    values.bitOffset = side.bitOffset->Text();
    values.constantOn = IsChecked(side.constantCheck);
    values.constant = side.constant->Text();
    values.checkOn = IsChecked(side.checkCheck);
    values.checkIndex = side.check->GetCurSel();
    values.endOn = IsChecked(side.endCheck);
    values.end = side.end->Text();
    return values;
}

void CInsConfig::EnableData(SideControls& side)
{
    const bool on = IsChecked(side.dataCheck);
    side.startAddress->Enable(on);
    side.bytesRadio->Enable(on);
    side.bitRadio->Enable(on);
    if (on) {
        EnableCounts(side, IsChecked(side.bytesRadio));
    } else {
        side.byteCount->Enable(false);
        side.bitCount->Enable(false);
        side.bitOffset->Enable(false);
    }
}

void CInsConfig::EnableCounts(SideControls& side, bool bytesMode)
{
    side.byteCount->Enable(bytesMode);
    side.bitCount->Enable(!bytesMode);
    side.bitOffset->Enable(!bytesMode);
}

void CInsConfig::ShowPrompt(unsigned stringId)
{
    g_strPrompt = res::LoadString(stringId);
    m_prompt->SetText(g_strPrompt);
}

void CInsConfig::OnOK()
{
    WriteFrameSide(g_InsFrame, FrameDirection::Request, ReadSide(m_request));
    WriteFrameSide(g_InsFrame, FrameDirection::Response, ReadSide(m_response));
    FinishUserFrame(g_InsFrame, g_nCurSubnet);
    g_bInsConfigOK = true;
    Dialog::OnOK();
}

// --- Section boxes and radios ------------------------------------------------------

void CInsConfig::OnReqFrameHeaderCheck() { m_request.header->Enable(IsChecked(m_request.headerCheck)); }
void CInsConfig::OnRespFrameHeaderCheck() { m_response.header->Enable(IsChecked(m_response.headerCheck)); }
void CInsConfig::OnReqDataCheck() { EnableData(m_request); }
void CInsConfig::OnRespDataCheck() { EnableData(m_response); }
void CInsConfig::OnReqConstantCheck() { m_request.constant->Enable(IsChecked(m_request.constantCheck)); }
void CInsConfig::OnRespConstantCheck() { m_response.constant->Enable(IsChecked(m_response.constantCheck)); }
void CInsConfig::OnReqCheckCheck() { m_request.check->Enable(IsChecked(m_request.checkCheck)); }
void CInsConfig::OnRespCheckCheck() { m_response.check->Enable(IsChecked(m_response.checkCheck)); }
void CInsConfig::OnReqFrameEndCheck() { m_request.end->Enable(IsChecked(m_request.endCheck)); }
void CInsConfig::OnRespFrameEndCheck() { m_response.end->Enable(IsChecked(m_response.endCheck)); }
void CInsConfig::OnReqBitNumberRadio() { EnableCounts(m_request, !IsChecked(m_request.bitRadio)); }
void CInsConfig::OnRespBitNumberRadio() { EnableCounts(m_response, !IsChecked(m_response.bitRadio)); }
void CInsConfig::OnReqBytesNumberRadio() { EnableCounts(m_request, IsChecked(m_request.bytesRadio)); }
void CInsConfig::OnRespBytesNumberRadio() { EnableCounts(m_response, IsChecked(m_response.bytesRadio)); }

// --- Prompts -----------------------------------------------------------------------

void CInsConfig::OnSetFocusFrameHeader() { ShowPrompt(kStrPromptHeader); }
void CInsConfig::OnSetFocusStartAddress() { ShowPrompt(kStrPromptStartAddress); }
void CInsConfig::OnSetFocusCount() { ShowPrompt(kStrPromptCount); }
void CInsConfig::OnSetFocusConstant() { ShowPrompt(kStrPromptConstant); }
void CInsConfig::OnSetFocusCheck() { ShowPrompt(kStrPromptCheck); }
void CInsConfig::OnSetFocusFrameEnd() { ShowPrompt(kStrPromptEnd); }
void CInsConfig::OnSetFocusBitOffset() { ShowPrompt(kStrPromptBitOffset); }

// --- Checks of a field that loses the focus ------------------------------------------

void CInsConfig::OnKillFocusReqBitNumber() { CheckHexWord(m_request.bitCount, kDefaultBitCount); }
void CInsConfig::OnKillFocusRespBitNumber() { CheckHexWord(m_response.bitCount, kDefaultBitCount); }
void CInsConfig::OnKillFocusReqBytesNumber() { CheckHexWord(m_request.byteCount, kDefaultByteCount); }
void CInsConfig::OnKillFocusRespBytesNumber() { CheckHexWord(m_response.byteCount, kDefaultByteCount); }
void CInsConfig::OnKillFocusReqStartAddress() { CheckHexWord(m_request.startAddress, kDefaultStartAddress); }
void CInsConfig::OnKillFocusRespStartAddress() { CheckHexWord(m_response.startAddress, kDefaultStartAddress); }
void CInsConfig::OnKillFocusReqFrameHeader() { Correct(m_request.header, NormaliseFrameBytes); }
void CInsConfig::OnKillFocusRespFrameHeader() { Correct(m_response.header, NormaliseFrameBytes); }
void CInsConfig::OnKillFocusReqConstant() { Correct(m_request.constant, NormaliseFrameBytes); }
void CInsConfig::OnKillFocusRespConstant() { Correct(m_response.constant, NormaliseFrameBytes); }
void CInsConfig::OnKillFocusReqFrameEnd() { Correct(m_request.end, NormaliseFrameEnd); }
void CInsConfig::OnKillFocusRespFrameEnd() { Correct(m_response.end, NormaliseFrameEnd); }
void CInsConfig::OnKillFocusReqBitOffset() { Correct(m_request.bitOffset, NormaliseBitOffset); }
void CInsConfig::OnKillFocusRespBitOffset() { Correct(m_response.bitOffset, NormaliseBitOffset); }
