// The frame editor of a user-defined command (template 191). It edits the block in
// g_InsFrame: the caller fills g_InsFrame, g_strFrameCaption (the caption) and
// g_nCurSubnet, runs the dialog modally, and takes g_InsFrame back when
// g_bInsConfigOK is set. Fields are checked and corrected when they lose the focus;
// OK writes the block with its checksum; Cancel leaves it alone.
#pragma once

#include "editor/logic/user_frame.h"
#include "platform/ui/dialog.h"
#include "project/project_records.h"

namespace platform::ui {
class Button;
class ComboBox;
class Edit;
class StaticText;
}  // namespace platform::ui

// The check list's entries (strings 287..289, loaded each time the editor opens) and
// the prompt last shown.
extern CString g_strCheckCRC;
extern CString g_strCheckLRC;
extern CString g_strCheckSum;
extern CString g_strPrompt;

class CInsConfig : public platform::ui::Dialog {
public:
    explicit CInsConfig(platform::ui::Window* parent = nullptr);
    ~CInsConfig() override;

    // The controls of one direction.
    struct SideControls {
        platform::ui::Button* headerCheck = nullptr;
        platform::ui::Edit* header = nullptr;
        platform::ui::Button* dataCheck = nullptr;
        platform::ui::Edit* startAddress = nullptr;
        platform::ui::Button* bytesRadio = nullptr;
        platform::ui::Edit* byteCount = nullptr;
        platform::ui::Button* bitRadio = nullptr;
        platform::ui::Edit* bitCount = nullptr;
        platform::ui::Edit* bitOffset = nullptr;
        platform::ui::Button* constantCheck = nullptr;
        platform::ui::Edit* constant = nullptr;
        platform::ui::Button* checkCheck = nullptr;
        platform::ui::ComboBox* check = nullptr;
        platform::ui::Button* endCheck = nullptr;
        platform::ui::Edit* end = nullptr;
    };

    SideControls m_request;
    SideControls m_response;
    platform::ui::StaticText* m_prompt = nullptr;  // 1080

protected:
    void DoDataExchange(platform::ui::DataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;

    void OnReqFrameHeaderCheck();
    void OnRespFrameHeaderCheck();
    void OnReqDataCheck();
    void OnRespDataCheck();
    void OnReqConstantCheck();
    void OnRespConstantCheck();
    void OnReqCheckCheck();
    void OnRespCheckCheck();
    void OnReqFrameEndCheck();
    void OnRespFrameEndCheck();
    void OnReqBitNumberRadio();
    void OnRespBitNumberRadio();
    void OnReqBytesNumberRadio();
    void OnRespBytesNumberRadio();

    void OnSetFocusFrameHeader();
    void OnSetFocusStartAddress();
    void OnSetFocusCount();
    void OnSetFocusConstant();
    void OnSetFocusCheck();
    void OnSetFocusFrameEnd();
    void OnSetFocusBitOffset();

    void OnKillFocusReqBitNumber();
    void OnKillFocusRespBitNumber();
    void OnKillFocusReqBytesNumber();
    void OnKillFocusRespBytesNumber();
    void OnKillFocusReqStartAddress();
    void OnKillFocusRespStartAddress();
    void OnKillFocusReqFrameHeader();
    void OnKillFocusRespFrameHeader();
    void OnKillFocusReqConstant();
    void OnKillFocusRespConstant();
    void OnKillFocusReqFrameEnd();
    void OnKillFocusRespFrameEnd();
    void OnKillFocusReqBitOffset();
    void OnKillFocusRespBitOffset();

private:
    void ShowSide(SideControls& side, const FrameSide& values);
    FrameSide ReadSide(const SideControls& side) const;
    // The data section's six controls after its box or a radio changed.
    void EnableData(SideControls& side);
    void EnableCounts(SideControls& side, bool bytesMode);
    void ShowPrompt(unsigned stringId);
};
