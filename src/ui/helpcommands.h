#pragma once

#include "app/configuration.h"

#include <QString>

namespace tavelorn {

class Clipboard;
class Clock;
class Dialogs;
class Shell;
class Workspace;

/// The "?" menu: the practice's notes, the help pages, the records program's command line
/// and the about box.
class HelpCommands {
public:
    /// `programFile` is the running program's file; `helpFolder` the folder of the help
    /// pages installed with it.
    HelpCommands(Workspace& workspace, const Configuration& configuration, Shell& shell,
                 Clipboard& clipboard, Dialogs& dialogs, const Clock& clock, QString programFile,
                 QString helpFolder);

    /// Opens the notes file in the desktop's text editor, creating it empty when missing.
    void notes();
    void introduction();
    void commandLineHelp();
    /// Puts the example command line in `Edit_CMD` and on the clipboard, and shows it.
    void commandLineExample();
    void about();

    /// The argument the records program passes, each value one of its merge placeholders.
    static QString exampleCommandLine();

private:
    /// Opens the address a setting gives a help page, by default the page installed with the
    /// program; nothing when there is neither.
    void openHelpPage(HelpPage page, const QString& installedPage);

    Workspace& workspace_;
    const Configuration& configuration_;
    const FileLocations& locations_;
    Shell& shell_;
    Clipboard& clipboard_;
    Dialogs& dialogs_;
    const Clock& clock_;
    QString programFile_;
    QString helpFolder_;
};

/// Where the help pages installed with the program are: beside it in a build, under the
/// install prefix's share folder once installed; empty when neither holds them.
QString installedHelpFolder(const QString& programFolder);

} // namespace tavelorn
