/*
 * Moves the configuration between the Workspace and the data folder's files. Loading runs through
 * loadFiles, or INI_GET, which adds the system's printer list: it removes leftover temporary
 * files, reads the window, switches, fonts, margin, header document, list files, styles, patterns
 * and pages, and collects the files it could not read. It then calls remember, so the ChangeSaver
 * takes what was loaded as the files' contents. Saving builds the same StoredFiles snapshot from
 * the Workspace and hands it to the ChangeSaver. Components are chosen by their name's prefix or
 * marker, so a component whose name does not match is neither loaded nor saved.
 */
#include "configuration.h"

#include "config/checkstates.h"
#include "config/inivalues.h"
#include "config/stylefile.h"
#include "config/windowgeometry.h"
#include "pipeline/filewriting.h"
#include "pipeline/usererror.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/printers.h"
#include "workspace.h"

#include <QFile>
#include <QFileInfo>
#include <cmath>

namespace tavelorn {

namespace {

// The name the window geometry is stored under, next to the program name.
const QString windowName = QStringLiteral("Form1");
const QString headerFileName = QStringLiteral("@ENTETE.RTF");
const QString titlesFile = QStringLiteral("Combo_TITRE.TXT");
const QString recipientsFile = QStringLiteral("EMAILS_TO.TXT");
// Patterns are read and written in the rules section of this separate file, which is passed as the
// last argument to ReadString and setString.
const QString patternsFile = QStringLiteral("EXPRESSIONS_REGULIERES.INI");
const QString rtfSection = QStringLiteral("RTF");
const QString headHeightKey = QStringLiteral("HEAD_HEIGHT");
const QString marginKey = QStringLiteral("MARGE");
const QString optionsSection = QStringLiteral("OPTIONS");
const QString senderKey = QStringLiteral("FROM");
const QString foldersSection = QStringLiteral("DOSSIERS");
const QString saveFolderKey = QStringLiteral("SAVEAS");
const QString helpSection = QStringLiteral("AIDE");
const QString patternSection = QStringLiteral("REGLES");
const QString pagesSection = QStringLiteral("PAGES");
const QString printersSection = QStringLiteral("PRINTERS");
// Shown by listPrinters when the system lists no printer, just before the printer set-up dialog
// opens.
const QString noPrinterWarning =
    QStringLiteral("ATTENTION !!!\r\n\r\nVous n'avez pas déclaré d'imprimante par défaut\r\n"
                   "Ou celle-ci a été désactivée\r\n\r\n"
                   "Vous devez définier une imprimante par défaut !");
// Set as the hint of every style panel on each load.
const QString styleHint = QStringLiteral(
    "Pour modifer le style cliquer sur le barre de titre du panneau:\"GAUCHE=TEXTE+DROIT=FOND\"");

// The naming rules that say which components the configuration stores.
bool isLineList(const QString& name) {
    return name.startsWith(QLatin1String("MEMO"));
}
bool isPairList(const QString& name) {
    return name.startsWith(QLatin1String("LISTE"));
}
bool isStylePanel(const QString& name) {
    return name.startsWith(QLatin1String("STYLE_"));
}
bool isPatternEdit(const QString& name) {
    // Unlike the three rules above, this marker may appear anywhere in the name, not just at its
    // start.
    return name.contains(QLatin1String("_REGEX_"));
}

// A size from the file is taken only within the slider's range.
void loadFontSize(const SettingsStore& store, const QString& key, FontSizeSlider& slider,
                  RichDocument& editor) {
    // The editor's current size is the default, so an absent key keeps it. The editor always ends
    // up with the slider's value: if the slider held 10 and the file gives a size above the
    // maximum, the editor gets 10, whatever size it had before.
    const int stored = store.ReadInteger(rtfSection, key, static_cast<int>(editor.Font().size));
    if (stored >= FontSizeSlider::minimum && stored <= FontSizeSlider::maximum)
        slider.value = stored;
    CharAttributes font = editor.Font();
    font.size = slider.value;
    editor.SetFont(font);
}

// An absent key keeps the editor's current font name.
void loadFontName(const SettingsStore& store, const QString& key, RichDocument& editor) {
    CharAttributes font = editor.Font();
    font.name = store.ReadString(rtfSection, key, font.name);
    editor.SetFont(font);
}

void saveFont(IniValues& values, const QString& sizeKey, const QString& nameKey,
              const RichDocument& editor) {
    // Sizes are stored as integers; lround rounds halves away from zero, so a size of 10.5 is
    // saved as 11.
    values.setInteger(rtfSection, sizeKey, static_cast<int>(std::lround(editor.Font().size)));
    values.setString(rtfSection, nameKey, editor.Font().name);
}

} // namespace

// store_ is built from locations_ and saver_ from store_; the members are declared in that order,
// so each one is ready when the next is built. startedAt_ marks this run's start for
// removeAbandonedWrites.
Configuration::Configuration(Workspace& workspace, FileLocations locations, Dialogs& dialogs,
                             const Clock& clock, std::chrono::milliseconds lockWait)
    : workspace_(workspace)
    , locations_(std::move(locations))
    , store_(locations_.MainIniFile(), lockWait)
    , dialogs_(dialogs)
    , clock_(clock)
    , saver_(store_)
    , startedAt_(clock.now()) {
    // Before any load, the built-in content stands for what the files hold: a save merges
    // this run's changes to it into whatever is there.
    remember();
}

QString Configuration::stylesFile() const {
    return locations_.file(QStringLiteral("STYLES.INI"));
}

QString Configuration::senderAddress() const {
    return store_.ReadString(optionsSection, senderKey, QString());
}

// Written straight through the store, not through the ChangeSaver, so it takes effect without
// ini_save.
void Configuration::setSenderAddress(const QString& address) const {
    store_.WriteString(optionsSection, senderKey, address);
}

QString Configuration::saveFolder(const QString& fallback) const {
    return store_.ReadString(foldersSection, saveFolderKey, fallback);
}

void Configuration::setSaveFolder(const QString& folder) const {
    store_.WriteString(foldersSection, saveFolderKey, folder);
}

// Any page other than Introduction uses the command-line key.
QString Configuration::helpAddress(HelpPage page, const QString& installed) const {
    const QString key = page == HelpPage::Introduction ? QStringLiteral("INTRODUCTION")
                                                       : QStringLiteral("LIGNE_COMMANDE");
    return store_.ReadString(helpSection, key, installed);
}

int Configuration::storedHeadPanelHeight(int fallback) const {
    return store_.ReadInteger(rtfSection, headHeightKey, fallback);
}

// Builds values for this one style, with the lower-case font key spelling, and writes them at
// once; the full save uses the capital spelling.
void Configuration::writeStyle(StyleId style) const {
    IniValues values;
    saveStyle(values, stylesFile(), storedName(style), workspace_.style(style),
              FontKeySpelling::Lower);
    store_.write(values);
}

QString Configuration::headerFile() const {
    return locations_.file(headerFileName);
}

QString Configuration::listFile(const QString& component) const {
    return locations_.file(component + QStringLiteral(".TXT"));
}

// The printer list is filled even when loading failed, and only then is the error rethrown, so the
// user gets both the printers and the message.
void Configuration::INI_GET(Printers& printers) {
    try {
        loadFiles();
    } catch (const UserError&) {
        listPrinters(printers);
        throw;
    }
    listPrinters(printers);
}

void Configuration::loadFiles() {
    removeAbandonedWrites();
    // A settings error is held rather than thrown until the printer names are read and remember
    // has run, so whatever did load counts as the files' contents before the error comes out.
    std::optional<UserError> error;
    try {
        loadSettings();
    } catch (const UserError& raised) {
        error = raised;
    }
    loadPrinterNames();
    // The printer names just read are what the files hold, as much as the rest.
    remember();
    if (error)
        throw *error;
}

void Configuration::removeAbandonedWrites() {
    // With a zero wait, a lock held by another program skips the cleanup instead of delaying the
    // start.
    try {
        // Under the lock, no temporary file is another program's write still going on.
        const DataFolderLock lock(locations_.ProgramFolder(), std::chrono::milliseconds(0));
        removeAbandonedTemporaryFiles(locations_.ProgramFolder(), startedAt_);
    } catch (const UserError&) {
        // Another program is saving: the next start removes what is left.
    }
}

void Configuration::loadSettings() {
    Workspace& ws = workspace_;
    // Cleared so that only this load's failures are reported and passed to remember.
    unreadable_.clear();
    ws.windowGeometry = RestoreWindowGeometry(store_, locations_.ProgramName(), windowName,
                                              ws.windowGeometry, ws.workArea);
    LoadCheckStates(store_, ws.switches);
    FillFontList(ws.fontNames, FontSource::Screen);
    // The stored margin is rounded, then clamped to 0..100: 12.6 becomes 13 and -4 becomes 0. The
    // current margin is the default.
    ws.margin =
        std::clamp(std::round(store_.ReadFloat(rtfSection, marginKey, ws.margin)), 0.0, 100.0);
    loadFonts();
    // The window shows the stored height; holding it here too lets a close that moved
    // nothing leave the key alone.
    ws.headPanelHeight = storedHeadPanelHeight(ws.headPanelHeight);
    ws.RTF_BODY.Clear();
    // A file that cannot be read must not keep the rest from loading, and is reported once
    // everything else is there.
    QStringList problems;
    // loadHeader both records its path in unreadable_ and throws. Its message is collected here,
    // and the loop below skips the header path so it is not reported twice.
    try {
        loadHeader();
    } catch (const UserError& error) {
        problems << error.message();
    }
    // An absent or unreadable titles file leaves the titles as they were.
    if (auto titles = readList(locations_.file(titlesFile)))
        ws.titleEntries = *titles;
    loadComponents();
    // remember runs before the problems are thrown, so what did load is taken as the files'
    // contents and the unreadable files reach the ChangeSaver.
    remember();
    for (const QString& path : std::as_const(unreadable_)) {
        if (path != headerFile())
            problems << unreadableFileMessage(path);
    }
    if (!problems.isEmpty())
        throw UserError(problems.join(u'\n'));
}

void Configuration::loadFonts() {
    Workspace& ws = workspace_;
    loadFontSize(store_, QStringLiteral("HEAD_FONTSIZE"), ws.headFontSize, ws.RTF_HEAD);
    loadFontName(store_, QStringLiteral("HEAD_FONTNAME"), ws.RTF_HEAD);
    loadFontSize(store_, QStringLiteral("BODY_FONTSIZE"), ws.bodyFontSize, ws.RTF_BODY);
    ws.bodyFontSizeText = QString::number(ws.bodyFontSize.value);
    loadFontName(store_, QStringLiteral("BODY_FONTNAME"), ws.RTF_BODY);
    ws.fontNames.text = ws.RTF_BODY.Font().name;
}

void Configuration::loadHeader() {
    const QString path = headerFile();
    // An absent header file is not an error and leaves the header document as it is.
    if (!QFile::exists(path))
        return;
    try {
        workspace_.RTF_HEAD.Lines().LoadFromFile(path);
    } catch (const UserError&) {
        unreadable_ << path;
        throw;
    }
}

// A list file that exists but cannot be read leaves the list as it is.
std::optional<LineList> Configuration::readList(const QString& path) {
    // readListFile returns nothing both for an absent file and for a failed read; the exists check
    // tells them apart, so only a failed read is counted as unreadable.
    std::optional<LineList> list = readListFile(path);
    if (!list && QFileInfo::exists(path))
        unreadable_ << path;
    return list;
}

void Configuration::loadComponents() {
    Workspace& ws = workspace_;
    // Each matching list reads the file named after the component plus ".TXT".
    for (auto& [name, list] : ws.lineLists) {
        if (!isLineList(name))
            continue;
        if (auto read = readList(listFile(name)))
            list = *read;
    }
    for (auto& [name, list] : ws.pairLists) {
        if (!isPairList(name))
            continue;
        if (auto read = readList(listFile(name)))
            list = PairList::fromLines(read->lines, read->encoding);
    }
    for (auto& [name, style] : ws.styles) {
        if (!isStylePanel(name))
            continue;
        loadStyle(store_, stylesFile(), name, style);
        // The rule's pattern is shown in the rule's look.
        if (PatternField* edit = ws.patterns.find(
                QString(name).replace(QLatin1String("STYLE"), QLatin1String("Edit")))) {
            edit->font = style.font;
            edit->background = style.background;
        }
        style.hint = styleHint;
    }
    const QString patterns = locations_.file(patternsFile);
    for (auto& [name, edit] : ws.patterns) {
        if (isPatternEdit(name))
            edit.text = store_.ReadString(patternSection, name, edit.text, patterns);
    }
    // Each page reads 0 when its key is absent, so unlike most settings a missing key resets the
    // page.
    for (auto& [name, page] : ws.pages)
        page = store_.ReadInteger(pagesSection, name, 0);
    if (auto read = readList(locations_.file(recipientsFile))) {
        ws.recipients = *read;
        // The recipients are sorted with the clock's string comparison after each load, so they do
        // not keep the file's order.
        std::sort(ws.recipients.lines.begin(), ws.recipients.lines.end(),
                  [this](const QString& a, const QString& b) { return clock_.compare(a, b) < 0; });
    }
}

void Configuration::listPrinters(Printers& printers) {
    PrinterSettings& settings = workspace_.printers;
    settings.names = printers.names();
    // The current system printer is selected by its position in the list; indexOf gives -1 when
    // the current name is not among the names.
    if (!settings.names.isEmpty()) {
        settings.defaultPrinterName = printers.currentName();
        settings.selected = static_cast<int>(settings.names.indexOf(settings.defaultPrinterName));
    } else {
        // With no printer, the default name and the selection stay as they were.
        dialogs_.message(MessageKind::Warning, QString(), noPrinterWarning);
        printers.setupDialog();
    }
}

void Configuration::loadPrinterNames() {
    PrinterSettings& settings = workspace_.printers;
    settings.pdfPrinterName = store_.ReadString(printersSection, QStringLiteral("PDF"), QString());
    // The second name falls back to a fixed name when its key is absent; the PDF name falls back
    // to empty.
    settings.apicryptPrinterName =
        store_.ReadString(printersSection, QStringLiteral("API"), QStringLiteral("APICRYPT"));
}

void Configuration::remember() {
    // unreadable_ is passed as a set, which tells the ChangeSaver which files the load could not
    // read.
    saver_.remember(storedFiles(), QSet<QString>(unreadable_.cbegin(), unreadable_.cend()));
}

void Configuration::ini_save() {
    // Each save rebuilds the whole snapshot from the Workspace; the ChangeSaver decides what to
    // write.
    saver_.save(storedFiles());
}

StoredFiles Configuration::storedFiles() const {
    const Workspace& ws = workspace_;
    // The header document goes to headerFile as RTF text. The lists follow in a fixed order:
    // titles, line lists, pair lists, then recipients.
    StoredFiles files{iniValues(), {}, headerFile(), ws.RTF_HEAD.Rtf()};
    files.lists.push_back({locations_.file(titlesFile), ws.titleEntries});
    for (const auto& [name, list] : ws.lineLists) {
        if (isLineList(name))
            files.lists.push_back({listFile(name), list});
    }
    for (const auto& [name, list] : ws.pairLists) {
        if (isPairList(name))
            files.lists.push_back({listFile(name), {list.lines(), list.encoding}});
    }
    files.lists.push_back({locations_.file(recipientsFile), ws.recipients});
    return files;
}

IniValues Configuration::iniValues() const {
    const Workspace& ws = workspace_;
    IniValues values;
    SaveWindowGeometry(values, locations_.ProgramName(), windowName, ws.windowGeometry);
    SaveCheckStates(values, ws.switches);
    values.setInteger(rtfSection, headHeightKey, ws.headPanelHeight);
    // The margin is stored as written; the next load rounds and clamps it.
    values.setFloat(rtfSection, marginKey, ws.margin);
    saveFont(values, QStringLiteral("HEAD_FONTSIZE"), QStringLiteral("HEAD_FONTNAME"), ws.RTF_HEAD);
    saveFont(values, QStringLiteral("BODY_FONTSIZE"), QStringLiteral("BODY_FONTNAME"), ws.RTF_BODY);
    addComponentValues(values);
    const PrinterSettings& settings = ws.printers;
    values.setString(printersSection, QStringLiteral("PDF"), settings.pdfPrinterName);
    values.setString(printersSection, QStringLiteral("API"), settings.apicryptPrinterName);
    values.setInteger(printersSection, QStringLiteral("API_INDEX"), settings.apicryptPrinterIndex);
    values.setInteger(printersSection, QStringLiteral("PDF_INDEX"), settings.pdfPrinterIndex);
    return values;
}

void Configuration::addComponentValues(IniValues& values) const {
    const Workspace& ws = workspace_;
    for (const auto& [name, style] : ws.styles) {
        if (isStylePanel(name))
            saveStyle(values, stylesFile(), name, style, FontKeySpelling::Capital);
    }
    const QString patterns = locations_.file(patternsFile);
    for (const auto& [name, edit] : ws.patterns) {
        if (isPatternEdit(name))
            values.setString(patternSection, name, edit.text, patterns);
    }
    // Every page is written, whatever its value, including 0.
    for (const auto& [name, page] : ws.pages)
        values.setInteger(pagesSection, name, page);
}

} // namespace tavelorn
