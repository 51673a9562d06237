#include "commandwiring.h"

#include "actions.h"
#include "app/composer.h"
#include "app/configuration.h"
#include "app/workspace.h"
#include "compositionnotice.h"
#include "configurationpage.h"
#include "documenteditor.h"
#include "editingcommands.h"
#include "editpage.h"
#include "formattoolbar.h"
#include "helpcommands.h"
#include "listordering.h"
#include "output/copycommands.h"
#include "output/designatedprinters.h"
#include "output/documentfiles.h"
#include "output/mailcommands.h"
#include "output/printcommands.h"
#include "pagecontrol.h"
#include "platform/dialogs.h"
#include "platform/printers.h"
#include "previewpage.h"
#include "rulecapture.h"
#include "textcontrolcommands.h"
#include "windowlifecycle.h"
#include "windowmenus.h"
#include "workspacedisplay.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QSlider>
#include <QSpinBox>
#include <QStatusBar>
#include <QTimer>

namespace tavelorn {

namespace {

const char* const processingOptions[] = {
    "chk_Dialogs",      "chk_ClipBoard",    "chk_DelEmplyBalises", "chk_AutoPrint",
    "chk_PrintAndQuit", "chk_AddParaTitre", "chk_AddParaSTitre",   "chk_DelDoubleSaut",
    "chk_BODY",         "chk_StyleRegEx"};

} // namespace

CommandWiring::CommandWiring(const WindowParts& parts, WorkspaceDisplay& display,
                             WindowLifecycle& lifecycle)
    : parts_(parts)
    , display_(display)
    , lifecycle_(lifecycle) {
    connectCommands();
    connectTextCommands();
    connectProcessingOptions();
    connectEditing();
    connectEditingControls();
    connectWorkspaceControls();
}

void CommandWiring::onCommand(const char* key, std::function<void()> command) {
    QObject::connect(parts_.actions[QLatin1String(key)], &QAction::triggered, &parts_.window,
                     [this, command = std::move(command)] { parts_.run(command); });
}

void CommandWiring::connectCommands() {
    onCommand("DoCompose", [this] { compose(); });
    onCommand("showEditPage",
              [this] { parts_.pages.showByCommand(parts_.pages.indexOf(&parts_.edit)); });
    connectPrinting();
    connectCapture();
    connectHelp();
    onCommand("quit", [this] { parts_.window.close(); });
    onCommand("INI_GET", [this] {
        parts_.configuration.INI_GET(parts_.ports.printers);
        display_.showWorkspace();
        display_.showStoredPages();
    });
    onCommand("ini_save", [this] {
        lifecycle_.takeLayout();
        parts_.configuration.ini_save();
    });
    MailCommands& mail = parts_.mail;
    onCommand("DoEmail", [&mail] { mail.DoEmail(); });
    onCommand("associateMailto", [&mail] { mail.associateMailto(); });
    onCommand("addRecipient", [this, &mail] {
        mail.addRecipient();
        display_.showRecipients();
    });
    onCommand("changeRecipient", [this, &mail] {
        mail.changeRecipient();
        display_.showRecipients();
    });
    onCommand("removeRecipient", [this, &mail] {
        mail.removeRecipient();
        display_.showRecipients();
    });
    onCommand("DoCopy", [this] { parts_.copy.DoCopy(); });
    onCommand("copyAll", [this] { parts_.copy.copyAll(); });
    onCommand("chk_ModeAutoCopy", [this] {
        parts_.copy.setAutoCopyMode();
        display_.showOptions();
    });
    DocumentFiles& files = parts_.files;
    onCommand("saveDocument", [&files] { files.saveDocument(); });
    onCommand("HEAD_SAVE", [&files] { files.HEAD_SAVE(); });
    onCommand("BODY_SAVE", [&files] { files.BODY_SAVE(); });
    onCommand("saveAllRtf", [&files] { files.saveAllRtf(); });
    onCommand("editHeaderInWordProcessor", [&files] { files.editHeaderInWordProcessor(); });
    onCommand("editBodyInWordProcessor", [&files] { files.editBodyInWordProcessor(); });
    onCommand("openInWordProcessor", [&files] { files.openInWordProcessor(); });
    onCommand("reloadHeader", [&files] { files.reloadHeader(); });
    onCommand("reloadBody", [&files] { files.reloadBody(); });

    QObject::connect(&parts_.pages, &PageControl::pageSelectedByHand, &parts_.window,
                     [this](int index) {
                         if (index == parts_.pages.indexOf(&parts_.preview))
                             parts_.run([this] { compose(); });
                     });
}

void CommandWiring::connectPrinting() {
    PrintCommands& printing = parts_.printing;
    DesignatedPrinters& designated = parts_.designatedPrinters;
    onCommand("DoPrint", [&printing] { printing.DoPrint(); });
    onCommand("printerSetupDefault", [&printing] { printing.showSetupDialog(); });
    struct DesignatedCommands {
        DesignatedPrinter printer;
        const char* print;
        const char* chooseInDialog;
        const char* chooseListed;
    };
    const DesignatedCommands commands[] = {
        {DesignatedPrinter::Pdf, "DoPDF", "choosePdfPrinter", "selectPdfPrinter"},
        {DesignatedPrinter::Apicrypt, "DoApicrypt", "chooseApicryptPrinter",
         "selectApicryptPrinter"}};
    for (const DesignatedCommands& command : commands) {
        const DesignatedPrinter printer = command.printer;
        // Without a designated printer, the list's selection follows the one just chosen.
        onCommand(command.print, [this, &designated, printer] {
            designated.printOn(printer);
            display_.showPrinters();
        });
        onCommand(command.chooseInDialog,
                  [&designated, printer] { designated.chooseInSetupDialog(printer); });
        onCommand(command.chooseListed,
                  [&designated, printer] { designated.designateListedSilently(printer); });
    }

    QObject::connect(&parts_.preview, &PreviewPage::printerDesignated, &parts_.window,
                     [this, &printing, &designated](const QString& which) {
                         parts_.run([&printing, &designated, which] {
                             if (which == QLatin1String("pdf"))
                                 designated.designateListed(DesignatedPrinter::Pdf);
                             else if (which == QLatin1String("apicrypt"))
                                 designated.designateListed(DesignatedPrinter::Apicrypt);
                             else
                                 printing.designateDefaultPrinter();
                         });
                     });
    // A printer removed meanwhile changes the list: it is shown again once the list is done
    // with the click.
    const auto selectListed = [this, &printing] {
        parts_.run([&printing] { printing.selectListedPrinter(); });
        QTimer::singleShot(0, &parts_.window, [this] { display_.showPrinters(); });
    };
    QObject::connect(parts_.preview.ListBox_PRINTERS, &QListWidget::currentRowChanged,
                     &parts_.window, [this, selectListed](int row) {
                         if (display_.isShowing() || row < 0)
                             return;
                         parts_.workspace.printers.selected = row;
                         selectListed();
                     });
    QObject::connect(parts_.preview.ListBox_EMAIL, &QListWidget::itemClicked, &parts_.window,
                     selectListed);
}

void CommandWiring::connectCapture() {
    const std::pair<const char*, LineCapture> lineCaptures[] = {
        {"titleFromLine", LineCapture::TitleLine},
        {"FMT_InserePARA", LineCapture::Paragraph},
        {"styleTitle", LineCapture::TitleStyle},
        {"styleSubtitle", LineCapture::SubtitleStyle},
        {"styleHighlight", LineCapture::Highlight},
        {"deleteWholeLine", LineCapture::DeleteLine},
        {"deleteLineStarting", LineCapture::DeleteLineStarting},
        {"deleteLineContaining", LineCapture::DeleteLineContaining},
        {"deleteLineEnding", LineCapture::DeleteLineEnding}};
    RuleCapture& capture = parts_.capture;
    for (const auto& [key, line] : lineCaptures)
        onCaptured(key, [&capture, line = line] { capture.captureLine(line); });
    onCaptured("titleFromText", [&capture] { capture.captureTitleExpression(); });
    onCaptured("replaceExpression", [&capture] { capture.captureReplacement(); });
    onCaptured("deleteTaggedKeepTags", [&capture] { capture.captureTagPair(true); });
    onCaptured("deleteTaggedWithTags", [&capture] { capture.captureTagPair(false); });
    onCaptured("replaceTitle", [&capture] { capture.replaceTitleFromBody(); });
    onCommand("sortList", [this] {
        if (sortFocusedList(QApplication::focusWidget(), parts_.workspace, parts_.ports.clock))
            parts_.configurationPage.showWorkspace();
    });
}

void CommandWiring::connectHelp() {
    HelpCommands& help = parts_.help;
    onCommand("notes", [&help] { help.notes(); });
    onCommand("introduction", [&help] { help.introduction(); });
    onCommand("commandLineHelp", [&help] { help.commandLineHelp(); });
    onCommand("commandLineExample", [this, &help] {
        help.commandLineExample();
        parts_.configurationPage.showWorkspace();
    });
    onCommand("about", [&help] { help.about(); });
}

void CommandWiring::onCaptured(const char* key, std::function<void()> command) {
    // The new rule shows on the configuration pages, and the title it gave in its box.
    onCommand(key, [this, command = std::move(command)] {
        command();
        display_.showTitle();
        parts_.configurationPage.showWorkspace();
    });
}

void CommandWiring::connectTextCommands() {
    const std::pair<const char*, TextCommand> textCommands[] = {
        {"cut", TextCommand::Cut},
        {"copy", TextCommand::Copy},
        {"paste", TextCommand::Paste},
        {"delete", TextCommand::Delete},
        {"selectAll", TextCommand::SelectAll},
        {"undo", TextCommand::Undo}};
    for (const auto& [key, command] : textCommands)
        onCommand(key,
                  [command = command] { runTextCommand(QApplication::focusWidget(), command); });
    // The menus holding them show which ones the focused control allows.
    QSet<QMenu*> holders;
    for (const auto& [key, command] : textCommands) {
        for (QObject* holder : parts_.actions[QLatin1String(key)]->associatedObjects()) {
            if (auto* menu = qobject_cast<QMenu*>(holder))
                holders.insert(menu);
        }
    }
    for (QMenu* menu : holders) {
        QObject::connect(menu, &QMenu::aboutToShow, &parts_.window, [this, textCommands] {
            for (const auto& [key, command] : textCommands)
                parts_.actions[QLatin1String(key)]->setEnabled(
                    textCommandAvailable(QApplication::focusWidget(), command));
        });
        QObject::connect(menu, &QMenu::aboutToHide, &parts_.window, [this, textCommands] {
            for (const auto& [key, command] : textCommands)
                parts_.actions[QLatin1String(key)]->setEnabled(true);
        });
    }
}

void CommandWiring::connectProcessingOptions() {
    for (const char* name : processingOptions) {
        QObject::connect(parts_.actions[QLatin1String(name)], &QAction::triggered, &parts_.window,
                         [this, option = QLatin1String(name)](bool checked) {
                             parts_.workspace.switches[option].checked = checked;
                         });
    }
}

void CommandWiring::connectEditing() {
    EditingCommands& editing = parts_.editing;
    const std::pair<const char*, FontStyle> styles[] = {{"bold", FontStyle::Bold},
                                                        {"italic", FontStyle::Italic},
                                                        {"underline", FontStyle::Underline},
                                                        {"strikeOut", FontStyle::StrikeOut}};
    for (const auto& [key, style] : styles) {
        const QAction* action = parts_.actions[QLatin1String(key)];
        onFormatting(key, [&editing, action, style = style] {
            editing.setStyle(style, action->isChecked());
        });
    }
    const std::pair<const char*, Alignment> alignments[] = {{"alignLeft", Alignment::Left},
                                                            {"center", Alignment::Center},
                                                            {"alignRight", Alignment::Right},
                                                            {"justify", Alignment::Justify}};
    for (const auto& [key, alignment] : alignments)
        onFormatting(key, [&editing, alignment = alignment] { editing.align(alignment); });
    onFormatting("bullets", [&editing] { editing.toggleBullets(); });
    onFormatting("numbering", [&editing] { editing.number(); });
    onCommand("baseFont", [this, &editing] {
        editing.chooseBaseFont();
        display_.showTrackers();
    });
    onCommand("insertAllFields", [&editing] { editing.insertAllFields(); });
    for (const char* caption : headerFieldCaptions) {
        if (*caption != '\0') {
            const QString field = QLatin1String(caption);
            QObject::connect(parts_.actions[QStringLiteral("field_") + field], &QAction::triggered,
                             &parts_.window, [this, field] {
                                 parts_.run([this, field] { parts_.editing.insertField(field); });
                             });
        }
    }
}

void CommandWiring::onFormatting(const char* key, std::function<void()> command) {
    // A command changes the look without moving the selection: the toolbar shows it all the same.
    onCommand(key, [this, command = std::move(command)] {
        command();
        toolbarRefresh_.start();
    });
}

void CommandWiring::connectEditingControls() {
    EditPage& edit = parts_.edit;
    const FormatToolbar* toolbar = edit.ToolBar1;
    QObject::connect(toolbar, &FormatToolbar::fontSizeChosen, &parts_.window, [this](int points) {
        parts_.run([this, points] { parts_.editing.setFontSize(points); });
    });
    QObject::connect(toolbar, &FormatToolbar::fontNameChanged, &parts_.window,
                     [this](const QString& name) {
                         parts_.run([this, name] { parts_.editing.setFontName(name); });
                     });
    QObject::connect(toolbar, &FormatToolbar::colorChosen, &parts_.window,
                     [this](const QColor& color) {
                         parts_.run([this, color] { parts_.editing.setColor(color); });
                     });
    QObject::connect(toolbar, &FormatToolbar::backColorChosen, &parts_.window,
                     [this](const QColor& color) {
                         parts_.run([this, color] { parts_.editing.setBackColor(color); });
                     });

    QObject::connect(edit.RTF_HEAD, &DocumentEditor::entered, &parts_.window,
                     [this] { parts_.editing.editorEntered(parts_.workspace.RTF_HEAD); });
    QObject::connect(edit.RTF_BODY, &DocumentEditor::entered, &parts_.window,
                     [this] { parts_.editing.editorEntered(parts_.workspace.RTF_BODY); });
    // A composition moves the selection thousands of times: the toolbar shows where it ends.
    toolbarRefresh_.setSingleShot(true);
    toolbarRefresh_.setInterval(0);
    QObject::connect(&toolbarRefresh_, &QTimer::timeout, &parts_.window,
                     [this] { refreshToolbar(); });
    for (RichDocument* document : {&parts_.workspace.RTF_BODY, &parts_.workspace.RTF})
        QObject::connect(document, &RichDocument::selectionChanged, &toolbarRefresh_,
                         qOverload<>(&QTimer::start));

    QObject::connect(edit.JvTracker1, &QSlider::valueChanged, &parts_.window, [this](int points) {
        if (!display_.isShowing())
            parts_.run([this, points] { parts_.editing.setHeadBaseSize(points); });
    });
    QObject::connect(edit.JvTracker2, &QSlider::valueChanged, &parts_.window, [this](int points) {
        if (!display_.isShowing())
            parts_.run([this, points] { parts_.editing.setBodyBaseSize(points); });
    });
}

void CommandWiring::connectWorkspaceControls() {
    EditPage& edit = parts_.edit;
    QObject::connect(edit.ToolBar1->MARGE, &QSpinBox::valueChanged, &parts_.window,
                     [this](int margin) {
                         parts_.workspace.margin = margin;
                         parts_.edit.showMargin(margin);
                     });
    QObject::connect(edit.Combo_TITRE, &QComboBox::editTextChanged, &parts_.window,
                     [this](const QString& title) {
                         if (!display_.isShowing())
                             parts_.workspace.title = title;
                     });
    QObject::connect(parts_.preview.ListBox_EMAIL, &QListWidget::currentRowChanged, &parts_.window,
                     [this](int row) { parts_.workspace.selectedRecipient = row; });
    QObject::connect(parts_.preview.ListBox_EMAIL, &QListWidget::itemDoubleClicked,
                     parts_.actions[QStringLiteral("DoEmail")], &QAction::trigger);
    for (QTextDocument* document :
         {&parts_.workspace.RTF_BODY.document(), &parts_.workspace.RTF.document()})
        QObject::connect(document, &QTextDocument::contentsChanged, &parts_.window,
                         [this] { updateOutputButtons(); });
}

void CommandWiring::compose() {
    const CompositionNotice notice(*parts_.window.statusBar());
    parts_.composer.DoCompose();
    display_.showTitle();
}

void CommandWiring::refreshToolbar() {
    parts_.edit.ToolBar1->showSelection(parts_.editing.bodySelectionLook());
}

void CommandWiring::updateOutputButtons() {
    const bool bodyHasText = !parts_.workspace.RTF_BODY.document().isEmpty();
    const PreviewPage& preview = parts_.preview;
    for (QPushButton* button : {preview.btn_print, preview.btn_PDF, preview.btn_APICRYPT,
                                preview.btn_EMAIL, preview.btn_SAVE})
        button->setEnabled(bodyHasText);
}

} // namespace tavelorn
