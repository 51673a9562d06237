/*
 * Reads RTF bytes into a QTextDocument: read checks the header and runs a Reader inside one edit
 * block. The Reader pulls tokens from the Tokenizer and keeps a stack of GroupState, copying the
 * top on each '{' and popping it on '}', so formatting and the current destination end with their
 * group. Control words go through findKeyword to handlers that either change where the group's
 * text goes (document text, font, colour or list tables, level text, field instructions) or change
 * the top state's formatting. Document text collects as raw bytes, is decoded in the current
 * font's code page, and reaches the DocumentBuilder with the current attributes whenever
 * formatting changes, a group opens or closes, or a paragraph ends. The tables read from the
 * header are consulted each time attributes are computed.
 */
#include "rtfreader.h"

#include "../documentbuilder.h"
#include "../textutils.h"
#include "codepages.h"
#include "rtfkeywords.h"
#include "rtftokenizer.h"
#include "symbolfield.h"

#include <QHash>
#include <QList>
#include <QStringDecoder>
#include <QTextCursor>
#include <QTextDocument>
#include <map>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tavelorn::rtf {

namespace {

// The English text serves as the exception's what() message, the French one as the text shown to
// the user.
struct ReasonTexts {
    const char* english;
    const char16_t* french;
};

// The fallback after the switch covers any reason value the switch does not list.
ReasonTexts textsOf(ReadError::Reason reason) {
    switch (reason) {
    case ReadError::Reason::NotRtf:
        return {"not RTF", u"ce n'est pas du RTF"};
    case ReadError::Reason::NestedTooDeep:
        return {"RTF groups nested too deep", u"groupes imbriqués trop profondément"};
    }
    return {"unreadable RTF", u"RTF illisible"};
}

// Word nests a few dozen groups at most; beyond this the data is damaged or hostile.
constexpr std::size_t maxDepth = 4096;

// The highest first number word processors offer for a list.
constexpr int maxListStart = 32767;

// Where the text of the current group goes; each group inherits its parent's destination, so
// nested groups of a table or a skipped group stay in it.
enum class Destination : std::uint8_t {
    Text,
    Skip,
    FontTable,
    ColorTable,
    ListTable,
    LevelText,
    ListOverrideTable,
    Pn,
    PnTextAfter,
    UnicodePair, ///< `\upr`: its own text is the ANSI stand-in for its `\ud` group
    FieldInstruction,
};

// Copied into each new group, so closing the group restores the formatting that was in force
// before it.
struct CharState {
    int font = -1; ///< -1: the document's default font
    // Half points: 24 is 12 points; the value is only clamped when attributes are computed.
    int halfPoints = 24;
    // Indices into colors_; 0 and indices outside the table give no colour.
    int color = 0;
    int background = 0;
    FontStyles style;
    bool hidden = false; ///< `\v`
};

struct ParagraphState {
    Alignment alignment = Alignment::Left;
    // Twips; paragraphAttributes divides by 20 to get points.
    int leftIndentTwips = 0;
    int listOverride = 0; ///< `\ls`, 0 for none
    // Index into the list's levels from \ilvl, clamped to the levels the list has.
    int listLevel = 0;
    // From the older \pn words; used only when no \ls list resolves.
    Numbering pnNumbering = Numbering::None;
    NumberingStyle pnStyle = NumberingStyle::Plain;
    int pnStart = 1;
};

struct GroupState {
    Destination destination = Destination::Text;
    Destination outsideUnicodePair = Destination::Text; ///< what a `\ud` group reads as
    CharState chars;
    ParagraphState paragraph;
    int unicodeSkip = 1;
};

struct FontEntry {
    QString name;
    int charset = -1; ///< -1: none given
    int codePage = 0; ///< 0: the document's
};

// A `\field` group being read.
struct OpenField {
    std::size_t depth = 0; ///< of its group
    int start = 0;         ///< where its result begins in the document
    std::optional<SymbolField> symbol;
};

struct ListLevelFormat {
    int numberFormat = 0;    ///< `\levelnfc`: 23 bullet, 255 none, others numbers
    bool showsNumber = true; ///< whether `\leveltext` holds a level placeholder
    int start = 1;
    // A level whose \leveltext is never read keeps the period style.
    NumberingStyle style = NumberingStyle::Period;
};

// Single use: constructed for one document and run once; all its tables start empty.
class Reader {
public:
    // The builder writes through a cursor placed at the document's start.
    explicit Reader(QByteArrayView data, QTextDocument& document)
        : tokenizer_(data)
        , builder_(QTextCursor(&document)) {}

    void run();

private:
    // Callers need a non-empty stack; run() skips every token met while it is empty.
    GroupState& state() { return stack_.back(); }
    void openGroup();
    void closeGroup();
    void controlWord(const Token& token);
    void destinationWord(Keyword keyword);
    void formattingWord(Keyword keyword, const Token& token);
    bool tableWord(Keyword keyword, const Token& token);
    bool characterWord(Keyword keyword, const Token& token);
    bool paragraphWord(Keyword keyword, const Token& token);
    void controlSymbol(char symbol);
    void openField();
    void closeField();
    void textBytes(QByteArrayView bytes);
    bool consumeUnicodeSkip(qsizetype& count);

    void readLevelText(ListLevelFormat& level) const;
    void appendToFontName(char16_t character);
    void finishFontName();
    void appendCharacter(char16_t character);
    void decodePendingBytes();
    void flushText();
    bool inVisibleText() const;
    void insertText(const QString& text, const CharAttributes& attributes);
    void endParagraph();
    CharAttributes charAttributes() const;
    ParagraphAttributes paragraphAttributes() const;
    const FontEntry* font(int id) const;
    int fontCodePage(const FontEntry& entry) const;
    int codePage() const;
    QStringDecoder& decoder(int codePage);

    Tokenizer tokenizer_;
    DocumentBuilder builder_;
    std::vector<GroupState> stack_;
    // Set by \*, consumed by the very next control word whatever it is.
    bool starPending_ = false;
    int unicodeSkipRemaining_ = 0;
    // Counts \chftn marks so each footnote reference gets the next number.
    int footnotes_ = 0;
    // Open fields, innermost last, each tied to the group depth it was opened at.
    std::vector<OpenField> fields_;

    // Stays 1252 unless \ansicpg, \mac, \pc or \pca sets another.
    int documentCodePage_ = 1252;
    int defaultFont_ = 0;
    QHash<int, FontEntry> fonts_;
    // The font table entry that \fcharset, \cpg and name text currently fill.
    int currentFont_ = 0;
    QString fontName_;
    QByteArray fontNameBytes_;
    QList<QColor> colors_;
    // -1 until the current colour table entry gives that component.
    int red_ = -1, green_ = -1, blue_ = -1;

    // Levels of each list, keyed by \listid.
    QHash<int, QList<ListLevelFormat>> lists_;
    QList<ListLevelFormat> currentListLevels_;
    // Maps an \ls number to the \listid of its list.
    QHash<int, int> listOverrides_;
    int overrideListId_ = 0;
    QByteArray groupTextBytes_; ///< `\leveltext` or `\pntxta` being read

    // Raw bytes of document text not yet decoded, held so a run of bytes is decoded in one call.
    QByteArray pendingBytes_;
    // Decoded text waiting to be inserted with one set of attributes.
    QString pendingText_;
    // One decoder per code page, made on first use; a std::map keeps references to its values
    // valid when others are added.
    std::map<int, QStringDecoder> decoders_;
};

void Reader::run() {
    for (Token token = tokenizer_.next(); token.kind != Token::Kind::End;
         token = tokenizer_.next()) {
        if (token.kind == Token::Kind::GroupOpen) {
            openGroup();
            continue;
        }
        if (token.kind == Token::Kind::GroupClose) {
            if (stack_.size() == 1)
                break; // the document's group has ended; what follows is not RTF
            closeGroup();
            continue;
        }
        // Tokens before the first '{' belong to no group and are dropped.
        if (stack_.empty())
            continue;
        // A single token counts as one fallback character for consumeUnicodeSkip.
        qsizetype one = 1;
        switch (token.kind) {
        case Token::Kind::ControlWord:
            if (!consumeUnicodeSkip(one))
                controlWord(token);
            break;
        case Token::Kind::ControlSymbol:
            if (!consumeUnicodeSkip(one))
                controlSymbol(token.word.front());
            break;
        case Token::Kind::HexByte:
            if (!consumeUnicodeSkip(one))
                textBytes(QByteArrayView(&token.byte, 1));
            break;
        case Token::Kind::Text: {
            qsizetype skipped = token.text.size();
            consumeUnicodeSkip(skipped);
            textBytes(token.text.sliced(token.text.size() - skipped));
            break;
        }
        default:
            break;
        }
    }
    // Text after the last paragraph mark still has to reach the document before the last paragraph
    // ends.
    flushText();
    // After the last paragraph mark the document keeps an empty line of its own: no paragraph
    // of the RTF, so no list item either.
    const bool afterLastMark = builder_.paragraphIsEmpty() && builder_.cursor().blockNumber() > 0;
    // The last paragraph ends without adding a new line after it.
    builder_.endLastParagraph(afterLastMark ? ParagraphAttributes{} : paragraphAttributes());
}

// Drops up to `count` characters that stand in for the last `\u`; leaves in `count` what
// remains to read. Returns whether everything was dropped.
bool Reader::consumeUnicodeSkip(qsizetype& count) {
    const qsizetype dropped = std::min<qsizetype>(count, unicodeSkipRemaining_);
    unicodeSkipRemaining_ -= static_cast<int>(dropped);
    count -= dropped;
    // With count 5 and 1 character still to skip: 1 is dropped, count becomes 4, and the result is
    // false because text remains.
    return count == 0;
}

void Reader::openGroup() {
    unicodeSkipRemaining_ = 0;
    // Text read so far is flushed with the formatting of the group it was read in, before the new
    // group can change it.
    flushText();
    if (stack_.size() >= maxDepth)
        throw ReadError(ReadError::Reason::NestedTooDeep);
    // The new group starts as a copy of its parent; the document's first group starts from
    // defaults.
    stack_.push_back(stack_.empty() ? GroupState{} : stack_.back());
}

// Never closes the document's own group: run() stops there.
void Reader::closeGroup() {
    unicodeSkipRemaining_ = 0;
    // A \* does not reach past the end of its group.
    starPending_ = false;
    flushText();
    // A field is closed while its own group is still on the stack, so closeField inserts a symbol
    // in the field group's formatting.
    if (!fields_.empty() && fields_.back().depth == stack_.size())
        closeField();
    // Copied because popping destroys it; the switch reads the closed group while state() is now
    // its parent.
    const GroupState closed = stack_.back();
    stack_.pop_back();
    switch (closed.destination) {
    case Destination::FontTable:
        // Font names usually end with ";", but not always before the group does.
        if (!fontName_.isEmpty() || !fontNameBytes_.isEmpty())
            finishFontName();
        break;
    case Destination::LevelText:
        // The level text read belongs to the last \listlevel read.
        if (!currentListLevels_.isEmpty())
            readLevelText(currentListLevels_.back());
        break;
    case Destination::FieldInstruction:
        // Groups nested inside an instruction inherit its destination; only the outermost one
        // parses the collected bytes, decoded in the current font's code page.
        if (state().destination != Destination::FieldInstruction && !fields_.empty())
            fields_.back().symbol = parseSymbolField(decoder(codePage()).decode(groupTextBytes_));
        break;
    case Destination::PnTextAfter: {
        const QByteArray text = groupTextBytes_.trimmed();
        // The text after a \pn number decides its style, e.g. "." gives Period, ")" Parenthesis,
        // anything else Plain; the parent is the \pn group, which passes it on when it closes.
        state().paragraph.pnStyle = text == "."   ? NumberingStyle::Period
                                    : text == ")" ? NumberingStyle::Parenthesis
                                                  : NumberingStyle::Plain;
        break;
    }
    case Destination::Pn: {
        // `\pn` describes the paragraph around it.
        ParagraphState& paragraph = state().paragraph;
        // Only the \pn fields are copied into the parent's paragraph; its alignment, indent and
        // list stay as they were.
        paragraph.pnNumbering = closed.paragraph.pnNumbering;
        paragraph.pnStyle = closed.paragraph.pnStyle;
        paragraph.pnStart = closed.paragraph.pnStart;
        break;
    }
    default:
        break;
    }
}

void Reader::controlWord(const Token& token) {
    const KeywordEntry* entry =
        findKeyword(std::string_view(token.word.data(), std::size_t(token.word.size())));
    // A \* applies only to this word, whether or not the word is known.
    const bool star = std::exchange(starPending_, false);
    if (!entry) {
        // An unknown word after \* skips its group; an unknown word without \* is ignored on its
        // own.
        if (star)
            state().destination = Destination::Skip;
        return;
    }
    const Keyword keyword = entry->keyword;
    // Destination words are handled before the Skip check; destinationWord itself leaves a skipped
    // group skipped.
    if (isDestination(keyword)) {
        destinationWord(keyword);
        return;
    }
    const Destination destination = state().destination;
    if (keyword == Keyword::Binary) {
        // \bin is followed by that many raw bytes; they are passed over in every destination, even
        // a skipped one, since reading them as RTF would misread braces and backslashes among
        // them.
        tokenizer_.skipBytes(token.parameter);
        return;
    }
    if (destination == Destination::Skip)
        return;
    if (keyword == Keyword::Unicode) {
        // Values above 32767 are written as negative numbers; keeping the low 16 bits restores
        // them, e.g. -4064 becomes 0xF020.
        const auto character = static_cast<char16_t>(token.parameter & 0xFFFF);
        if (destination == Destination::Text)
            appendCharacter(character);
        else if (destination == Destination::FontTable)
            appendToFontName(character);
        unicodeSkipRemaining_ = state().unicodeSkip;
        return;
    }
    if (keyword == Keyword::Character) {
        if (destination == Destination::Text)
            appendCharacter(entry->character);
        return;
    }
    if (keyword == Keyword::Tab) {
        if (destination == Destination::Text)
            appendCharacter(u'\t');
        return;
    }
    if (keyword == Keyword::Field) {
        if (destination == Destination::Text)
            openField();
        return;
    }
    if (keyword == Keyword::FootnoteMark) {
        // The notes themselves are skipped; their number stays where the text refers to it.
        if (destination == Destination::Text) {
            // Pending bytes are decoded first so the number lands after the text that precedes it.
            decodePendingBytes();
            pendingText_ += QString::number(++footnotes_);
        }
        return;
    }
    // Whatever remains changes formatting or ends a paragraph, so earlier text is flushed in the
    // formatting it was read in.
    flushText();
    formattingWord(keyword, token);
}

void Reader::destinationWord(Keyword keyword) {
    GroupState& group = state();
    // Inside a skipped group no destination word can turn reading back on.
    if (group.destination == Destination::Skip)
        return;
    if (group.destination == Destination::UnicodePair) {
        // A Unicode-aware reader takes the `\ud` part and skips the ANSI one.
        group.destination =
            keyword == Keyword::UnicodeText ? group.outsideUnicodePair : Destination::Skip;
        return;
    }
    switch (keyword) {
    case Keyword::FontTable:
        group.destination = Destination::FontTable;
        break;
    case Keyword::ColorTable:
        group.destination = Destination::ColorTable;
        // A new colour table replaces the entries of any earlier one.
        colors_.clear();
        break;
    case Keyword::ListTable:
        group.destination = Destination::ListTable;
        break;
    case Keyword::ListOverrideTable:
        group.destination = Destination::ListOverrideTable;
        break;
    case Keyword::LevelText:
        // Level text is only read inside the list table; anywhere else its group is skipped.
        group.destination = group.destination == Destination::ListTable ? Destination::LevelText
                                                                        : Destination::Skip;
        // The level text, \pntxta and field instruction share one byte buffer, cleared as each
        // starts.
        groupTextBytes_.clear();
        break;
    case Keyword::Pn:
        group.destination = Destination::Pn;
        // A \pn group starts as Arabic, plain, from 1, until its own words change it.
        group.paragraph.pnNumbering = Numbering::Arabic;
        group.paragraph.pnStyle = NumberingStyle::Plain;
        group.paragraph.pnStart = 1;
        break;
    case Keyword::PnTextAfter:
        group.destination = Destination::PnTextAfter;
        groupTextBytes_.clear();
        break;
    case Keyword::FieldInstruction:
        group.destination = Destination::FieldInstruction;
        groupTextBytes_.clear();
        break;
    case Keyword::UnicodePair:
        group.outsideUnicodePair = group.destination;
        group.destination = Destination::UnicodePair;
        break;
    default:
        // Skipped and any other destination word drop their group.
        group.destination = Destination::Skip;
        break;
    }
}

void Reader::formattingWord(Keyword keyword, const Token& token) {
    // The handlers are tried in turn and the first that knows the keyword stops the chain; a
    // keyword none of them handles is ignored.
    tableWord(keyword, token) || characterWord(keyword, token) || paragraphWord(keyword, token);
}

// The document's code page and default font, and the tables of fonts, colours and lists.
bool Reader::tableWord(Keyword keyword, const Token& token) {
    GroupState& group = state();
    ParagraphState& paragraph = group.paragraph;
    const int value = token.parameter;
    switch (keyword) {
    case Keyword::AnsiCodePage:
        // \ansicpg's parameter is the Windows code page number itself.
        documentCodePage_ = value;
        return true;
    case Keyword::Mac:
        documentCodePage_ = 10000;
        return true;
    case Keyword::Pc:
        documentCodePage_ = 437;
        return true;
    case Keyword::Pca:
        documentCodePage_ = 850;
        return true;
    case Keyword::DefaultFont:
        defaultFont_ = value;
        return true;
    case Keyword::FontCharset:
        // \fcharset and \cpg count only inside the font table, where they describe the current
        // font entry.
        if (group.destination == Destination::FontTable)
            fonts_[currentFont_].charset = value;
        return true;
    case Keyword::CodePage:
        if (group.destination == Destination::FontTable)
            fonts_[currentFont_].codePage = value;
        return true;
    case Keyword::Red:
        // Clamped to 0..255; the -1 meaning "not given" is set only after each entry.
        red_ = std::clamp(value, 0, 255);
        return true;
    case Keyword::Green:
        green_ = std::clamp(value, 0, 255);
        return true;
    case Keyword::Blue:
        blue_ = std::clamp(value, 0, 255);
        return true;
    case Keyword::List:
        // \list starts a new list: its levels are collected afresh.
        currentListLevels_.clear();
        return true;
    case Keyword::ListLevel:
        // Each \listlevel adds a level with default values that the following words fill.
        currentListLevels_.append(ListLevelFormat{});
        return true;
    case Keyword::LevelNumberFormat:
        if (!currentListLevels_.isEmpty())
            currentListLevels_.back().numberFormat = value;
        return true;
    case Keyword::LevelStart:
        if (!currentListLevels_.isEmpty())
            currentListLevels_.back().start = std::clamp(value, 0, maxListStart);
        return true;
    case Keyword::ListId:
        if (group.destination == Destination::ListOverrideTable)
            overrideListId_ = value;
        else if (group.destination == Destination::ListTable)
            lists_[value] = currentListLevels_;
        return true;
    case Keyword::ListNumber:
        if (group.destination == Destination::ListOverrideTable)
            listOverrides_[value] = overrideListId_;
        else
            paragraph.listOverride = value;
        return true;
    default:
        return false;
    }
}

// The character formatting of the group.
bool Reader::characterWord(Keyword keyword, const Token& token) {
    GroupState& group = state();
    CharState& chars = group.chars;
    const int value = token.parameter;
    // A word with no parameter or a nonzero one turns its style on: \b turns bold on, \b0 turns it
    // off.
    const bool on = !token.hasParameter || value != 0;
    switch (keyword) {
    case Keyword::Font:
        if (group.destination == Destination::FontTable) {
            currentFont_ = value;
            // The entry is created even if the table never names it, so a font number used in the
            // table always resolves.
            fonts_[value];
            fontName_.clear();
            fontNameBytes_.clear();
        } else {
            chars.font = value;
        }
        return true;
    case Keyword::Plain:
        // \plain resets every character setting, including hidden text, and returns to the default
        // font.
        chars = CharState{};
        return true;
    case Keyword::FontSize:
        // \fs without a parameter restores 24 half points.
        chars.halfPoints = token.hasParameter ? value : 24;
        return true;
    case Keyword::Color:
        chars.color = value;
        return true;
    case Keyword::Background:
        chars.background = value;
        return true;
    case Keyword::Bold:
        chars.style.setFlag(FontStyle::Bold, on);
        return true;
    case Keyword::Italic:
        chars.style.setFlag(FontStyle::Italic, on);
        return true;
    case Keyword::Underline:
        chars.style.setFlag(FontStyle::Underline, on);
        return true;
    case Keyword::UnderlineNone:
        chars.style.setFlag(FontStyle::Underline, false);
        return true;
    case Keyword::Strike:
        chars.style.setFlag(FontStyle::StrikeOut, on);
        return true;
    case Keyword::Hidden:
        chars.hidden = on;
        return true;
    case Keyword::UnicodeSkip:
        group.unicodeSkip = std::clamp(value, 0, 16);
        return true;
    default:
        return false;
    }
}

// The paragraph formatting, and what ends a paragraph.
bool Reader::paragraphWord(Keyword keyword, const Token& token) {
    GroupState& group = state();
    ParagraphState& paragraph = group.paragraph;
    const int value = token.parameter;
    const bool inText = group.destination == Destination::Text;
    switch (keyword) {
    case Keyword::ListLevelNumber:
        paragraph.listLevel = value;
        return true;
    case Keyword::ParagraphDefault:
        // \pard also drops the paragraph's list and \pn numbering.
        paragraph = ParagraphState{};
        return true;
    case Keyword::AlignLeft:
        paragraph.alignment = Alignment::Left;
        return true;
    case Keyword::AlignRight:
        paragraph.alignment = Alignment::Right;
        return true;
    case Keyword::AlignCenter:
        paragraph.alignment = Alignment::Center;
        return true;
    case Keyword::AlignJustify:
        paragraph.alignment = Alignment::Justify;
        return true;
    case Keyword::LeftIndent:
        paragraph.leftIndentTwips = value;
        return true;
    case Keyword::PnBullet:
        paragraph.pnNumbering = Numbering::Bullet;
        return true;
    case Keyword::PnBody:
    case Keyword::PnDecimal:
        // A number format after \pnlvlblt in the same group leaves the bullet as it is.
        if (paragraph.pnNumbering != Numbering::Bullet)
            paragraph.pnNumbering = Numbering::Arabic;
        return true;
    case Keyword::PnContinue:
        paragraph.pnNumbering = Numbering::None;
        return true;
    case Keyword::PnStart:
        paragraph.pnStart = std::clamp(value, 0, maxListStart);
        return true;
    case Keyword::Paragraph:
    case Keyword::Line:
        // A hidden paragraph mark or line break ends nothing, so the text around it joins into one
        // paragraph.
        if (inVisibleText())
            endParagraph();
        return true;
    case Keyword::Cell:
        // A cell ends its paragraph even when hidden, so cell contents stay on separate lines.
        if (inText)
            endParagraph();
        return true;
    case Keyword::Row:
    case Keyword::Section:
        // A row or section ends with its last cell or paragraph; only stray text needs a break.
        if (inText && !builder_.paragraphIsEmpty())
            endParagraph();
        return true;

    default:
        return false;
    }
}

void Reader::controlSymbol(char symbol) {
    switch (symbol) {
    case '*':
        // The flag waits for the next control word, which controlWord reads and clears.
        starPending_ = true;
        return;
    case '~':
        if (state().destination == Destination::Text)
            appendCharacter(u'\u00A0');
        return;
    case '_':
        if (state().destination == Destination::Text)
            appendCharacter(u'\u2011');
        return;
    case '\\':
    case '{':
    case '}':
        // Escaped braces and backslashes are literal text and go through textBytes, so they reach
        // whatever the destination collects, e.g. a font name.
        textBytes(QByteArrayView(&symbol, 1));
        return;
    case '\r':
    case '\n':
        // A backslash before a line end works as \par.
        if (inVisibleText())
            endParagraph();
        return;
    default:
        return; // optional hyphen, index entry marks and the like
    }
}

void Reader::openField() {
    // Flushing first makes the recorded start exclude the text before the field.
    flushText();
    if (!fields_.empty() && fields_.back().depth == stack_.size())
        fields_.pop_back(); // a second \field in the same group starts it again
    fields_.push_back({stack_.size(), builder_.cursor().position(), std::nullopt});
}

// Word leaves the result of a SYMBOL field empty at times and draws the character from the
// instruction; so do we, in the field group's formatting.
void Reader::closeField() {
    const OpenField field = fields_.back();
    fields_.pop_back();
    // A symbol is only drawn for a SYMBOL instruction whose result left the document unchanged,
    // and not when the field's group is hidden.
    if (!field.symbol || builder_.cursor().position() != field.start || state().chars.hidden)
        return;
    CharAttributes attributes = charAttributes();
    // A font or size given in the instruction takes precedence over the group's.
    if (!field.symbol->font.isEmpty())
        attributes.name = field.symbol->font;
    if (field.symbol->points > 0)
        attributes.size = field.symbol->points;
    char32_t code = field.symbol->code;
    if (attributes.name == symbolFontName && code <= 0xFFFF)
        code = symbolToUnicode(static_cast<char16_t>(code));
    // fromUcs4 writes a code above 0xFFFF as a surrogate pair.
    insertText(QString::fromUcs4(&code, 1), attributes);
}

void Reader::textBytes(QByteArrayView bytes) {
    if (bytes.isEmpty())
        return;
    GroupState& group = state();
    switch (group.destination) {
    case Destination::Text:
        // Text bytes wait to be decoded at the next flush; any font change flushes first, so they
        // decode in the font they were read in.
        pendingBytes_.append(bytes);
        break;
    case Destination::FontTable:
        for (const char c : bytes) {
            // ';' ends a font entry's name; an entry may hold several names only if several ';'
            // come before the next \f.
            if (c == ';') {
                finishFontName();
            } else {
                fontNameBytes_.append(c);
            }
        }
        break;
    case Destination::ColorTable:
        for (const char c : bytes) {
            if (c != ';')
                continue;
            // Each ';' closes a colour entry: with no component given it is "no colour", otherwise
            // a missing component is 0, e.g. "\red255;" gives pure red.
            colors_.append(
                red_ < 0 && green_ < 0 && blue_ < 0
                    ? QColor()
                    : QColor(std::max(red_, 0), std::max(green_, 0), std::max(blue_, 0)));
            // Components reset so the next entry starts with none given.
            red_ = green_ = blue_ = -1;
        }
        break;
    case Destination::LevelText:
    case Destination::PnTextAfter:
    case Destination::FieldInstruction:
        groupTextBytes_.append(bytes);
        break;
    default:
        break;
    }
}

// The level text is its length in a first byte, then literal characters and the placeholders
// \'00 to \'08 of the levels' numbers; the last byte after a placeholder is the number's suffix.
// A level text without a placeholder shows its characters alone: a bullet, whatever the format.
void Reader::readLevelText(ListLevelFormat& level) const {
    const QByteArrayView characters =
        QByteArrayView(groupTextBytes_).sliced(std::min<qsizetype>(1, groupTextBytes_.size()));
    level.showsNumber =
        std::any_of(characters.begin(), characters.end(), [](char c) { return c >= 0 && c <= 8; });
    const QByteArray text = groupTextBytes_.trimmed();
    // The buffer still holds the closing ';', so e.g. the bytes 02, 00, '.', ';' end in ".;" and
    // give the Period style.
    level.style = text.endsWith(".;") || text.endsWith('.')   ? NumberingStyle::Period
                  : text.endsWith(");") || text.endsWith(')') ? NumberingStyle::Parenthesis
                                                              : NumberingStyle::Plain;
}

void Reader::appendToFontName(char16_t character) {
    fontName_ += decoder(fontCodePage(fonts_[currentFont_])).decode(fontNameBytes_);
    fontNameBytes_.clear();
    fontName_.append(QChar(character));
}

void Reader::finishFontName() {
    FontEntry& entry = fonts_[currentFont_];
    fontName_ += decoder(fontCodePage(entry)).decode(fontNameBytes_);
    // A font named Symbol is treated as a symbol font whatever its \fcharset said.
    entry.name = fontName_.trimmed();
    if (entry.name == symbolFontName)
        entry.charset = symbolCharset;
    // Cleared so a second name in the same group starts empty.
    fontName_.clear();
    fontNameBytes_.clear();
}

void Reader::appendCharacter(char16_t character) {
    // Bytes read before this character are decoded first, so the order of the text is kept.
    decodePendingBytes();
    const FontEntry* entry = font(state().chars.font);
    // Word writes the Symbol font's characters as \u61617 and the like.
    if (entry && entry->name == symbolFontName && character >= 0xF020 && character <= 0xF0FF)
        character = symbolToUnicode(character);
    pendingText_.append(QChar(character));
}

void Reader::decodePendingBytes() {
    if (pendingBytes_.isEmpty())
        return;
    const FontEntry* entry = font(state().chars.font);
    // Bytes of a symbol font map to U+F000 plus the byte, e.g. byte 0x41 to U+F041, before any
    // Symbol-font translation.
    if (entry && entry->charset == symbolCharset) {
        // Symbol fonts draw their own glyphs at byte positions; the Symbol font's have
        // Unicode equivalents, the others (Wingdings…) stay where word processors put them.
        const bool symbol = entry->name == symbolFontName;
        for (const char byte : std::as_const(pendingBytes_)) {
            const auto code = static_cast<char16_t>(0xF000 + static_cast<unsigned char>(byte));
            pendingText_.append(QChar(symbol ? symbolToUnicode(code) : code));
        }
    } else {
        // All-ASCII bytes skip the decoder: Latin-1 gives the same characters below 0x80.
        const bool ascii = std::all_of(pendingBytes_.cbegin(), pendingBytes_.cend(),
                                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        // Decoders are stateless, so a multibyte character split across two flushes does not join.
        pendingText_.append(ascii ? QString::fromLatin1(pendingBytes_)
                                  : decoder(codePage()).decode(pendingBytes_));
    }
    pendingBytes_.clear();
}

// Text reaches here in the formatting it was read in, so hidden text is dropped here: word
// processors and rich-edit controls neither show nor print nor copy it as text.
void Reader::flushText() {
    decodePendingBytes();
    if (pendingText_.isEmpty())
        return;
    // Hidden text is still decoded, so the pending buffers empty, but it is not inserted.
    if (!state().chars.hidden)
        insertText(pendingText_, charAttributes());
    pendingText_.clear();
}

// `\'00`, `\u0` and the like stand for nothing a document shows.
void Reader::insertText(const QString& text, const CharAttributes& attributes) {
    builder_.insertText(WithoutControlCharacters(text), attributes);
}

// A hidden paragraph mark joins its paragraph to the next one, as word processors show it.
bool Reader::inVisibleText() const {
    // The top group decides; the caller must have a non-empty stack.
    const GroupState& group = stack_.back();
    return group.destination == Destination::Text && !group.chars.hidden;
}

void Reader::endParagraph() {
    // Flushing first puts the pending text into the paragraph that this mark ends, which takes the
    // current group's paragraph attributes.
    flushText();
    builder_.endParagraph(paragraphAttributes());
}

const FontEntry* Reader::font(int id) const {
    // -1 means the default font; an id with no entry falls back to the default font too, and null
    // results when neither exists.
    auto it = fonts_.constFind(id < 0 ? defaultFont_ : id);
    if (it == fonts_.constEnd())
        it = fonts_.constFind(defaultFont_);
    return it == fonts_.constEnd() ? nullptr : &*it;
}

int Reader::fontCodePage(const FontEntry& entry) const {
    // \cpg comes first, then the code page named by \fcharset, e.g. 204 gives 1251, then the
    // document's code page.
    if (entry.codePage)
        return entry.codePage;
    if (const int fromCharset = codePageOfCharset(entry.charset))
        return fromCharset;
    return documentCodePage_;
}

int Reader::codePage() const {
    // With no font entry at all, the document's code page applies.
    const FontEntry* entry = font(stack_.back().chars.font);
    return entry ? fontCodePage(*entry) : documentCodePage_;
}

QStringDecoder& Reader::decoder(int codePage) {
    auto it = decoders_.find(codePage);
    // A decoder is made once per code page and reused for every later decode.
    if (it == decoders_.end())
        it = decoders_.emplace(codePage, decoderFor(codePage)).first;
    return it->second;
}

CharAttributes Reader::charAttributes() const {
    const CharState& chars = stack_.back().chars;
    const auto color = [this](int index) {
        // Index 0 and indices outside the table give an invalid colour, which leaves the text's
        // default colour.
        return index > 0 && index < colors_.size() ? colors_[index] : QColor();
    };
    CharAttributes attributes;
    if (const FontEntry* entry = font(chars.font))
        attributes.name = entry->name;
    // Half points are clamped to 2..3276 and halved: \fs21 gives 10.5 points, \fs0 gives 1.
    attributes.size = std::clamp(chars.halfPoints, 2, 3276) / 2.0;
    attributes.color = color(chars.color);
    attributes.backColor = color(chars.background);
    attributes.style = chars.style;
    return attributes;
}

ParagraphAttributes Reader::paragraphAttributes() const {
    // Guards the end of a document that never opened a group.
    const ParagraphState& paragraph = stack_.empty() ? ParagraphState{} : stack_.back().paragraph;
    ParagraphAttributes attributes;
    attributes.alignment = paragraph.alignment;
    // Integer division truncates: \li730 gives 36 points; the result is kept within 0..1584.
    attributes.leftIndent = std::clamp(paragraph.leftIndentTwips / 20, 0, 1584);
    if (paragraph.listOverride > 0) {
        // An \ls with no override entry looks up list id 0.
        const auto list = lists_.constFind(listOverrides_.value(paragraph.listOverride));
        if (list != lists_.constEnd() && !list->isEmpty()) {
            const ListLevelFormat& level =
                (*list)[std::clamp<qsizetype>(paragraph.listLevel, 0, list->size() - 1)];
            // Format 255 shows nothing, 23 or a level text with no placeholder shows a bullet,
            // anything else a number.
            attributes.numbering = level.numberFormat == 255 ? Numbering::None
                                   : level.numberFormat == 23 || !level.showsNumber
                                       ? Numbering::Bullet
                                       : Numbering::Arabic;
            attributes.numberingStart = level.start;
            attributes.numberingStyle = level.style;
            return attributes;
        }
    }
    // Without a resolvable \ls list, the \pn numbering read for the paragraph applies.
    attributes.numbering = paragraph.pnNumbering;
    attributes.numberingStart = paragraph.pnStart;
    attributes.numberingStyle = paragraph.pnStyle;
    return attributes;
}

} // namespace

// what() carries the English text of the reason.
ReadError::ReadError(Reason reason)
    : std::runtime_error(textsOf(reason).english)
    , reason_(reason) {}

// The French text of the same reason, for display.
QString ReadError::userReason() const {
    return QString::fromUtf16(textsOf(reason_).french);
}

// Only the header is checked: a UTF-8 byte order mark and leading whitespace are passed over, then
// the data must start with "{\rtf".
bool looksLikeRtf(QByteArrayView data) {
    qsizetype start = 0;
    if (data.startsWith("\xEF\xBB\xBF"))
        start = 3;
    while (start < data.size() && QChar::isSpace(static_cast<unsigned char>(data[start])))
        ++start;
    // sliced(start) is in range because start stops at the data's size.
    return data.sliced(start).startsWith("{\\rtf");
}

void read(QByteArrayView rtf, QTextDocument& document) {
    if (!looksLikeRtf(rtf))
        throw ReadError(ReadError::Reason::NotRtf);
    // One edit block: Qt then leaves the layout work of every insertion to its end.
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    // The Reader is a temporary; a ReadError thrown while running propagates to the caller.
    Reader(rtf, document).run();
    cursor.endEditBlock();
}

} // namespace tavelorn::rtf
