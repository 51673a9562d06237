#pragma once

#include "app/composer.h"
#include "app/headlessports.h"
#include "app/workspace.h"
#include "fixedclock.h"

namespace tavelorn::bench {

/// A practice's composition without a window: the rules it collected over the years, a
/// patient's particulars and the composer, as the benchmarks that compose share them.
struct Practice {
    Practice() {
        addPracticeRules(workspace);
        workspace.fields.assign(
            FieldList::splitArgument(QStringLiteral("NOM=DUPONT;PRENOM=Jeanne;DDN=01/02/1960")));
    }

    Workspace workspace;
    NoClipboard clipboard;
    HeadlessView view;
    ConsoleDialogs dialogs;
    const FixedClock clock;
    Composer composer{workspace, clipboard, view, dialogs, clock};
};

} // namespace tavelorn::bench
