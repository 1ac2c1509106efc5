#include "gateway/found_device.h"

#include <utility>

CEquipment::CEquipment(CString index, CString model, CString ip, CString mac, CString firmware, CString state)
    : index(std::move(index)),
      model(std::move(model)),
      ip(std::move(ip)),
      mac(std::move(mac)),
      firmware(std::move(firmware)),
      state(std::move(state))
{
}

CEquipment::~CEquipment() = default;
