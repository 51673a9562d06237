#include "config/checkstates.h"
#include "config/inivalues.h"
#include "config/settingsstore.h"
#include "qtprinters.h"
#include "tempfolder.h"

#include <gtest/gtest.h>

namespace tavelorn {
namespace {

TEST(CheckStates, TheNamingRuleDecidesWhatIsStored) {
    Switches switches{
        {"chk_ClipBoard", {true, SwitchKind::MenuItem}},
        {"mnu_CHK_Upper", {false, SwitchKind::MenuItem}},
        {"mnu_Other", {true, SwitchKind::MenuItem}},
        {"AnyCheckBox", {false, SwitchKind::CheckBox}},
    };
    TempFolder folder;
    IniValues values;
    SaveCheckStates(values, switches);
    SettingsStore(folder.path("t.INI")).write(values);
    EXPECT_EQ(folder.read("t.INI"),
              "[CASES_A_COCHER]\r\nchk_ClipBoard=1\r\nmnu_CHK_Upper=0\r\nAnyCheckBox=0\r\n");
}

TEST(CheckStates, LoadingKeepsTheCurrentStateOfWhatIsAbsentOrUnreadable) {
    TempFolder folder;
    folder.write("t.INI", "[cases_a_cocher]\r\nCHK_A=0\r\nchk_B=1\r\nchk_C=True\r\nmnu_D=1\r\n");
    Switches switches{
        {"chk_A", {true, SwitchKind::MenuItem}}, {"chk_B", {false, SwitchKind::MenuItem}},
        {"chk_C", {true, SwitchKind::MenuItem}}, {"mnu_D", {false, SwitchKind::MenuItem}},
        {"chk_E", {true, SwitchKind::CheckBox}},
    };
    LoadCheckStates(SettingsStore(folder.path("t.INI")), switches);
    EXPECT_FALSE(switches["chk_A"].checked);
    EXPECT_TRUE(switches["chk_B"].checked);
    EXPECT_TRUE(switches["chk_C"].checked);  // "True" is not an integer
    EXPECT_FALSE(switches["mnu_D"].checked); // not a stored option
    EXPECT_TRUE(switches["chk_E"].checked);
}

} // namespace
} // namespace tavelorn
