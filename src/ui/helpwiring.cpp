/*
 * Connects each "?" menu action, by name, to its HelpCommands method through the CommandRunner.
 */
#include "helpwiring.h"

#include "commandrunner.h"
#include "helpcommands.h"
#include "workspacedisplay.h"

namespace tavelorn {

void wireHelp(const CommandActions& actions, HelpCommands& help, WorkspaceDisplay& display,
              const CommandRunner& runner) {
    runner.onCommand(actions, "notes", [&help] { help.notes(); });
    runner.onCommand(actions, "introduction", [&help] { help.introduction(); });
    runner.onCommand(actions, "commandLineHelp", [&help] { help.commandLineHelp(); });
    // The example is stored first, so the configuration pages shown next already hold it.
    runner.onCommand(actions, "commandLineExample", [&help, &display] {
        help.commandLineExample();
        display.showConfigurationPages();
    });
    runner.onCommand(actions, "about", [&help] { help.about(); });
}

} // namespace tavelorn
