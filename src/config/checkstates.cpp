/*
 * Stores and restores the on/off states of the switches that count as stored. They all go in
 * section CASES_A_COCHER of the main INI file, under each switch's registry name.
 */
#include "checkstates.h"

#include "inivalues.h"
#include "settingsstore.h"

namespace tavelorn {

namespace {
const QString section = QStringLiteral("CASES_A_COCHER");
}

bool isStoredSwitch(const QString& name, const Switch& option) {
    // A menu item registered as "chk_Bold" is stored like a check box; a menu item named
    // "viewBold" is not.
    return option.kind == SwitchKind::CheckBox ||
           name.contains(QLatin1String("chk_"), Qt::CaseInsensitive);
}

void SaveCheckStates(IniValues& values, const Switches& switches) {
    for (const auto& [name, option] : switches) {
        if (isStoredSwitch(name, option))
            values.setBool(section, name, option.checked);
    }
}

void LoadCheckStates(const SettingsStore& store, Switches& switches) {
    for (auto& [name, option] : switches) {
        if (isStoredSwitch(name, option))
            option.checked = store.ReadBool(section, name, option.checked);
    }
}

} // namespace tavelorn
