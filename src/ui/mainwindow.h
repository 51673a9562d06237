#pragma once

#include "actions.h"
#include "app/composer.h"
#include "app/configuration.h"
#include "editingcommands.h"
#include "keylookup.h"
#include "windowmenus.h"
#include "windowview.h"

#include <QMainWindow>
#include <QTimer>
#include <functional>
#include <memory>

class QLabel;

namespace tavelorn {

class Clipboard;
class ConfigurationPage;
class EditPage;
class PageControl;
class PreviewPage;
class Printers;

/// What the window asks of the desktop.
struct DesktopPorts {
    Clipboard& clipboard;
    Dialogs& dialogs;
    Printers& printers;
    const Clock& clock;
};

/// The main window: shows the Workspace on its three pages and runs the user's commands.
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
    PageControl& pages() const { return *PageControl1_; }
    QLabel* statusPanel(int index) const;
    /// The work of the one-second timer, also for tests.
    void tick();

    static constexpr int timerInterval = 1000;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildStatusBar();
    void connectCommands();
    void connectOptions();
    void connectEditing();
    void connectWorkspaceControls();
    /// Runs a command; an error ends it and is shown, and the program goes on.
    void run(const std::function<void()>& command);
    void onCommand(const char* key, std::function<void()> command);
    void awaitingCommand(const char* key);
    void sayNotYetAvailable(QString command);
    bool handleKey(QKeyEvent& event);

    void start();
    void compose();
    void applyViewOptions();
    void applyViewOption(const QString& name);
    void showHeader(bool shown, int collapsedHeight);
    void restoreGeometry();
    /// Takes the layout the user changed (geometry, header height, pages) into the Workspace.
    void takeLayout();
    void showWorkspace();
    void showTrackers();
    /// The pages the configuration remembers, shown without composing.
    void showStoredPages();
    void showTitle();
    void showOptions();
    void showPrinters();
    void refreshToolbar();
    void updateOutputButtons();

    Workspace& workspace_;
    DesktopPorts ports_;
    Configuration configuration_;
    QString argument_;
    CommandActions actions_;
    ContextMenus menus_;
    PageControl* PageControl1_;
    PreviewPage* previewPage_;
    EditPage* editPage_;
    ConfigurationPage* configurationPage_;
    std::vector<QLabel*> statusPanels_;
    std::unique_ptr<WindowView> view_;
    std::unique_ptr<Composer> composer_;
    std::unique_ptr<EditingCommands> editing_;
    std::unique_ptr<KeyLookup> keys_;
    QTimer timer_;
    QTimer toolbarRefresh_;
    bool shown_ = false;
    bool showingWorkspace_ = false;
};

} // namespace tavelorn
