#pragma once

#include "actions.h"
#include "app/composer.h"
#include "app/configuration.h"
#include "changecommands.h"
#include "commandrunner.h"
#include "editingcommands.h"
#include "helpcommands.h"
#include "keylookup.h"
#include "messagedrop.h"
#include "output/copycommands.h"
#include "output/designatedprinters.h"
#include "output/documentfiles.h"
#include "output/mailcommands.h"
#include "output/printcommands.h"
#include "rulecapture.h"
#include "windowmenus.h"
#include "windowview.h"

#include <QMainWindow>
#include <QTimer>
#include <memory>

class QLabel;

namespace tavelorn {

class ChangesPage;
class Clipboard;
class Clock;
class ConfigurationPage;
class Dialogs;
class EditPage;
class PageControl;
class PreviewPage;
class Printers;
class Shell;
class ViewOptions;
class WindowLifecycle;
class WorkspaceDisplay;

/// What the window asks of the desktop.
struct DesktopPorts {
    Clipboard& clipboard;
    Dialogs& dialogs;
    Printers& printers;
    Shell& shell;
    const Clock& clock;
};

/// The main window: shows the Workspace on its three pages and routes the user's commands to
/// the objects that run them.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    /// Loads the configuration from `locations`; `argument` is the command line's, used when
    /// the window is first shown.
    MainWindow(Workspace& workspace, FileLocations locations, DesktopPorts ports, QString argument,
               QWidget* parent = nullptr);
    ~MainWindow() override;

    const CommandActions& commands() const { return actions_; }
    PreviewPage& previewPage() const { return *previewPage_; }
    EditPage& editPage() const { return *editPage_; }
    /// Built first if it was not yet.
    ConfigurationPage& configurationPage() const;
    PageControl& pages() const { return *PageControl1_; }
    ChangesPage& changesPage() const { return *changesPage_; }
    QLabel* statusPanel(int index) const;
    /// The status bar's panel counting what the last composition took out or replaced.
    static constexpr int changeCountPanel = 8;
    /// The work of the one-second timer, also for tests.
    void tick();

    static constexpr int timerInterval = 1000;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildPages();
    void buildStatusBar();
    /// Routes every command and control to the object that does the work.
    void wireCommands();
    /// Once first shown: view options, the clipboard read and the command line, in that order.
    void start();
    /// The system's printers in the list, once: after the window is first drawn, or before the
    /// user's first key or click, a print or a tick of the timer that comes first.
    void listPrinters();
    bool handleKey(QKeyEvent& event);
    /// Files dropped anywhere on the window, editors included, are messages to take a
    /// recipient from; other drops stay the controls' own.
    bool handleDrop(QEvent& event);

    Workspace& workspace_;
    DesktopPorts ports_;
    CommandRunner runner_;
    Configuration configuration_;
    CommandActions actions_;
    ContextMenus menus_;
    PageControl* PageControl1_;
    PreviewPage* previewPage_;
    EditPage* editPage_;
    ConfigurationPage* configurationPage_;
    ChangesPage* changesPage_;
    std::vector<QLabel*> statusPanels_;
    std::unique_ptr<WindowView> view_;
    std::unique_ptr<Composer> composer_;
    std::unique_ptr<EditingCommands> editing_;
    std::unique_ptr<PrintCommands> printing_;
    std::unique_ptr<DesignatedPrinters> designatedPrinters_;
    std::unique_ptr<RuleCapture> capture_;
    std::unique_ptr<ChangeCommands> changes_;
    std::unique_ptr<HelpCommands> help_;
    std::unique_ptr<MessageDrop> messageDrop_;
    std::unique_ptr<MailCommands> mail_;
    std::unique_ptr<CopyCommands> copy_;
    std::unique_ptr<DocumentFiles> files_;
    std::unique_ptr<KeyLookup> keys_;
    std::unique_ptr<WorkspaceDisplay> display_;
    std::unique_ptr<ViewOptions> viewOptions_;
    std::unique_ptr<WindowLifecycle> lifecycle_;
    QString argument_;
    QTimer timer_;
    bool shown_ = false;
    bool printersListed_ = false;
};

} // namespace tavelorn
