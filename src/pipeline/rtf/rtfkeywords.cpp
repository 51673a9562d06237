/*
 * Maps RTF control words to their KeywordEntry through one table, built on first use and never
 * changed afterwards. Most words come from an initializer list with their keyword and, for the
 * Character keyword, the character they stand for. Underline variants and skipped destinations are
 * added by loops. findKeyword is the only way in and returns pointers into that table.
 */
#include "rtfkeywords.h"

#include <unordered_map>

namespace tavelorn::rtf {

namespace {

// Keyed by views of string literals, so that looking a word up allocates nothing.
const std::unordered_map<std::string_view, KeywordEntry>& keywordTable() {
    using K = Keyword;
    // A function-local static built by an immediately invoked lambda: the table is made once, on
    // the first lookup, and the language makes that first initialisation run only once even if
    // several threads call in.
    static const std::unordered_map<std::string_view, KeywordEntry> table = [] {
        // Several words share one keyword, so the reader treats them alike: "levelnfc" and
        // "levelnfcn" both set a level's number format, "highlight", "cb" and "chcbpat" all set
        // the background, and the letter and Roman \pn formats all count as PnDecimal.
        std::unordered_map<std::string_view, KeywordEntry> t = {
            {"fonttbl", {K::FontTable}},
            {"colortbl", {K::ColorTable}},
            {"listtable", {K::ListTable}},
            {"listoverridetable", {K::ListOverrideTable}},
            {"leveltext", {K::LevelText}},
            {"pn", {K::Pn}},
            {"pntxta", {K::PnTextAfter}},
            {"upr", {K::UnicodePair}},
            {"ud", {K::UnicodeText}},
            {"fldinst", {K::FieldInstruction}},
            {"ansicpg", {K::AnsiCodePage}},
            {"mac", {K::Mac}},
            {"pc", {K::Pc}},
            {"pca", {K::Pca}},
            {"deff", {K::DefaultFont}},
            {"fcharset", {K::FontCharset}},
            {"cpg", {K::CodePage}},
            {"red", {K::Red}},
            {"green", {K::Green}},
            {"blue", {K::Blue}},
            {"list", {K::List}},
            {"listlevel", {K::ListLevel}},
            {"levelnfc", {K::LevelNumberFormat}},
            {"levelnfcn", {K::LevelNumberFormat}},
            {"levelstartat", {K::LevelStart}},
            {"listid", {K::ListId}},
            {"ls", {K::ListNumber}},
            {"plain", {K::Plain}},
            {"f", {K::Font}},
            {"fs", {K::FontSize}},
            {"cf", {K::Color}},
            {"highlight", {K::Background}},
            {"cb", {K::Background}},
            {"chcbpat", {K::Background}},
            {"b", {K::Bold}},
            {"i", {K::Italic}},
            {"ul", {K::Underline}},
            {"ulnone", {K::UnderlineNone}},
            {"strike", {K::Strike}},
            {"striked", {K::Strike}},
            {"v", {K::Hidden}},
            {"pard", {K::ParagraphDefault}},
            {"ql", {K::AlignLeft}},
            {"qr", {K::AlignRight}},
            {"qc", {K::AlignCenter}},
            {"qj", {K::AlignJustify}},
            {"qd", {K::AlignJustify}},
            {"li", {K::LeftIndent}},
            {"lin", {K::LeftIndent}},
            {"ilvl", {K::ListLevelNumber}},
            {"pnlvlblt", {K::PnBullet}},
            {"pnlvlbody", {K::PnBody}},
            {"pnlvlcont", {K::PnContinue}},
            {"pndec", {K::PnDecimal}},
            {"pnucltr", {K::PnDecimal}},
            {"pnlcltr", {K::PnDecimal}},
            {"pnucrm", {K::PnDecimal}},
            {"pnlcrm", {K::PnDecimal}},
            {"pnstart", {K::PnStart}},
            {"par", {K::Paragraph}},
            {"line", {K::Line}},
            {"cell", {K::Cell}},
            {"nestcell", {K::Cell}},
            {"row", {K::Row}},
            {"nestrow", {K::Row}},
            {"sect", {K::Section}},
            {"tab", {K::Tab}},
            {"u", {K::Unicode}},
            {"uc", {K::UnicodeSkip}},
            {"bin", {K::Binary}},
            {"chftn", {K::FootnoteMark}},
            {"field", {K::Field}},
            {"emdash", {K::Character, u'\u2014'}},
            {"endash", {K::Character, u'\u2013'}},
            {"emspace", {K::Character, u'\u2003'}},
            {"enspace", {K::Character, u'\u2002'}},
            {"qmspace", {K::Character, u'\u2005'}},
            {"bullet", {K::Character, u'\u2022'}},
            {"lquote", {K::Character, u'\u2018'}},
            {"rquote", {K::Character, u'\u2019'}},
            {"ldblquote", {K::Character, u'\u201C'}},
            {"rdblquote", {K::Character, u'\u201D'}},
            {"zwj", {K::Character, u'\u200D'}},
            {"zwnj", {K::Character, u'\u200C'}},
            {"zwbo", {K::Character, u'\u200B'}},
            {"zwnbo", {K::Character, u'\uFEFF'}},
        };
        // Groups whose content is not part of the document's text.
        for (const char* word :
             {"ulw", "uld", "uldb", "ulwave", "ulth", "uldash", "uldashd", "uldashdd", "ulhwave",
              "ulldash", "ulthd", "ulthdash", "ulthdashd", "ulthdashdd", "ulthldash", "ululdbwave"})
            t.emplace(word, KeywordEntry{K::Underline});
        // Every word here maps to Skipped, which isDestination counts as a destination;
        // destinationWord then marks the group Skip, so nothing inside it reaches the document or
        // the tables. emplace leaves any word already in the table as it was, so these loops can
        // only add words, never change one. The views built from these pointers stay valid because
        // string literals last for the whole program.
        for (const char* word : {"stylesheet", "info",         "pict",      "object",
                                 "header",     "headerl",      "headerr",   "headerf",
                                 "footer",     "footerl",      "footerr",   "footerf",
                                 "footnote",   "annotation",   "xe",        "tc",
                                 "txe",        "rxe",          "pntext",    "listtext",
                                 "nonshppict", "shp",          "themedata", "colorschememapping",
                                 "datastore",  "latentstyles", "rsidtbl",   "generator",
                                 "revtbl",     "pgdsctbl",     "bkmkstart", "bkmkend",
                                 "atnid",      "atnauthor",    "atndate",   "atnref",
                                 "author",     "operator",     "title",     "subject",
                                 "keywords",   "comment",      "doccomm",   "company",
                                 "category",   "manager",      "hlinkbase", "template",
                                 "filetbl",    "docvar",       "ftnsep",    "ftnsepc",
                                 "ftncn",      "aftnsep",      "aftnsepc",  "aftncn",
                                 "listname",   "levelnumbers", "pntxtb",    "pnseclvl",
                                 "xmlnstbl",   "mmathPr",      "userprops", "falt",
                                 "panose",     "fname",        "objdata",   "blipuid",
                                 "sp",         "sn",           "sv",        "nonesttables"})
            t.emplace(word, KeywordEntry{K::Skipped});
        // The local table is moved or elided into the static, so the views it holds are not copied
        // as strings.
        return t;
    }();
    return table;
}

} // namespace

// The lookup is by exact, case-sensitive match on the view, so "B" or "Fonttbl" find nothing, and
// no string is built for the search.
const KeywordEntry* findKeyword(std::string_view word) {
    const auto& table = keywordTable();
    const auto it = table.find(word);
    // The pointer stays valid for the program's life: the table is const after construction, so no
    // insert can rehash it or move its entries. A null result means the reader ignores the word,
    // unless a preceding \* makes it skip the group.
    return it == table.end() ? nullptr : &it->second;
}

} // namespace tavelorn::rtf
