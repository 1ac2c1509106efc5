// The live project as the gateway transfers and the conflict check read and write it:
// the view's operations that those dialogs call on the main window's active view.
#include "analysis/logic/occupancy_maps.h"
#include "project/runtime_state.h"
#include "editor/logic/config_check.h"
#include "editor/velmora_view.h"
#include "gateway/logic/ethernet_image.h"
#include "gateway/logic/request_frames.h"
#include "gateway/logic/serial_upload_apply.h"
#include "platform/ui/message_box.h"

namespace editor {

void CVelmoraView::BuildFieldbusParamFrame() { ::BuildFieldbusParamFrame(); }

void CVelmoraView::BuildSubnetFrames(int subnet) { ::BuildSubnetFrames(m_config, subnet, *this); }

void CVelmoraView::BuildCommandFrame(int subnet, int command) { ::BuildCommandFrame(m_config, subnet, command, *this); }

std::size_t CVelmoraView::BuildEthernetImage(std::span<std::uint8_t> buffer)
{
    return ::BuildEthernetImage(buffer, m_fieldbus, m_config, *this);
}

bool CVelmoraView::ApplyEthernetUpload(std::span<const std::uint8_t> image)
{
    return ::ApplyEthernetUpload(image, m_fieldbus, m_config, *this);
}

void CVelmoraView::ApplySerialUpload() { ::ApplySerialUpload(*this, m_config); }

void CVelmoraView::CollectCommandFunctions() { ::CollectCommandFunctions(m_config); }

void CVelmoraView::BuildMappingOccupancy() { ::BuildMappingOccupancy(m_config, *this); }

void CVelmoraView::UpdateMappingOccupancy(int index, int value) { ::UpdateMappingOccupancy(m_config, *this, index, value); }

bool CVelmoraView::CheckConfigComplete()
{
    const ConfigCheckResult check = ::CheckConfigComplete(m_config, m_fieldbus, *this, g_nFieldbusType);
    if (!check.complete && !check.message.empty())
        platform::ui::AfxMessageBox(check.message);
    return check.complete;
}

}  // namespace editor
