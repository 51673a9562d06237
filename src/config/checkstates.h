#pragma once

#include "registry.h"

namespace tavelorn {

class IniValues;
class SettingsStore;

/// Where an option is shown: its kind decides, with its name, whether its state is stored.
enum class SwitchKind { MenuItem, CheckBox };

/// An option of the window that is on or off.
struct Switch {
    bool checked = false;
    SwitchKind kind = SwitchKind::MenuItem;

    bool operator==(const Switch&) const = default;
};

using Switches = Registry<Switch>;

/// Every check box, and every menu item whose name holds "chk_" in any letter case.
bool isStoredSwitch(const QString& name, const Switch& option);

/// Sets each stored option's state in section CASES_A_COCHER of the main INI file.
void SaveCheckStates(IniValues& values, const Switches& switches);

/// Reads each stored option's state back, its current state being the default.
void LoadCheckStates(const SettingsStore& store, Switches& switches);

} // namespace tavelorn
