// One gateway found by the device search: the texts of its row in the search list.
#pragma once

#include "project/project_records.h"

class CEquipment {
public:
    CEquipment(CString index, CString model, CString ip, CString mac, CString firmware, CString state);
    virtual ~CEquipment();

    CString index;     // the row's serial number
    CString model;
    CString ip;
    CString mac;
    CString firmware;
    CString state;
};
