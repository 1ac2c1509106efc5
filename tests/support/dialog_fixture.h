// The common frame of a test that runs one modal dialog `D` (template `kTemplate`)
// through the scripted host: a clean run-time state and English texts before and after,
// and every expected dialog used by the end.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "platform/ui/dialog.h"
#include "project/runtime_state.h"
#include "res/string_table.h"
#include "tests/support/scripted_host.h"

namespace testsupport {

template <class D, unsigned kTemplate>
class DialogFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetRuntimeState();
        res::SetLanguage(res::Language::English);
    }
    void TearDown() override
    {
        host.VerifyAllUsed();
        ResetRuntimeState();
        res::SetLanguage(res::Language::English);
    }
    // Runs the dialog; `drive` looks at it and ends it.
    int Run(const std::function<void(platform::ui::Dialog&)>& drive)
    {
        host.ExpectDialog(kTemplate).Then(drive);
        D dialog;
        return dialog.DoModal();
    }

    ScriptedHost host;
};

}  // namespace testsupport
