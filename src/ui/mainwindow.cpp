/*
 * Builds the main window and connects the application's command objects to it. The constructor
 * creates actions, menus, pages and the status bar first. It then creates the command objects that
 * need the pages' editors, wires them to the actions and loads the configuration. The first show
 * starts the composition through start(). An application-wide event filter handles drops and this
 * window's keys before the controls see them, and a one-second timer refreshes four status panels
 * and the copy button through tick(). Printers are listed once, on the first of these: the first
 * paint, key or click, a direct print, or a tick.
 */
#include "mainwindow.h"

#include "app/workspace.h"
#include "capturewiring.h"
#include "changespage.h"
#include "changeswiring.h"
#include "commandwiring.h"
#include "configurationpage.h"
#include "copywiring.h"
#include "documenteditor.h"
#include "documentfileswiring.h"
#include "editingwiring.h"
#include "editpage.h"
#include "formattoolbar.h"
#include "helpwiring.h"
#include "mailwiring.h"
#include "pagecontrol.h"
#include "platform/clipboard.h"
#include "platform/printers.h"
#include "previewpage.h"
#include "printingwiring.h"
#include "viewoptions.h"
#include "windowlifecycle.h"
#include "workspacedisplay.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDropEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabBar>

namespace tavelorn {

namespace {

// The focus goes to another control of the window, not to a popup or another window.
bool leavesTheWindowsControl(const QFocusEvent& event) {
    // True unless the focus went to a popup or left because the window stopped being active, so a
    // focus change of either kind does not count as leaving the control.
    return event.reason() != Qt::PopupFocusReason && event.reason() != Qt::ActiveWindowFocusReason;
}

// One status bar label: its fixed width in pixels and its starting text.
struct StatusPanel {
    int width; ///< 0: the rest of the bar, without widening the window
    const char* text;
};

// Nine panels, indexed 0 to 8 in statusPanels_. Each captioned panel is followed by an empty one
// that tick() fills (1, 3, 5 and 7). The last, index 8, is changeCountPanel and stretches over the
// rest of the bar.
const StatusPanel statusPanels[] = {{80, "Imprimante :"},
                                    {160, ""},
                                    {100, "CLIPBOARD"},
                                    {50, ""},
                                    {50, "PRINT"},
                                    {50, ""},
                                    {50, "CLOSE"},
                                    {50, ""},
                                    {0, ""}};

} // namespace

// runner_ and configuration_ are built from the ports before the body runs; the locations move
// into configuration_. The body then creates objects in dependency order: pages before view_,
// which needs their editors, and composer_ before the commands built on it.
MainWindow::MainWindow(Workspace& workspace, FileLocations locations, DesktopPorts ports,
                       QString argument, QWidget* parent)
    : QMainWindow(parent)
    , workspace_(workspace)
    , ports_(ports)
    , runner_(ports.dialogs)
    , configuration_(workspace, std::move(locations), ports.dialogs, ports.clock)
    , argument_(std::move(argument)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tavelorn 1.19.4 ***{:- 2019"));
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    // Drag events must be accepted by the window for handleDrop, called from the event filter, to
    // receive them.
    setAcceptDrops(true);

    // Actions come first because the main menu, the context menus and the pages built next all
    // look them up in actions_.
    addWindowActions(actions_);
    buildMainMenu(*this, actions_);
    menus_ = buildContextMenus(*this, actions_);
    // The pages receive menus_, so they can only be built after buildContextMenus has filled it.
    buildPages();
    buildStatusBar();

    // The view covers the page control and three editors: the preview's, and the edit page's head
    // and body.
    view_ = std::make_unique<WindowView>(
        *PageControl1_, std::initializer_list<DocumentEditor*>{
                            previewPage_->RTF, editPage_->RTF_HEAD, editPage_->RTF_BODY});
    composer_ = std::make_unique<Composer>(workspace_, ports_.clipboard, *view_, ports_.dialogs,
                                           ports_.clock);
    editing_ = std::make_unique<EditingCommands>(workspace_, *view_, ports_.dialogs);
    printing_ =
        std::make_unique<PrintCommands>(workspace_, ports_.printers, ports_.dialogs, ports_.clock);
    designatedPrinters_ = std::make_unique<DesignatedPrinters>(workspace_, *printing_, *composer_,
                                                               *view_, ports_.dialogs);
    // A direct print lists the printers first, so DoPrint finds them even when no paint, key or
    // tick has listed them yet.
    composer_->setDirectPrint([this] {
        listPrinters();
        printing_->DoPrint();
    });
    // After a capture, the callback unchecks stay-on-top, applies that option to the window and
    // shows the options again.
    capture_ = std::make_unique<RuleCapture>(workspace_, *composer_, ports_.dialogs, [this] {
        workspace_.option(ViewOption::StayOnTop).checked = false;
        viewOptions_->apply(ViewOption::StayOnTop);
        display_->showOptions();
    });
    changes_ = std::make_unique<ChangeCommands>(workspace_, *composer_, ports_.dialogs,
                                                [this] { display_->showConfigurationPages(); });
    mail_ = std::make_unique<MailCommands>(workspace_, configuration_, ports_.dialogs, ports_.shell,
                                           ports_.clipboard, ports_.clock);
    copy_ = std::make_unique<CopyCommands>(workspace_, *composer_, ports_.clipboard, ports_.dialogs,
                                           *view_);
    files_ = std::make_unique<DocumentFiles>(
        workspace_, configuration_, ports_.dialogs, ports_.shell, *view_,
        QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    // Every QAction under actions_ is handed to KeyLookup with the menu bar, so handleKey can
    // resolve shortcuts itself before the focused control.
    QList<QAction*> ownKeys;
    for (QAction* action : actions_.findChildren<QAction*>())
        ownKeys << action;
    keys_ = std::make_unique<KeyLookup>(*menuBar(), ownKeys);

    help_ = std::make_unique<HelpCommands>(
        workspace_, configuration_, ports_.shell, ports_.clipboard, ports_.dialogs, ports_.clock,
        QCoreApplication::applicationFilePath(),
        installedHelpFolder(QCoreApplication::applicationDirPath()));

    messageDrop_ = std::make_unique<MessageDrop>(*mail_, ports_.dialogs);

    // The callbacks given to capture_ and changes_ above call display_ and viewOptions_, which
    // exist only from here on.
    display_ = std::make_unique<WorkspaceDisplay>(*this, workspace_, actions_, *editPage_,
                                                  *previewPage_, *configurationPage_);
    viewOptions_ =
        std::make_unique<ViewOptions>(*this, workspace_, configuration_, actions_, *editPage_,
                                      *previewPage_, *configurationPage_, runner_);
    lifecycle_ = std::make_unique<WindowLifecycle>(*this, workspace_, configuration_, *editPage_,
                                                   ports_.dialogs);
    // Wiring happens last, once every command object and the display it is handed exist.
    wireCommands();

    // With no primary screen the pointer is null, and workArea keeps the value it had.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        workspace_.workArea = screen->availableGeometry().size();
    // The configuration files load through runner_, like the commands. Only after that is the
    // workspace shown and the saved geometry restored.
    runner_.run([this] { configuration_.loadFiles(); });
    display_->showWorkspace();
    lifecycle_->restoreGeometry();

    // Filtering the whole application lets eventFilter see keys and drops aimed at child controls
    // before those controls do.
    qApp->installEventFilter(this);
    connect(&timer_, &QTimer::timeout, this, &MainWindow::tick);
    // Ticks every timerInterval milliseconds (1000) until closeEvent accepts the close.
    timer_.start(timerInterval);
}

// Removed first, so that events raised while the child widgets are destroyed no longer reach
// eventFilter, which uses editPage_ and the status panels.
MainWindow::~MainWindow() {
    qApp->removeEventFilter(this);
}

// Each wire function connects one group of actions to its command object; most also get runner_ to
// run the commands and display_ to refresh the window.
void MainWindow::wireCommands() {
    wireComposition(actions_, *composer_, *PageControl1_, previewPage_, editPage_, *statusBar(),
                    *display_, runner_);
    wirePrinting(actions_, *printing_, *designatedPrinters_, workspace_, *previewPage_, *display_,
                 runner_);
    wireCapture(actions_, *capture_, *display_, runner_);
    // The change-count panel is passed here; eventFilter turns a click on it into showChanges.
    wireChanges(actions_, *composer_, *changes_, *changesPage_, *PageControl1_,
                *statusPanel(changeCountPanel), workspace_, *display_, runner_);
    wireListSorting(actions_, workspace_, ports_.clock, *display_, runner_);
    wireHelp(actions_, *help_, *display_, runner_);
    // close() goes through closeEvent, where lifecycle_ may still refuse.
    runner_.onCommand(actions_, "quit", [this] { close(); });
    wireConfiguration(actions_, configuration_, ports_.printers, *lifecycle_, *display_, runner_);
    wireMail(actions_, *mail_, *previewPage_->ListBox_EMAIL, workspace_, *display_, runner_);
    wireCopy(actions_, *copy_, *display_, runner_);
    wireDocumentFiles(actions_, *files_, runner_);
    wireTextCommands(actions_, runner_);
    wireProcessingOptions(actions_, workspace_);
    wireEditing(actions_, *editing_, workspace_, *editPage_, *display_, runner_);
}

void MainWindow::buildPages() {
    PageControl1_ = new PageControl(this);
    PageControl1_->setObjectName(storedName(PageControlId::Main));
    // Tabs on the left side; the stylesheet makes each tab 32 by 120 pixels so the vertical tabs
    // have room for their captions.
    PageControl1_->setTabPosition(QTabWidget::West);
    PageControl1_->tabBar()->setStyleSheet(
        QStringLiteral("QTabBar::tab { width: 32px; height: 120px; }"));
    previewPage_ = new PreviewPage(workspace_, actions_, menus_, PageControl1_);
    auto* toolbar = new FormatToolbar(actions_, ports_.dialogs);
    editPage_ = new EditPage(workspace_, actions_, menus_, toolbar, PageControl1_);
    configurationPage_ =
        new ConfigurationPage(workspace_, configuration_, ports_.dialogs, menus_.Popup_MEMO,
                              menus_.Popup_VALUELIST, PageControl1_);
    // Named before addTab, because PageControl::tabInserted picks the tab's icon from the page's
    // object name at the moment of insertion.
    configurationPage_->setObjectName(QString::fromLatin1(View::configurationPage));
    PageControl1_->addTab(previewPage_, QString::fromUtf16(u"Aperçu"));
    PageControl1_->addTab(editPage_, QStringLiteral("Edition"));
    PageControl1_->addTab(configurationPage_, QStringLiteral("Configuration"));
    // After the others, so that the page indexes stored keep their meaning.
    changesPage_ = new ChangesPage(workspace_, PageControl1_);
    PageControl1_->addTab(changesPage_, QString::fromUtf16(u"Écarts"));
    setCentralWidget(PageControl1_);
}

// Being const does not prevent building, since only the pointer is const and the page it points to
// is not.
ConfigurationPage& MainWindow::configurationPage() const {
    configurationPage_->build();
    return *configurationPage_;
}

// at() throws std::out_of_range for an index outside 0 to 8.
QLabel* MainWindow::statusPanel(int index) const {
    return statusPanels_.at(static_cast<std::size_t>(index));
}

void MainWindow::buildStatusBar() {
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->setSizeGripEnabled(true);
    for (const StatusPanel& panel : statusPanels) {
        auto* label = new QLabel(QLatin1String(panel.text), statusBar());
        // A positive width fixes the panel. Width 0 ignores the label's size hint, so long text
        // cannot widen the window, and stretch factor 1 lets that panel take what remains of the
        // bar.
        if (panel.width > 0)
            label->setFixedWidth(panel.width);
        else
            label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        label->setFrameShape(QFrame::StyledPanel);
        statusBar()->addWidget(label, panel.width > 0 ? 0 : 1);
        statusPanels_.push_back(label);
    }
}

// shown_ makes start() run on the first show only; later shows, such as a restore after
// minimising, skip it.
void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!shown_) {
        shown_ = true;
        start();
    }
}

void MainWindow::start() {
    // What reads or writes the clipboard waits until the program may (a Wayland client once its
    // window has the keyboard focus), so that the result is composed as it arrives and the
    // automatic copy is not refused.
    Clipboard& clipboard = ports_.clipboard;
    // Only with the auto-copy option checked is the command-line argument copied; both this and
    // the composition below wait for the clipboard.
    if (workspace_.isChecked(ProcessingOption::AutoCopyMode))
        clipboard.whenAvailable([this] { runner_.run([this] { copy_->DoAutoCOPY(argument_); }); });
    // View options do not depend on the clipboard and are applied at once.
    viewOptions_->applyAll();
    clipboard.whenAvailable([this] {
        runner_.run([this] { composer_->start(argument_); });
        // The workspace is shown again once the composition has been run.
        display_->showWorkspace();
    });
}

void MainWindow::paintEvent(QPaintEvent* event) {
    QMainWindow::paintEvent(event);
    // Asking the print system takes a while: the composed document is drawn first. A timer
    // posted before the first paint would run before the window even reaches the screen.
    if (shown_ && !printersListed_)
        QTimer::singleShot(0, this, &MainWindow::listPrinters);
}

// The flag is set before the listing runs, so a failed listing is not retried by every later
// paint, key or tick.
void MainWindow::listPrinters() {
    if (printersListed_)
        return;
    printersListed_ = true;
    runner_.run([this] { configuration_.listPrinters(ports_.printers); });
    display_->showPrinters();
}

void MainWindow::tick() {
    // A window the desktop never asked to draw lists them all the same.
    listPrinters();
    // Panels 1, 3, 5 and 7 take the texts of the composer's status, and the copy button follows
    // its visibility flag.
    runner_.run([this] {
        const TimerStatus status = composer_->tick(ports_.printers);
        statusPanel(1)->setText(status.printerName);
        statusPanel(3)->setText(status.clipboard);
        statusPanel(5)->setText(status.autoPrint);
        statusPanel(7)->setText(status.printAndQuit);
        previewPage_->btn_COPY->setVisible(status.copyButtonVisible);
    });
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // Returning false lets the combo box still receive its own focus-out after the title is added.
    if (watched == editPage_->Combo_TITRE && event->type() == QEvent::FocusOut &&
        leavesTheWindowsControl(static_cast<QFocusEvent&>(*event))) {
        // Leaving the title box keeps its title among the known ones.
        runner_.run([this] {
            if (composer_->AddTitleToList(QString(), true))
                display_->showTitle();
        });
        return false;
    }
    // The checks below cast watched to QWidget, so other objects stop here.
    if (!watched->isWidgetType())
        return false;
    // A click on the change-count panel is consumed and shows the change list.
    if (watched == statusPanel(changeCountPanel) && event->type() == QEvent::MouseButtonRelease) {
        actions_[QStringLiteral("showChanges")]->trigger();
        return true;
    }
    auto* widget = static_cast<QWidget*>(watched);
    const QEvent::Type type = event->type();
    if (!printersListed_ && widget->window() == this &&
        (type == QEvent::KeyPress || type == QEvent::MouseButtonPress)) {
        // The user's first key or click finds them listed, even before the first paint.
        listPrinters();
    }
    // Drops on any widget of this window, editors included, go through handleDrop first.
    if (widget->window() == this && handleDrop(*event))
        return true;
    const bool isKey = type == QEvent::KeyPress || type == QEvent::KeyRelease;
    if (!isKey)
        return false;
    // Keys reach the window's commands once, before the focused control of this window sees
    // them; dialogs and open menus keep their own keys.
    QWidget* focus = QApplication::focusWidget();
    // A key event is filtered once for each widget it propagates through. Only the one aimed at
    // the focus widget, or at the window when nothing has focus, is handled, so each key acts
    // once. Keys in other windows, such as dialogs and menus, pass through.
    if (widget->window() != this || widget != (focus ? focus : this))
        return false;
    return handleKey(*static_cast<QKeyEvent*>(event));
}

bool MainWindow::handleKey(QKeyEvent& event) {
    const int key = event.key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    // Ignoring the keypad flag makes Ctrl with keypad Enter count too: Control plus Keypad, once
    // masked, equals Control.
    const bool ctrlOnly = (event.modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
    if (enter && ctrlOnly) {
        // Ctrl+Enter prints when pressed, once however long it is held: an X server may let
        // Ctrl go before Return, so the key's release need not carry Ctrl. Neither the press
        // nor the release reaches the editor.
        if (event.type() == QEvent::KeyPress && !event.isAutoRepeat())
            actions_[QStringLiteral("DoPrint")]->trigger();
        return true;
    }
    // Only presses go further; other releases reach the controls unchanged.
    if (event.type() != QEvent::KeyPress)
        return false;
    if (key == Qt::Key_Escape && event.modifiers() == Qt::NoModifier) {
        runner_.run([this] { composer_->escape(); });
        return true;
    }
    // A shortcut found for a disabled action still swallows the key, so the focused control does
    // not act on it either.
    if (QAction* action = keys_->find(KeyLookup::keyOf(event), QApplication::focusWidget())) {
        if (action->isEnabled())
            action->trigger();
        return true;
    }
    // On the preview page Enter presses the print button, unless the focused control uses it.
    const bool noModifier = (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (enter && noModifier && PageControl1_->currentWidget() == previewPage_ &&
        !qobject_cast<QTextEdit*>(QApplication::focusWidget()) &&
        previewPage_->btn_print->isVisible() && previewPage_->btn_print->isEnabled()) {
        previewPage_->btn_print->click();
        return true;
    }
    return false;
}

// Returns true when the event was a URL drag or drop, which keeps it away from the control under
// the pointer.
bool MainWindow::handleDrop(QEvent& event) {
    const QEvent::Type type = event.type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return false;
    auto& drop = static_cast<QDropEvent&>(event);
    // Drags without URLs, such as plain text, are left to the controls.
    if (!drop.mimeData()->hasUrls())
        return false;
    // Each of DragEnter, DragMove and Drop is accepted; without accepting DragEnter no Drop would
    // follow.
    drop.acceptProposedAction();
    if (type == QEvent::Drop) {
        // When several items are dropped, only the first URL is used.
        const QUrl dropped = drop.mimeData()->urls().constFirst();
        runner_.run([this, dropped] {
            if (dropped.isLocalFile())
                messageDrop_->receiveFile(dropped.toLocalFile());
            else
                messageDrop_->receiveOther();
        });
        // The recipient list is redrawn after the drop has been handled.
        display_->showRecipients();
    }
    return true;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // A refusal from the lifecycle keeps the window open and the timer running.
    if (!lifecycle_->close()) {
        event->ignore();
        return;
    }
    timer_.stop();
    event->accept();
}

} // namespace tavelorn
