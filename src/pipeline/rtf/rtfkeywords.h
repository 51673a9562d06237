#pragma once

#include <string_view>

namespace tavelorn::rtf {

// Every control word the reader acts on. Unknown words are ignored, and unknown
// destinations (`\*`) are skipped with their whole group.
enum class Keyword {
    // destinations
    FontTable,
    ColorTable,
    ListTable,
    ListOverrideTable,
    LevelText,
    Pn,
    PnTextAfter,
    UnicodePair,
    UnicodeText,
    FieldInstruction,
    Skipped,
    // document
    AnsiCodePage,
    Mac,
    Pc,
    Pca,
    DefaultFont,
    // tables of fonts, colours and lists
    FontCharset,
    CodePage,
    Red,
    Green,
    Blue,
    List,
    ListLevel,
    LevelNumberFormat,
    LevelStart,
    ListId,
    // character formatting
    Plain,
    Font,
    FontSize,
    Color,
    Background,
    Bold,
    Italic,
    Underline,
    UnderlineNone,
    Strike,
    Hidden,
    // paragraph formatting
    ParagraphDefault,
    AlignLeft,
    AlignRight,
    AlignCenter,
    AlignJustify,
    LeftIndent,
    ListNumber,
    ListLevelNumber,
    PnBullet,
    PnBody,
    PnContinue,
    PnDecimal,
    PnStart,
    // text
    Paragraph,
    Line,
    Cell,
    Row,
    Section,
    Tab,
    Unicode,
    UnicodeSkip,
    Binary,
    Character,
    FootnoteMark,
    Field,
};

// The destinations come first in Keyword.
constexpr bool isDestination(Keyword keyword) {
    return keyword <= Keyword::Skipped;
}

struct KeywordEntry {
    Keyword keyword;
    char16_t character = 0; ///< for Keyword::Character
};

/// The entry of a control word, or nothing for a word the reader ignores.
const KeywordEntry* findKeyword(std::string_view word);

} // namespace tavelorn::rtf
