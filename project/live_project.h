// LiveProject: the project being edited, as the windows outside the editor see it.
// It holds the records (the four serial subnets and the fieldbus side) and the
// vocabulary they are worded in; the main view implements the two steps that also
// touch its tree. The shell hands it to the transfer dialogs and the conflict check,
// which build their frames, images and occupancy maps from it with the logic of
// their own subsystem.
#pragma once

#include "project/project_records.h"
#include "project/view_labels.h"

class LiveProject : public ViewLabels {
public:
    virtual ~LiveProject() = default;

    SubnetConfigs m_config;  // serial subnets 0..3, also when the model has fewer
    FIELDBUS m_fieldbus;

    // Writes the defaults of a new project into the records (an upload starts from
    // them before it applies what the gateway sent).
    virtual void ResetConfig() = 0;
    // Shows records that replaced the project (an opened file, an upload): the tree
    // anew, with nothing selected; the grid shows no page, the editing commands wait
    // for a selection and a node copied before cannot be pasted; each subnet's
    // protocol and communication mode become the ones a later change of them is
    // compared with.
    virtual void ShowReplacedProject() = 0;

protected:
    LiveProject() = default;
    LiveProject(const LiveProject&) = default;
    LiveProject& operator=(const LiveProject&) = default;
};
