/*
 * Registers every command of the window in CommandActions under a string key, with its caption,
 * shortcuts, hint and whether it is checkable, and then builds the menu bar and the context menus
 * by looking those keys up. Menus are written as brace lists that mix command names, view and
 * processing options and empty strings for separators. Because of this, one QAction can sit in
 * several menus, as bold or sortList do. addWindowActions must run before buildMainMenu and
 * buildContextMenus, since both only fetch actions that already exist. The header's merge-field
 * commands are named field_ plus a caption from headerFieldCaptions in both places, so the two
 * loops must agree.
 */
#include "windowmenus.h"

#include "actions.h"
#include "app/catalogue.h"

#include <QActionGroup>
#include <QMainWindow>
#include <QMenuBar>

namespace tavelorn {

namespace {

using Keys = QList<QKeySequence>;

// Builds a QString from a UTF-16 literal, so the accented captions are kept as written; an empty
// literal gives an empty QString.
QString text(const char16_t* literal) {
    return QString::fromUtf16(literal);
}

// Wraps one modifier-and-key combination, such as Ctrl|Key_P, as a single-chord shortcut.
QKeySequence key(QKeyCombination combination) {
    return QKeySequence(combination);
}

// Shared by most context-menu shortcuts; for example, key(ctrlShift | Qt::Key_P) gives
// Ctrl+Shift+P.
constexpr auto ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;

// Ctrl+Shift with a digit: keyboards report the digit or the character above it.
Keys ctrlShiftDigit(Qt::Key digit, Qt::Key shifted) {
    return {key(ctrlShift | digit), key(ctrlShift | shifted)};
}

// One command to register. key is its lookup name in CommandActions, and keys may be empty for a
// command with no shortcut. hint and checkable default to no hint and a plain, uncheckable action.
struct ActionRow {
    const char* key;
    const char16_t* caption;
    Keys keys;
    const char16_t* hint = u"";
    bool checkable = false;
};

// Registers the rows in list order and sets checkability on the action that add returns, so
// toggles such as bold show a check state while commands stay plain.
void addRows(CommandActions& actions, std::initializer_list<ActionRow> rows) {
    for (const ActionRow& row : rows) {
        QAction* action =
            actions.add(QLatin1String(row.key), text(row.caption), row.keys, text(row.hint));
        action->setCheckable(row.checkable);
    }
}

// Options are always checkable. An empty QKeySequence in an option table means no shortcut, so it
// becomes an empty list rather than a list holding one empty sequence.
void addOption(CommandActions& actions, const char* name, const char16_t* caption,
               const QKeySequence& key, const char16_t* hint) {
    const Keys keys = key.isEmpty() ? Keys() : Keys{key};
    actions.add(QLatin1String(name), text(caption), keys, text(hint))->setCheckable(true);
}

// An entry of a menu: a command's key, an option, or "" for a separator.
struct MenuEntry {
    // These converting constructors are implicit, which lets one brace list mix "DoPrint",
    // ViewOption::Header and ProcessingOption::Dialogs. Options become their storedName, which
    // must match the name they were added under for the lookup to find them.
    MenuEntry(const char* command)
        : key(QLatin1String(command)) {}
    MenuEntry(ViewOption option)
        : key(storedName(option)) {}
    MenuEntry(ProcessingOption option)
        : key(storedName(option)) {}

    QString key;
};

// Appends the entries in the given order. An empty key, written "", adds a separator, and any
// other key adds the action already registered under it. So the same QAction may sit in many menus
// and share its checked state and shortcut across them.
void addMenu(QMenu* menu, const CommandActions& actions, std::initializer_list<MenuEntry> entries) {
    for (const MenuEntry& entry : entries) {
        if (entry.key.isEmpty())
            menu->addSeparator();
        else
            menu->addAction(actions[entry.key]);
    }
}

// Builds the Insérer Champ submenu: insertAllFields first, then a separator, then one entry per
// headerFieldCaptions item, where each empty caption becomes a separator. With the current table
// that gives ten fields, a separator, then DATE and HEURE.
void addFieldMenu(QMenu* menu, const CommandActions& actions) {
    QMenu* fields = menu->addMenu(QStringLiteral("Insérer Champ"));
    fields->addAction(actions[QStringLiteral("insertAllFields")]);
    fields->addSeparator();
    for (const char* caption : headerFieldCaptions) {
        if (*caption == '\0')
            fields->addSeparator();
        else
            fields->addAction(actions[QStringLiteral("field_") + QLatin1String(caption)]);
    }
}

} // namespace

// Must run before the menu builders. Rows are grouped by the menu that mainly shows them, but each
// key is registered only once. Commands shared by a main menu and a context menu, such as bold or
// copy, are added here only, in the Editer group.
void addWindowActions(CommandActions& actions) {
    // "Fichier"
    addRows(actions,
            {
                {"DoCompose", u"Mise en forme", {key(Qt::Key_F5)}, u"composer le document"},
                {"showEditPage", u"Edition", {key(Qt::Key_F2)}},
                {"showChanges",
                 u"Écarts",
                 {key(Qt::Key_F8)},
                 u"ce que les règles ont changé au résultat reçu"},
                {"printerSetupDefault", u"Défaut ...", {}},
                {"choosePdfPrinter", u"PDF ...", {}},
                {"chooseApicryptPrinter", u"Apicrypt ...", {}},
                {"DoPrint", u"Imprimer", {key(Qt::ControlModifier | Qt::Key_P)}},
                {"DoPDF", u"Imprimer en PDF", {key(ctrlShift | Qt::Key_P), key(Qt::Key_F6)}},
                {"DoApicrypt", u"Apicrypt", {key(ctrlShift | Qt::Key_Y), key(Qt::Key_F7)}},
                {"DoEmail", u"Email", {}},
                {"DoCopy", u"Copier", {key(ctrlShift | Qt::Key_K)}},
                {"saveDocument", u"Enregistrer", {}},
                {"quit",
                 u"&Quitter",
                 {key(Qt::ControlModifier | Qt::Key_Q)},
                 u"Quitter|Quitte l'application"},
            });
    // "Editer" and the formatting commands of the context menus and the toolbar
    addRows(actions,
            {
                {"copy", u"C&opier", {QKeySequence::Copy}},
                {"paste", u"Co&ller", {QKeySequence::Paste}},
                {"cut", u"Co&uper", {QKeySequence::Cut}},
                {"delete", u"&Supprimer", {}},
                {"selectAll", u"&Tout sélectionner", {QKeySequence::SelectAll}},
                {"undo", u"&Annuler", {QKeySequence::Undo}},
                {"bold", u"&Gras", {key(Qt::ControlModifier | Qt::Key_B)}, u"", true},
                {"italic", u"Itali&que", {key(Qt::ControlModifier | Qt::Key_I)}, u"", true},
                {"underline", u"Sou&ligné", {key(Qt::ControlModifier | Qt::Key_U)}, u"", true},
                {"strikeOut",
                 u"&Barré",
                 {key(ctrlShift | Qt::KeypadModifier | Qt::Key_Slash)},
                 u"",
                 true},
                {"bullets",
                 u"&Puces",
                 {key(ctrlShift | Qt::Key_Backslash), key(ctrlShift | Qt::Key_Bar)},
                 u"",
                 true},
                {"alignLeft", u"Aligner à gauc&he", {key(Qt::AltModifier | Qt::Key_G)}, u"", true},
                {"center", u"Ce&ntrer", {key(Qt::AltModifier | Qt::Key_C)}, u"", true},
                {"alignRight", u"Aligner à &droite", {key(Qt::AltModifier | Qt::Key_D)}, u"", true},
                {"numbering", u"Numérotation", {}, u"puces numérotées"},
                {"justify", u"Justifier", {}, u"justifier le texte"},
                {"baseFont", u"Police", {}},
                {"saveAllRtf", u"Enregistrer", {}},
                {"openInWordProcessor", u"ouvrir le document dans WRITE", {}},
            });
    // "Afficher" and "Outils"
    for (const ViewOptionEntry& option : viewOptions())
        addOption(actions, option.name, option.caption, option.key, option.hint);
    // Only the Toggle and Command items of the processing table become actions. Other items get no
    // QAction, so a menu cannot place them by key.
    for (const ProcessingOptionEntry& option : processingOptions()) {
        if (option.item == OptionItem::Toggle || option.item == OptionItem::Command)
            addOption(actions, option.name, option.caption, option.key, option.hint);
    }
    addRows(actions,
            {
                {"associateMailto", u"Associer le programme de messagerie au protocole Mailto", {}},
                {"INI_GET", u"Restaurer la configuration", {}},
                {"ini_save", u"Enregistrer la configuration", {}},
            });
    // "?"
    addRows(actions,
            {
                {"notes", u"Notes", {}, u"ouvrir le bloc note"},
                {"introduction", u"Introduction", {}},
                {"commandLineHelp", u"Comment écrire la ligne de commande dans Korvil", {}},
                {"commandLineExample",
                 u"Exemple de ligne de commande pour la Passerelle KORVIL",
                 {},
                 u"place dans le presse-papiers la ligne de commande pour Korvil"},
                {"about", u"A propos", {}},
            });
    // The context menus' own commands
    addRows(
        actions,
        {
            {"copyAll", u"Copier tout", {}},
            {"titleFromLine", u"TITRE DOCUMENT / LIGNE ...", {key(ctrlShift | Qt::Key_L)}},
            {"titleFromText", u"TITRE DOCUMENT / TEXTE ...", {key(ctrlShift | Qt::Key_T)}},
            // DoPDF's key too: the focused control decides, the preview's menu holding this entry.
            {"FMT_InserePARA",
             u"Insérer une marque de paragraphe avant cette ligne",
             {key(ctrlShift | Qt::Key_P)}},
            {"styleTitle", u"Style &Titre", ctrlShiftDigit(Qt::Key_1, Qt::Key_Exclam)},
            {"styleSubtitle", u"Style &Sous-Titre", ctrlShiftDigit(Qt::Key_2, Qt::Key_At)},
            {"styleHighlight", u"Style Surligné", ctrlShiftDigit(Qt::Key_3, Qt::Key_NumberSign)},
            {"deleteWholeLine", u"Ligne entière à &supprimer", {key(ctrlShift | Qt::Key_X)}},
            {"deleteLineStarting",
             u"Ligne à suppr. si &commence par ...",
             {key(ctrlShift | Qt::Key_B)}},
            {"deleteLineContaining",
             u"Ligne à suppr.si cont&ient ...",
             {key(ctrlShift | Qt::Key_I)}},
            {"deleteLineEnding", u"Ligne à Suppr. si finit par ...", {key(ctrlShift | Qt::Key_E)}},
            {"deleteTaggedKeepTags",
             u"Suppr. texte &entre ... et ... balises conservées",
             {key(ctrlShift | Qt::Key_Period), key(ctrlShift | Qt::Key_Greater)}},
            // The browser-home key of the earlier keyboards, or Ctrl+Shift+comma beside it.
            {"deleteTaggedWithTags",
             u"Suppr. texte entre ... et ... balises supprimées",
             {key(ctrlShift | Qt::Key_Comma), key(ctrlShift | Qt::Key_Less),
              key(ctrlShift | Qt::Key_HomePage)}},
            {"replaceExpression",
             u"Expression ... à Remplacer par ...",
             {key(ctrlShift | Qt::Key_R)}},
            {"takeBackCapture",
             u"Annuler la dernière règle",
             {key(ctrlShift | Qt::Key_A)},
             u"retirer la dernière règle ajoutée depuis l'aperçu et remettre en forme le "
             u"résultat reçu"},
            {"editHeaderInWordProcessor", u"Editer dans le traitement de texte (WORD)", {}},
            {"reloadHeader", u"Recharger l'entête", {}},
            {"HEAD_SAVE", u"Enregistrer", {}},
            {"insertAllFields", u"Insérer tous", {}},
            {"replaceTitle", u"Remplacer le titre", {}},
            {"editBodyInWordProcessor", u"Editer dans (WORD)", {}},
            {"reloadBody", u"Recharger le contenu", {}},
            {"BODY_SAVE", u"Enregistrer", {}},
            {"selectDefaultPrinter", u"Par défaut", {}},
            {"selectPdfPrinter", u"PDF", {}},
            {"selectApicryptPrinter", u"Apicrypt", {}},
            {"addRecipient", u"Ajouter", {}},
            {"changeRecipient", u"Modifier", {}},
            {"removeRecipient", u"Supprimer", {}},
            {"sortList", u"Ordonner", {}},
        });
    // Mirrors addFieldMenu: each non-empty caption becomes an action named field_ plus the
    // caption, e.g. field_NOM, with the caption as its text. Empty captions are separators there
    // and get no action here.
    for (const char* caption : headerFieldCaptions) {
        if (*caption != '\0')
            actions.add(QStringLiteral("field_") + QLatin1String(caption), QLatin1String(caption));
    }
}

// Builds the five menus in bar order from the actions that addWindowActions registered. Submenus
// are inserted between addMenu calls so that they land at that point of their parent menu.
void buildMainMenu(QMainWindow& window, const CommandActions& actions) {
    QMenuBar* bar = window.menuBar();

    QMenu* file = bar->addMenu(QStringLiteral("Fichier"));
    addMenu(file, actions, {"DoCompose", "showEditPage", ""});
    QMenu* printerSetup = file->addMenu(QStringLiteral("Co&nfigurer l'impression..."));
    printerSetup->menuAction()->setToolTip(QStringLiteral("Configurer l'impression"));
    addMenu(printerSetup, actions,
            {"printerSetupDefault", "choosePdfPrinter", "chooseApicryptPrinter"});
    addMenu(file, actions,
            {"", "DoPrint", "", "DoPDF", "DoApicrypt", "DoEmail", "DoCopy", "", "quit"});

    QMenu* edit = bar->addMenu(QStringLiteral("Editer"));
    addMenu(edit, actions,
            {"copy", "paste", "cut", "delete", "selectAll", "undo", "takeBackCapture", "", "bold",
             "italic", "underline", "strikeOut", "bullets", "", "alignLeft", "center",
             "alignRight"});

    QMenu* view = bar->addMenu(QStringLiteral("Afficher"));
    addMenu(view, actions,
            {ViewOption::StayOnTop,
             "",
             ViewOption::Header,
             "",
             ViewOption::Toolbar,
             ViewOption::StatusBar,
             "",
             ViewOption::CommandButtons,
             ViewOption::FormatButtons,
             "",
             ViewOption::PdfButton,
             ViewOption::ApicryptButton,
             ViewOption::EmailButton,
             ViewOption::SaveButton,
             "",
             ViewOption::PrinterList,
             "",
             ViewOption::RegexPages,
             "",
             "showChanges"});
    // "Entête" shows a radio mark rather than a tick: menus draw one for the entries of an
    // exclusive group, and a group of one may still be unchecked.
    auto* headerGroup = new QActionGroup(view);
    // With plain Exclusive, clicking the checked entry would leave it checked; ExclusiveOptional
    // lets Entête be turned off again.
    headerGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    headerGroup->addAction(actions[storedName(ViewOption::Header)]);

    QMenu* tools = bar->addMenu(QStringLiteral("Outils"));
    addMenu(tools, actions,
            {ProcessingOption::Dialogs, "", ProcessingOption::ReadClipboard,
             ProcessingOption::RemoveEmptyFields, ProcessingOption::AutoPrint,
             ProcessingOption::PrintAndQuit, "", ProcessingOption::AutoCopyMode, "",
             ProcessingOption::WrapTitles, ProcessingOption::WrapSubtitles,
             ProcessingOption::ReduceBlankLines, "", ProcessingOption::ProcessBody,
             ProcessingOption::RegexStyles, "", "associateMailto"});
    // AutoCopyMode is placed in Outils and then hidden, so the menu shows no entry for it while
    // the action stays registered under its name.
    actions[storedName(ProcessingOption::AutoCopyMode)]->setVisible(false);
    QMenu* advanced = tools->addMenu(QStringLiteral("Avancé ..."));
    addMenu(advanced, actions, {"INI_GET"});
    addMenu(tools, actions, {"ini_save"});

    QMenu* help = bar->addMenu(QStringLiteral("?"));
    addMenu(help, actions,
            {"notes", "", "introduction", "commandLineHelp", "commandLineExample", "", "about"});
    // Turns on tooltips for every menu found under the bar, submenus included, so the hints and
    // the printer submenu's tooltip appear. Menus added to the bar after this call are not
    // covered.
    for (QMenu* menu : bar->findChildren<QMenu*>())
        menu->setToolTipsVisible(true);
}

// Creates each context menu with window as its parent, so Qt deletes them with the window. Each
// menu gets the object name given here, and the actions placed in it are the same QActions the
// main menu uses.
ContextMenus buildContextMenus(QMainWindow& window, const CommandActions& actions) {
    const auto menu = [&window](const char* name) {
        auto* created = new QMenu(&window);
        created->setObjectName(QLatin1String(name));
        return created;
    };
    // Aggregate initialization fills ContextMenus in member order, so this list must follow the
    // struct: pop_head first, Popup_VALUELIST last.
    ContextMenus menus{menu("pop_head"),       menu("pop_body"),    menu("Popup_TEXTE"),
                       menu("Pop_printers"),   menu("Popup_EMAIL"), menu("Popup_MEMO"),
                       menu("Popup_VALUELIST")};

    // The header menu is built in three steps so that the Insérer Champ submenu lands between
    // HEAD_SAVE and the formatting entries.
    addMenu(menus.pop_head, actions,
            {"editHeaderInWordProcessor", "reloadHeader", "HEAD_SAVE", ""});
    addFieldMenu(menus.pop_head, actions);
    addMenu(menus.pop_head, actions,
            {"", "bold", "italic", "underline", "strikeOut", "bullets", "alignLeft", "center",
             "alignRight"});

    addMenu(menus.pop_body, actions,
            {"paste", "", "replaceTitle", "", "editBodyInWordProcessor", "reloadBody", "BODY_SAVE",
             "", "bold", "italic", "underline", "strikeOut", "bullets", "", "alignLeft", "center",
             "alignRight"});

    addMenu(menus.Popup_TEXTE, actions,
            {"cut",
             "paste",
             "copy",
             "copyAll",
             "",
             "titleFromLine",
             "titleFromText",
             "FMT_InserePARA",
             "",
             "styleTitle",
             "styleSubtitle",
             "styleHighlight",
             "",
             "deleteWholeLine",
             "deleteLineStarting",
             "deleteLineContaining",
             "deleteLineEnding",
             "",
             "deleteTaggedKeepTags",
             "deleteTaggedWithTags",
             "",
             "replaceExpression",
             "takeBackCapture",
             "",
             "showChanges"});

    addMenu(menus.Pop_printers, actions,
            {"selectDefaultPrinter", "selectPdfPrinter", "selectApicryptPrinter"});
    menus.Pop_printers->setDefaultAction(actions[QStringLiteral("selectDefaultPrinter")]);

    addMenu(menus.Popup_EMAIL, actions, {"addRecipient", "changeRecipient", "removeRecipient"});
    addMenu(menus.Popup_MEMO, actions, {"sortList"});
    // sortList appears in both Popup_MEMO and Popup_VALUELIST as one shared action, so triggering
    // it from either menu runs the same handler.
    addMenu(menus.Popup_VALUELIST, actions, {"sortList", "ini_save"});
    return menus;
}

} // namespace tavelorn
