/*
 * Binds the copy commands to their actions through the runner; switching on the automatic copy
 * mode also redraws the options, so they show the new mode at once.
 */
#include "copywiring.h"

#include "app/catalogue.h"
#include "commandrunner.h"
#include "output/copycommands.h"
#include "workspacedisplay.h"

namespace tavelorn {

void wireCopy(const CommandActions& actions, CopyCommands& copy, WorkspaceDisplay& display,
              const CommandRunner& runner) {
    runner.onCommand(actions, "DoCopy", [&copy] { copy.DoCopy(); });
    runner.onCommand(actions, "copyAll", [&copy] { copy.copyAll(); });
    runner.onCommand(actions, storedName(ProcessingOption::AutoCopyMode), [&copy, &display] {
        copy.setAutoCopyMode();
        display.showOptions();
    });
}

} // namespace tavelorn
