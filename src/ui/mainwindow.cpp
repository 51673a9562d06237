#include "mainwindow.h"

#include "app/workspace.h"
#include "configurationpage.h"
#include "documenteditor.h"
#include "editpage.h"
#include "formattoolbar.h"
#include "pagecontrol.h"
#include "pipeline/usererror.h"
#include "platform/dialogs.h"
#include "platform/printers.h"
#include "previewpage.h"
#include "textcontrolcommands.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QTabBar>

namespace tavelorn {

namespace {

QString text(const char16_t* literal) {
    return QString::fromUtf16(literal);
}

// The stored geometry is the outer frame of the earlier program's window: its borders and
// caption add this much to what we lay out (906 × 681 inside, menu bar included in ours).
constexpr int frameExtraWidth = 16;
constexpr int frameExtraHeight = 39;

const char* const viewOptions[] = {
    "chk_AffStayOnTop",        "chk_AffHead", "chk_AffOutils", "chk_AffStatus", "chk_AffCommandes",
    "chk_AffFormat",           "chk_AffPDF",  "chk_AffAPI",    "chk_AffEmail",  "chk_AffBtnSave",
    "chk_AffListeImprimantes", "chk_AffRegEx"};

const char* const processingOptions[] = {
    "chk_Dialogs",       "chk_ClipBoard",    "chk_DelEmplyBalises", "chk_AutoPrint",
    "chk_PrintAndQuit",  "chk_ModeAutoCopy", "chk_AddParaTitre",    "chk_AddParaSTitre",
    "chk_DelDoubleSaut", "chk_BODY",         "chk_StyleRegEx"};

// Commands whose work is not in this version yet: they say so rather than do nothing.
const char* const awaitingCommands[] = {"choosePdfPrinter",
                                        "chooseApicryptPrinter",
                                        "DoPrint",
                                        "DoPDF",
                                        "DoApicrypt",
                                        "DoEmail",
                                        "DoCopy",
                                        "saveAllRtf",
                                        "openInWordProcessor",
                                        "associateMailto",
                                        "notes",
                                        "introduction",
                                        "commandLineHelp",
                                        "commandLineExample",
                                        "about",
                                        "copyAll",
                                        "titleFromLine",
                                        "titleFromText",
                                        "FMT_InserePARA",
                                        "styleTitle",
                                        "styleSubtitle",
                                        "styleHighlight",
                                        "deleteWholeLine",
                                        "deleteLineStarting",
                                        "deleteLineContaining",
                                        "deleteLineEnding",
                                        "deleteTaggedKeepTags",
                                        "deleteTaggedWithTags",
                                        "replaceExpression",
                                        "editHeaderInWordProcessor",
                                        "reloadHeader",
                                        "HEAD_SAVE",
                                        "replaceTitle",
                                        "editBodyInWordProcessor",
                                        "reloadBody",
                                        "BODY_SAVE",
                                        "selectDefaultPrinter",
                                        "selectPdfPrinter",
                                        "selectApicryptPrinter",
                                        "addRecipient",
                                        "changeRecipient",
                                        "removeRecipient",
                                        "sortList"};

// The focus goes to another control of the window, not to a popup or another window.
bool leavesTheWindowsControl(const QFocusEvent& event) {
    return event.reason() != Qt::PopupFocusReason && event.reason() != Qt::ActiveWindowFocusReason;
}

// Shows a page without it counting as the user's choice.
void showPageByCommand(QTabWidget& pages, int index) {
    if (auto* pageControl = qobject_cast<PageControl*>(&pages))
        pageControl->showByCommand(index);
    else
        pages.setCurrentIndex(index);
}

struct StatusPanel {
    int width;
    const char* text;
};

const StatusPanel statusPanels[] = {{80, "Imprimante :"}, {160, ""}, {100, "CLIPBOARD"}, {50, ""},
                                    {50, "PRINT"},        {50, ""},  {50, "CLOSE"},      {50, ""}};

} // namespace

MainWindow::MainWindow(Workspace& workspace, FileLocations locations, DesktopPorts ports,
                       QString argument, QWidget* parent)
    : QMainWindow(parent)
    , workspace_(workspace)
    , ports_(ports)
    , configuration_(workspace, std::move(locations), ports.dialogs, ports.clock)
    , argument_(std::move(argument)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tavelorn 1.19.4 ***{:- 2019"));
    setFont(QFont(QStringLiteral("Tahoma"), 8));

    addWindowActions(actions_);
    buildMainMenu(*this, actions_);
    menus_ = buildContextMenus(*this, actions_);

    PageControl1_ = new PageControl(this);
    PageControl1_->setObjectName(QStringLiteral("PageControl1"));
    PageControl1_->setTabPosition(QTabWidget::West);
    PageControl1_->tabBar()->setStyleSheet(
        QStringLiteral("QTabBar::tab { width: 32px; height: 120px; }"));
    previewPage_ = new PreviewPage(workspace_, actions_, menus_, PageControl1_);
    auto* toolbar = new FormatToolbar(actions_, ports_.dialogs);
    editPage_ = new EditPage(workspace_, actions_, menus_, toolbar, PageControl1_);
    configurationPage_ =
        new ConfigurationPage(workspace_, configuration_, ports_.dialogs, menus_.Popup_MEMO,
                              menus_.Popup_VALUELIST, PageControl1_);
    configurationPage_->setObjectName(QString::fromLatin1(View::configurationPage));
    PageControl1_->addTab(previewPage_, text(u"Aperçu"));
    PageControl1_->addTab(editPage_, QStringLiteral("Edition"));
    PageControl1_->addTab(configurationPage_, QStringLiteral("Configuration"));
    setCentralWidget(PageControl1_);
    buildStatusBar();

    view_ = std::make_unique<WindowView>(
        *PageControl1_, std::initializer_list<DocumentEditor*>{
                            previewPage_->RTF, editPage_->RTF_HEAD, editPage_->RTF_BODY});
    composer_ = std::make_unique<Composer>(workspace_, ports_.clipboard, *view_, ports_.dialogs,
                                           ports_.clock);
    editing_ = std::make_unique<EditingCommands>(workspace_, *view_, ports_.dialogs);
    QList<QAction*> ownKeys;
    for (QAction* action : actions_.findChildren<QAction*>())
        ownKeys << action;
    keys_ = std::make_unique<KeyLookup>(*menuBar(), ownKeys);

    connectCommands();
    connectOptions();
    connectEditing();
    connectWorkspaceControls();

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        workspace_.workArea = screen->availableGeometry().size();
    run([this] { configuration_.INI_GET(ports_.printers); });
    showWorkspace();
    showStoredPages();
    restoreGeometry();

    qApp->installEventFilter(this);
    connect(&timer_, &QTimer::timeout, this, &MainWindow::tick);
    timer_.start(timerInterval);
}

MainWindow::~MainWindow() {
    qApp->removeEventFilter(this);
}

QLabel* MainWindow::statusPanel(int index) const {
    return statusPanels_.at(static_cast<std::size_t>(index));
}

void MainWindow::buildStatusBar() {
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->setSizeGripEnabled(true);
    for (const StatusPanel& panel : statusPanels) {
        auto* label = new QLabel(QLatin1String(panel.text), statusBar());
        label->setFixedWidth(panel.width);
        label->setFrameShape(QFrame::StyledPanel);
        statusBar()->addWidget(label);
        statusPanels_.push_back(label);
    }
}

void MainWindow::run(const std::function<void()>& command) {
    try {
        command();
    } catch (const std::exception& error) {
        ports_.dialogs.message(MessageKind::Warning, QString(), messageOf(error));
    }
}

void MainWindow::onCommand(const char* key, std::function<void()> command) {
    connect(actions_[QLatin1String(key)], &QAction::triggered, this,
            [this, command = std::move(command)] { run(command); });
}

void MainWindow::awaitingCommand(const char* key) {
    QAction* action = actions_[QLatin1String(key)];
    onCommand(key, [this, action] { sayNotYetAvailable(action->text()); });
}

void MainWindow::sayNotYetAvailable(QString command) {
    ports_.dialogs.message(
        MessageKind::Information, QString(),
        text(u"« %1 » n'est pas encore disponible dans cette version de Tavelorn.")
            .arg(command.remove(QLatin1Char('&'))));
}

void MainWindow::connectCommands() {
    onCommand("DoCompose", [this] { compose(); });
    onCommand("showEditPage",
              [this] { PageControl1_->showByCommand(PageControl1_->indexOf(editPage_)); });
    onCommand("printerSetupDefault", [this] { ports_.dialogs.printerSetup(); });
    onCommand("quit", [this] { close(); });
    onCommand("INI_GET", [this] {
        configuration_.INI_GET(ports_.printers);
        showWorkspace();
        showStoredPages();
    });
    onCommand("ini_save", [this] {
        takeLayout();
        configuration_.ini_save();
    });
    for (const char* key : awaitingCommands)
        awaitingCommand(key);

    const std::pair<const char*, TextCommand> textCommands[] = {
        {"cut", TextCommand::Cut},
        {"copy", TextCommand::Copy},
        {"paste", TextCommand::Paste},
        {"delete", TextCommand::Delete},
        {"selectAll", TextCommand::SelectAll},
        {"undo", TextCommand::Undo}};
    for (const auto& [key, command] : textCommands)
        onCommand(key, [command] { runTextCommand(QApplication::focusWidget(), command); });
    // The menus holding them show which ones the focused control allows.
    QSet<QMenu*> holders;
    for (const auto& [key, command] : textCommands) {
        for (QObject* holder : actions_[QLatin1String(key)]->associatedObjects()) {
            if (auto* menu = qobject_cast<QMenu*>(holder))
                holders.insert(menu);
        }
    }
    for (QMenu* menu : holders) {
        connect(menu, &QMenu::aboutToShow, this, [this, textCommands] {
            for (const auto& [key, command] : textCommands)
                actions_[QLatin1String(key)]->setEnabled(
                    textCommandAvailable(QApplication::focusWidget(), command));
        });
        connect(menu, &QMenu::aboutToHide, this, [this, textCommands] {
            for (const auto& [key, command] : textCommands)
                actions_[QLatin1String(key)]->setEnabled(true);
        });
    }

    connect(PageControl1_, &PageControl::pageSelectedByHand, this, [this](int index) {
        if (index == PageControl1_->indexOf(previewPage_))
            run([this] { compose(); });
    });
    connect(previewPage_, &PreviewPage::printerDesignated, this,
            [this] { sayNotYetAvailable(text(u"Désignation de l'imprimante")); });
}

void MainWindow::connectOptions() {
    for (const char* name : viewOptions) {
        connect(actions_[QLatin1String(name)], &QAction::triggered, this,
                [this, option = QLatin1String(name)](bool checked) {
                    workspace_.switches[option].checked = checked;
                    run([this, option] { applyViewOption(option); });
                });
    }
    for (const char* name : processingOptions) {
        connect(actions_[QLatin1String(name)], &QAction::triggered, this,
                [this, option = QLatin1String(name)](bool checked) {
                    workspace_.switches[option].checked = checked;
                });
    }
}

void MainWindow::connectEditing() {
    const std::pair<const char*, FontStyle> styles[] = {{"bold", FontStyle::Bold},
                                                        {"italic", FontStyle::Italic},
                                                        {"underline", FontStyle::Underline},
                                                        {"strikeOut", FontStyle::StrikeOut}};
    for (const auto& [key, style] : styles) {
        QAction* action = actions_[QLatin1String(key)];
        onCommand(key, [this, action, style] { editing_->setStyle(style, action->isChecked()); });
    }
    const std::pair<const char*, Alignment> alignments[] = {{"alignLeft", Alignment::Left},
                                                            {"center", Alignment::Center},
                                                            {"alignRight", Alignment::Right},
                                                            {"justify", Alignment::Justify}};
    for (const auto& [key, alignment] : alignments)
        onCommand(key, [this, alignment] { editing_->align(alignment); });
    onCommand("bullets", [this] { editing_->toggleBullets(); });
    onCommand("numbering", [this] { editing_->number(); });
    onCommand("baseFont", [this] {
        editing_->chooseBaseFont();
        showTrackers();
    });
    onCommand("insertAllFields", [this] { editing_->insertAllFields(); });
    for (const char* caption : headerFieldCaptions) {
        if (*caption != '\0') {
            const QString field = QLatin1String(caption);
            connect(actions_[QStringLiteral("field_") + field], &QAction::triggered, this,
                    [this, field] { run([this, field] { editing_->insertField(field); }); });
        }
    }

    FormatToolbar* toolbar = editPage_->ToolBar1;
    connect(toolbar, &FormatToolbar::fontSizeChosen, this,
            [this](int points) { run([this, points] { editing_->setFontSize(points); }); });
    connect(toolbar, &FormatToolbar::fontNameChanged, this,
            [this](const QString& name) { run([this, name] { editing_->setFontName(name); }); });
    connect(toolbar, &FormatToolbar::colorChosen, this,
            [this](const QColor& color) { run([this, color] { editing_->setColor(color); }); });
    connect(toolbar, &FormatToolbar::backColorChosen, this,
            [this](const QColor& color) { run([this, color] { editing_->setBackColor(color); }); });

    connect(editPage_->RTF_HEAD, &DocumentEditor::entered, this,
            [this] { editing_->editorEntered(workspace_.RTF_HEAD); });
    connect(editPage_->RTF_BODY, &DocumentEditor::entered, this,
            [this] { editing_->editorEntered(workspace_.RTF_BODY); });
    // A composition moves the selection thousands of times: the toolbar shows where it ends.
    toolbarRefresh_.setSingleShot(true);
    toolbarRefresh_.setInterval(0);
    connect(&toolbarRefresh_, &QTimer::timeout, this, &MainWindow::refreshToolbar);
    for (RichDocument* document : {&workspace_.RTF_BODY, &workspace_.RTF})
        connect(document, &RichDocument::selectionChanged, &toolbarRefresh_,
                qOverload<>(&QTimer::start));

    connect(editPage_->JvTracker1, &QSlider::valueChanged, this, [this](int points) {
        if (!showingWorkspace_)
            run([this, points] { editing_->setHeadBaseSize(points); });
    });
    connect(editPage_->JvTracker2, &QSlider::valueChanged, this, [this](int points) {
        if (!showingWorkspace_)
            run([this, points] { editing_->setBodyBaseSize(points); });
    });
}

void MainWindow::connectWorkspaceControls() {
    connect(editPage_->ToolBar1->MARGE, &QSpinBox::valueChanged, this, [this](int margin) {
        workspace_.margin = margin;
        editPage_->showMargin(margin);
    });
    connect(editPage_->Combo_TITRE, &QComboBox::editTextChanged, this,
            [this](const QString& title) {
                if (!showingWorkspace_)
                    workspace_.title = title;
            });
    connect(previewPage_->ListBox_PRINTERS, &QListWidget::currentRowChanged, this, [this](int row) {
        if (showingWorkspace_ || row < 0)
            return;
        workspace_.printers.selected = row;
        ports_.printers.select(workspace_.printers.names.value(row));
    });
    for (QTextDocument* document : {&workspace_.RTF_BODY.document(), &workspace_.RTF.document()})
        connect(document, &QTextDocument::contentsChanged, this, &MainWindow::updateOutputButtons);
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!shown_) {
        shown_ = true;
        start();
    }
}

void MainWindow::start() {
    // Copying and printing by themselves come with the output commands: a practice that had
    // them on is told rather than left waiting.
    for (const char* option : {"chk_ModeAutoCopy", "chk_AutoPrint"}) {
        if (workspace_.switches[QLatin1String(option)].checked)
            sayNotYetAvailable(actions_[QLatin1String(option)]->text());
    }
    applyViewOptions();
    showPrinters();
    run([this] { composer_->start(argument_); });
    showWorkspace();
}

void MainWindow::compose() {
    composer_->DoCompose();
    showTitle();
}

void MainWindow::tick() {
    run([this] {
        const TimerStatus status = composer_->tick(ports_.printers);
        statusPanel(1)->setText(status.printerName);
        statusPanel(3)->setText(status.clipboard);
        statusPanel(5)->setText(status.autoPrint);
        statusPanel(7)->setText(status.printAndQuit);
        previewPage_->btn_COPY->setVisible(status.copyButtonVisible);
    });
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == editPage_->Combo_TITRE && event->type() == QEvent::FocusOut &&
        leavesTheWindowsControl(static_cast<QFocusEvent&>(*event))) {
        // Leaving the title box keeps its title among the known ones.
        run([this] {
            if (composer_->AddTitleToList(QString(), true))
                showTitle();
        });
        return false;
    }
    const bool isKey = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (!isKey || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    // Keys reach the window's commands once, before the focused control of this window sees
    // them; dialogs and open menus keep their own keys.
    QWidget* focus = QApplication::focusWidget();
    if (widget->window() != this || widget != (focus ? focus : this))
        return false;
    return handleKey(*static_cast<QKeyEvent*>(event));
}

bool MainWindow::handleKey(QKeyEvent& event) {
    const int key = event.key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    const bool ctrlOnly = (event.modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
    if (enter && ctrlOnly) {
        // Ctrl+Enter prints when pressed, once however long it is held: an X server may let
        // Ctrl go before Return, so the key's release need not carry Ctrl. Neither the press
        // nor the release reaches the editor.
        if (event.type() == QEvent::KeyPress && !event.isAutoRepeat())
            actions_[QStringLiteral("DoPrint")]->trigger();
        return true;
    }
    if (event.type() != QEvent::KeyPress)
        return false;
    if (key == Qt::Key_Escape && event.modifiers() == Qt::NoModifier) {
        run([this] { composer_->escape(); });
        return true;
    }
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

void MainWindow::closeEvent(QCloseEvent* event) {
    takeLayout();
    try {
        configuration_.ini_save();
    } catch (const std::exception& error) {
        const Answer answer = ports_.dialogs.confirm(
            Question::OkCancel, QString(),
            messageOf(error) + text(u"\n\nQuitter sans enregistrer la configuration ?"));
        if (answer != Answer::Ok) {
            event->ignore();
            return;
        }
    }
    timer_.stop();
    event->accept();
}

void MainWindow::applyViewOptions() {
    editPage_->showMargin(static_cast<int>(workspace_.margin));
    editPage_->JvTracker1->setFixedWidth(41);
    editPage_->JvTracker2->setFixedWidth(41);
    for (QTabWidget* pages : findChildren<QTabWidget*>())
        showPageByCommand(*pages, 0);
    for (const char* option :
         {"chk_AffStayOnTop", "chk_AffOutils", "chk_AffCommandes", "chk_AffFormat"})
        applyViewOption(QLatin1String(option));
    showHeader(workspace_.switches[QStringLiteral("chk_AffHead")].checked, 0);
    for (const char* option : {"chk_AffPDF", "chk_AffAPI", "chk_AffEmail", "chk_AffBtnSave",
                               "chk_AffListeImprimantes", "chk_AffRegEx", "chk_AffStatus"})
        applyViewOption(QLatin1String(option));
}

void MainWindow::applyViewOption(const QString& name) {
    const bool on = workspace_.switches[name].checked;
    if (name == QLatin1String("chk_AffStayOnTop")) {
        if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) != on) {
            const bool visible = isVisible();
            setWindowFlag(Qt::WindowStaysOnTopHint, on);
            if (visible)
                show();
        }
    } else if (name == QLatin1String("chk_AffHead")) {
        showHeader(on, 1);
    } else if (name == QLatin1String("chk_AffRegEx")) {
        configurationPage_->setRegexPagesVisible(on);
    } else {
        const std::pair<const char*, QWidget*> targets[] = {
            {"chk_AffOutils", editPage_->ToolBar1},
            {"chk_AffStatus", statusBar()},
            {"chk_AffCommandes", previewPage_->panel_btn},
            {"chk_AffFormat", previewPage_->Panel_Format},
            {"chk_AffPDF", previewPage_->btn_PDF},
            {"chk_AffAPI", previewPage_->btn_APICRYPT},
            {"chk_AffEmail", previewPage_->btn_EMAIL},
            {"chk_AffBtnSave", previewPage_->btn_SAVE},
            {"chk_AffListeImprimantes", previewPage_->ListBox_PRINTERS}};
        for (const auto& [option, widget] : targets) {
            if (name == QLatin1String(option))
                widget->setVisible(on);
        }
    }
}

void MainWindow::showHeader(bool shown, int collapsedHeight) {
    // The height shown is the one the last configuration save stored.
    const int height = shown ? configuration_.store().ReadInteger(QStringLiteral("RTF"),
                                                                  QStringLiteral("HEAD_HEIGHT"),
                                                                  editPage_->headHeight())
                             : collapsedHeight;
    editPage_->setHeadHeight(height);
}

void MainWindow::restoreGeometry() {
    const QRect& frame = workspace_.windowGeometry;
    move(frame.topLeft());
    resize(std::max(frame.width() - frameExtraWidth, 100),
           std::max(frame.height() - frameExtraHeight, 100));
}

void MainWindow::takeLayout() {
    workspace_.windowGeometry =
        QRect(pos(), QSize(width() + frameExtraWidth, height() + frameExtraHeight));
    workspace_.headPanelHeight = editPage_->headHeight();
    for (QTabWidget* pages : findChildren<QTabWidget*>()) {
        if (int* index = workspace_.pages.find(pages->objectName()))
            *index = pages->currentIndex();
    }
}

void MainWindow::showWorkspace() {
    showingWorkspace_ = true;
    showTitle();
    showOptions();
    FormatToolbar* toolbar = editPage_->ToolBar1;
    toolbar->MARGE->setValue(static_cast<int>(workspace_.margin));
    toolbar->setFontNames(workspace_.fontNames.items);
    toolbar->Polices->setEditText(workspace_.fontNames.text);
    toolbar->Combo_FontSize->setEditText(workspace_.bodyFontSizeText);
    showTrackers();
    previewPage_->ListBox_EMAIL->clear();
    previewPage_->ListBox_EMAIL->addItems(workspace_.recipients.lines);
    showPrinters();
    configurationPage_->showWorkspace();
    showingWorkspace_ = false;
}

void MainWindow::showTrackers() {
    const QSignalBlocker headBlocker(editPage_->JvTracker1);
    const QSignalBlocker bodyBlocker(editPage_->JvTracker2);
    editPage_->JvTracker1->setValue(workspace_.headFontSize.value);
    editPage_->JvTracker2->setValue(workspace_.bodyFontSize.value);
}

void MainWindow::showStoredPages() {
    for (QTabWidget* pages : findChildren<QTabWidget*>()) {
        const int* index = workspace_.pages.find(pages->objectName());
        if (!index)
            continue;
        showPageByCommand(*pages, *index);
    }
}

void MainWindow::showTitle() {
    QComboBox* title = editPage_->Combo_TITRE;
    const QSignalBlocker blocker(title);
    title->clear();
    title->addItems(workspace_.titleEntries.lines);
    title->setEditText(workspace_.title);
}

void MainWindow::showOptions() {
    for (const auto& [name, option] : workspace_.switches) {
        if (QAction* action = actions_.find(name)) {
            const QSignalBlocker blocker(action);
            action->setChecked(option.checked);
        }
    }
}

void MainWindow::showPrinters() {
    QListWidget* list = previewPage_->ListBox_PRINTERS;
    const QSignalBlocker blocker(list);
    list->clear();
    list->addItems(workspace_.printers.names);
    list->setCurrentRow(workspace_.printers.selected);
}

void MainWindow::refreshToolbar() {
    editPage_->ToolBar1->showSelection(editing_->bodySelectionLook());
}

void MainWindow::updateOutputButtons() {
    const bool bodyHasText = !workspace_.RTF_BODY.document().isEmpty();
    for (QPushButton* button :
         {previewPage_->btn_print, previewPage_->btn_PDF, previewPage_->btn_APICRYPT,
          previewPage_->btn_EMAIL, previewPage_->btn_SAVE})
        button->setEnabled(bodyHasText);
}

} // namespace tavelorn
