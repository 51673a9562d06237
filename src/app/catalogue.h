#pragma once

#include "config/checkstates.h"
#include "pipeline/colorvalue.h"
#include "pipeline/regexstyling.h"

#include <QKeySequence>
#include <QString>
#include <QStringList>
#include <span>

namespace tavelorn {

// The named components of the program, one table per kind. A row holds the name the
// configuration files store it under, what the user sees of it, its built-in value and what it
// drives; code names a component by its identifier here, never by its stored name, so that a
// slip does not compile.

/// The "Afficher" options: each shows or hides a part of the window (see ViewOptions).
enum class ViewOption {
    StayOnTop,
    Header,
    Toolbar,
    StatusBar,
    CommandButtons,
    FormatButtons,
    PdfButton,
    ApicryptButton,
    EmailButton,
    SaveButton,
    PrinterList,
    RegexPages,
};

/// The options that change how a result is read, composed and handed over.
enum class ProcessingOption {
    Dialogs,           ///< the copy commands ask and report
    ReadClipboard,     ///< the clipboard is read into an empty body
    AutoCompose,       ///< stored only: nothing reads it
    RemoveEmptyFields, ///< the final step removes the merge fields left unfilled
    AutoPrint,         ///< a result just read is composed and printed
    PrintAndQuit,      ///< shown on the status bar
    AutoCopyMode,      ///< the start composes, copies the result and closes
    WrapTitles,        ///< the line styles put blank lines around titles
    WrapSubtitles,     ///< … and around subtitles
    ReduceBlankLines,  ///< the final step keeps one blank line of several
    ProcessBody,       ///< the body is cleaned and styled
    RegexStyles,       ///< the pattern rules style the body
    PathoBullet,       ///< the pathological rule bullets its lines
};

/// How the user changes an option.
enum class OptionItem {
    Toggle,   ///< its menu item toggles it
    Command,  ///< its menu item runs a command that sets it
    CheckBox, ///< a check box of the configuration page
    None,     ///< only the configuration file changes it
};

struct ViewOptionEntry {
    ViewOption id;
    const char* name; ///< stored in CASES_A_COCHER
    const char16_t* caption;
    QKeySequence key;
    const char16_t* hint;
    bool checked;
};

struct ProcessingOptionEntry {
    ProcessingOption id;
    const char* name; ///< stored in CASES_A_COCHER
    OptionItem item;
    const char16_t* caption;
    QKeySequence key;
    const char16_t* hint;
    bool checked;

    SwitchKind kind() const {
        return item == OptionItem::CheckBox ? SwitchKind::CheckBox : SwitchKind::MenuItem;
    }
};

std::span<const ViewOptionEntry> viewOptions();
std::span<const ProcessingOptionEntry> processingOptions();
const ViewOptionEntry& entryOf(ViewOption option);
const ProcessingOptionEntry& entryOf(ProcessingOption option);
QString storedName(ViewOption option);
QString storedName(ProcessingOption option);

/// The lists of lines that the body's rules use, each stored in a file of its name.
enum class LineListId {
    Titles,             ///< lines styled as titles
    Subtitles,          ///< lines styled as subtitles
    Highlights,         ///< lines highlighted
    Paragraphs,         ///< lines given a paragraph mark before them
    TitleLines,         ///< whole lines that give the document its title
    DeletedLines,       ///< lines deleted where they stand whole
    DeletedLinesStart,  ///< lines deleted when they start so
    DeletedLinesEnd,    ///< lines deleted when they end so
    DeletedLinesWithin, ///< lines deleted when they hold it
};

/// The lists of pairs that the body's rules use, each stored in a file of its name.
enum class PairListId {
    TitlesByText,      ///< an expression found in the text gives the title
    TaggedTextAndTags, ///< the text between two tags is deleted with them
    TaggedTextOnly,    ///< the text between two tags is deleted, the tags kept (never applied)
    Replacements,      ///< a word replaced by another
    Joins,             ///< two parts joined into one word
    PatternNotes,      ///< the notations shown beside the pattern rules; no rule reads it
};

struct LineListEntry {
    LineListId id;
    const char* name;
    std::initializer_list<const char16_t*> lines; ///< built in
};

struct PairListEntry {
    PairListId id;
    const char* name;
    std::initializer_list<const char16_t*> lines; ///< built in, "key=value"
};

std::span<const LineListEntry> lineLists();
std::span<const PairListEntry> pairLists();
QString storedName(LineListId list);
QString storedName(PairListId list);

/// The looks given to what the rules find, each a caption bar on the configuration page.
enum class StyleId {
    Title,
    Subtitle,
    Highlight,
    RegexBold,
    RegexTitle,
    RegexSubtitle,
    RegexLabel,
    RegexValue,
    RegexPathological,
    RegexNormal,
    RegexNegative,
    RegexPositive,
    RegexName,
    RegexPlace,
};

struct StyleEntry {
    StyleId id;
    const char* name; ///< stored in the styles file
    const char16_t* caption;
    ColorValue fontColor;
    ColorValue background;
    bool editableByClick;
};

std::span<const StyleEntry> styles();
QString storedName(StyleId style);

/// A pattern rule's stored parts: its switch, its pattern and its look.
struct RegexRuleEntry {
    RegexRule id;
    const char* switchName;  ///< stored in CASES_A_COCHER
    const char* patternName; ///< stored in the patterns file
    StyleId style;
    const char16_t* pattern; ///< built in
    const char16_t* hint;    ///< the pattern edit's tooltip, or none
    const char16_t* placeholder;
};

/// In the order of the configuration file.
std::span<const RegexRuleEntry> regexRules();
const RegexRuleEntry& entryOf(RegexRule rule);

/// The page controls, each remembering the page it shows.
enum class PageControlId {
    Main,          ///< the window's three pages
    Configuration, ///< the configuration's four pages
    Styles,        ///< the line styles
    Content,       ///< the content rules
    TitleRules,    ///< the title rules
    LineDeletions, ///< the line deletions
    TaggedTexts,   ///< the tagged texts
    Replacements,  ///< the replacements
    RegexRules,    ///< the pattern rules
};

struct PageControlEntry {
    PageControlId id;
    const char* name; ///< stored in PAGES
};

/// In the order of the configuration file.
std::span<const PageControlEntry> pageControls();
QString storedName(PageControlId pages);

} // namespace tavelorn
