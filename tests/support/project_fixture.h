// The common start of a test that works on a project: a clean run-time state, the
// English labels, and the records of a new project of family 2 (model KT-712). The
// run-time state is put back after the test.
#pragma once

#include <gtest/gtest.h>

#include "project/project_records.h"
#include "project/view_labels.h"

namespace testsupport {

class ProjectFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    ViewLabels labels;
    SubnetConfigs configs;
    FIELDBUS fieldbus;
};

}  // namespace testsupport
