// The automation switch of the real program: what each value of VELMORA_AUTOMATION asks.
#include <gtest/gtest.h>

#include "platform/qt/automation.h"

namespace {

using velmora::qt::Automation;

TEST(AutomationTest, ValuesGiveModeAndKeys)
{
    struct Case {
        const char* value;
        Automation::Mode mode;
        QStringList keys;
    };
    for (const Case& c : {
             Case{"", Automation::Mode::Off, {}},
             Case{"measure", Automation::Mode::Measure, {}},
             Case{"accept", Automation::Mode::Keys, {QStringLiteral("return")}},
             Case{"cancel", Automation::Mode::Keys, {QStringLiteral("escape")}},
             Case{"Down, Return", Automation::Mode::Keys, {QStringLiteral("down"), QStringLiteral("return")}},
             Case{"Tab,x,7", Automation::Mode::Keys, {QStringLiteral("tab"), QStringLiteral("x"), QStringLiteral("7")}},
             // Anything unknown switches the hooks off altogether.
             Case{"accept,rm -rf", Automation::Mode::Off, {}},
             Case{"F13", Automation::Mode::Off, {}},
         }) {
        Automation a = Automation::Parse(QString::fromUtf8(c.value));
        EXPECT_EQ(a.GetMode(), c.mode) << c.value;
        EXPECT_EQ(a.Keys(), c.keys) << c.value;
    }
}

}  // namespace
