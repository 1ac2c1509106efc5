// The copies between the view's live project and the records of a save or an open.
#pragma once

#include <memory>

#include "project/project_file.h"

// The five records of a save, made from the live records: the FIELDBUS with its
// eleven texts, each CONFIG by the element-wise constructor (the entries up to the
// counts, the rest empty).
std::unique_ptr<ProjectRecords> BuildSaveObjects(const FIELDBUS& fieldbus, const SubnetConfigs& configs);

// Copies the records of an open into the live records: every text of the blocks, the
// counts, and the entries up to the counts; entries beyond the counts and the live
// records' versions keep what they held.
void LoadFromDocument(const ProjectRecords& loaded, FIELDBUS& fieldbus, SubnetConfigs& configs);
