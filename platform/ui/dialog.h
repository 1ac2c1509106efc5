// A dialog built from its template. DoModal runs it through the host and returns its
// end code (IDOK, IDCANCEL or any EndDialog value). Enter presses the default button
// (IDOK when there is none) without moving the focus; Escape and the close box send
// IDCANCEL; an unmapped IDOK runs OnOK, IDCANCEL OnCancel.
#pragma once

#include "platform/ui/window.h"

namespace platform::ui {

class DataExchange;

class Dialog : public Window {
public:
    explicit Dialog(unsigned templateId, Window* parent = nullptr);
    ~Dialog() override;

    // Creates the controls (anew when the dialog ran before), takes the focus (the
    // focused control's kill-focus runs first), runs OnInitDialog, hands the dialog
    // to the host until it ends, gives the focus back and returns the end code. The
    // controls stay until the dialog runs again or is destroyed.
    virtual int DoModal();
    void EndDialog(int result);
    bool IsEnded() const { return m_ended; }
    int Result() const { return m_result; }
    bool IsModal() const { return m_modal; }

    // Modeless: creates the controls, runs OnInitDialog and shows the dialog.
    bool Create();
    void DestroyWindow();

    // Dialog data exchange: saveAndValidate true reads the controls into the
    // members, false writes the members into the controls. False when a value was
    // refused.
    bool UpdateData(bool saveAndValidate = true);

    // The button Enter presses: the focused push button, else the template's
    // default button, else IDOK.
    int GetDefID() const;
    void SetDefID(int id);

    // The control a modal dialog starts with: the first visible, enabled tab stop.
    Control* FirstTabStop() const;

protected:
    // The platform's dialog initialisation is done (controls exist, data exchange
    // has written the members into them); returns true to let the platform give the
    // focus to the first tab stop, false when the dialog has placed the focus itself.
    virtual bool OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    virtual void DoDataExchange(DataExchange& dx);

    bool OnEnterKey() override;
    bool OnEscapeKey() override;
    void OnCloseBox() override;

private:
    void InitDialog();

    bool m_ended = false;
    bool m_modal = false;
    bool m_ranModal = false;
    int m_result = 0;
    int m_defId = 0;  // 0: from the template
};

}  // namespace platform::ui
