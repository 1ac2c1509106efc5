#include "tests/support/project_fixture.h"

#include "editor/logic/project_defaults.h"
#include "project/runtime_state.h"
#include "res/string_table.h"

namespace testsupport {

void ProjectFixture::SetUp()
{
    ResetRuntimeState();
    res::SetLanguage(res::Language::English);
    labels.Load();
    g_nFieldbusType = 2;
    g_nDeviceModel = 1;
    ResetConfig(labels, configs, fieldbus);
}

void ProjectFixture::TearDown()
{
    ResetRuntimeState();
}

}  // namespace testsupport
