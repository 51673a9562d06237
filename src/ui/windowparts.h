#pragma once

#include <QString>
#include <functional>

class QMainWindow;

namespace tavelorn {

class Clipboard;
class Clock;
class CommandActions;
class Composer;
class Configuration;
class DesignatedPrinters;
class CopyCommands;
class ConfigurationPage;
class Dialogs;
class DocumentFiles;
class EditPage;
class EditingCommands;
class HelpCommands;
class MailCommands;
class PageControl;
class PreviewPage;
class PrintCommands;
class RuleCapture;
class Printers;
class Shell;
class Workspace;

/// What the window asks of the desktop.
struct DesktopPorts {
    Clipboard& clipboard;
    Dialogs& dialogs;
    Printers& printers;
    Shell& shell;
    const Clock& clock;
};

/// The window's parts, for the classes that run its sequences and wire its commands.
struct WindowParts {
    QMainWindow& window;
    Workspace& workspace;
    DesktopPorts ports;
    Configuration& configuration;
    const CommandActions& actions;
    PageControl& pages;
    PreviewPage& preview;
    EditPage& edit;
    ConfigurationPage& configurationPage;
    Composer& composer;
    EditingCommands& editing;
    PrintCommands& printing;
    DesignatedPrinters& designatedPrinters;
    RuleCapture& capture;
    HelpCommands& help;
    MailCommands& mail;
    CopyCommands& copy;
    DocumentFiles& files;

    /// Runs a command; an error ends it and is shown, and the program goes on.
    void run(const std::function<void()>& command) const;
};

} // namespace tavelorn
