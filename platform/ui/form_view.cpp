#include "platform/ui/form_view.h"

#include "platform/ui/data_exchange.h"
#include "platform/ui/frame_window.h"

namespace platform::ui {

FormView::FormView(unsigned templateId) : Window(templateId) {}

void FormView::Create(FrameWindow& frame)
{
    m_frame = &frame;
    SetParent(&frame);
    CreateControls();
    Show(true);
    frame.SetActiveView(this);
}

void FormView::OnInitialUpdate() { UpdateData(false); }

void FormView::ResizeParentToFit()
{
    if (m_frame)
        m_frame->ShrinkToFitView();
}

bool FormView::UpdateData(bool saveAndValidate)
{
    DataExchange dx(*this, saveAndValidate);
    DoDataExchange(dx);
    return !dx.Failed();
}

void FormView::DoDataExchange(DataExchange&) {}

}  // namespace platform::ui
