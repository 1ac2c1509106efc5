// A view made of a dialog template's controls, shown inside the main window. It is
// the first command target of the main window's routing.
#pragma once

#include "platform/ui/window.h"

namespace platform::ui {

class DataExchange;
class FrameWindow;

class FormView : public Window {
public:
    explicit FormView(unsigned templateId);

    // Creates the controls inside `frame`; the frame routes commands here first.
    void Create(FrameWindow& frame);
    FrameWindow* GetParentFrame() const { return m_frame; }

    // The platform's step after a document was made new or opened.
    virtual void OnInitialUpdate();
    // Shrinks the main window around this view (FrameWindow::ShrinkToFitView).
    void ResizeParentToFit();
    bool UpdateData(bool saveAndValidate = true);

protected:
    virtual void DoDataExchange(DataExchange& dx);

private:
    FrameWindow* m_frame = nullptr;
};

}  // namespace platform::ui
