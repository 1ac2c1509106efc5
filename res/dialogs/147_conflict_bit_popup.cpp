// The bit popup of the Conflict Detection dialog: a borderless window without a
// caption that holds only a grid of one row with a cell per bit (1008). It has no
// text, so one template serves both languages.
#include "res/dialog_template.h"

namespace {

const res::DialogRegistration kBitShow{{147,
                                        res::Language::English,
                                        "",
                                        0,
                                        0,
                                        81,
                                        10,
                                        "MS Shell Dlg",
                                        8,
                                        res::ds::Popup,  // no frame, no caption, no close box
                                        {
                                            {res::ControlKind::Grid, 1008, "", 0, 0, 82, 11, 0, {}},
                                        }}};

}  // namespace
