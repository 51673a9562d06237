#include "richdocument.h"

#include "documentbuilder.h"
#include "rtf/rtfcopy.h"
#include "rtf/rtfreader.h"
#include "rtf/rtfwriter.h"
#include "textcodec.h"
#include "textutils.h"
#include "usererror.h"

#include <QDir>
#include <QFile>
#include <QTextBlock>
#include <QTextFrame>
#include <algorithm>
#include <utility>

namespace tavelorn {

const QString documentSaveError = QStringLiteral("Erreur à l'enregistrement du flux");

const QString documentFileError = documentSaveError + QStringLiteral(" dans \"%1\" : %2");

namespace {

const QString loadError = QStringLiteral("Erreur au chargement du flux");

// The reader's reasons become the user's words here, for every document that reads RTF.
void readRtf(QByteArrayView rtf, QTextDocument& into) {
    try {
        rtf::read(rtf, into);
    } catch (const rtf::ReadError& error) {
        throw UnreadableRtf(error.userReason());
    }
}

// Every kind of line end becomes the one '\n' that starts a new block.
QString withBlockBreaks(const QString& text) {
    QString result = text;
    result.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    result.replace(u'\r', u'\n');
    return result;
}

} // namespace

RichDocument::RichDocument(QObject* parent)
    : QObject(parent)
    , cursor_(&document_) {
    SetFont(CharAttributes{QStringLiteral("Tahoma"), 8, {}, {}, {}});
    // Typing in an editor changes the text without passing through this class. Qt reports
    // the change only when a view lays the document out, which an editor does; a change of
    // formats alone leaves the text, and the copy of it, as they were.
    connect(&document_, &QTextDocument::contentsChange, this, &RichDocument::noteChange);
}

namespace {

// `text` with each replacement made: they lie each before the one before it, so the text is
// taken in their reverse order.
template <typename Replacements, typename Inserted>
QString replaced(const QString& text, const Replacements& replacements, Inserted inserted) {
    QString result;
    qsizetype length = text.size();
    for (const auto& replacement : replacements)
        length += replacement.text.size() - replacement.removed;
    result.reserve(length);
    qsizetype from = 0;
    for (auto it = replacements.crbegin(); it != replacements.crend(); ++it) {
        result.append(QStringView(text).sliced(from, it->start - from)).append(inserted(it->text));
        from = it->start + it->removed;
    }
    return result.append(QStringView(text).sliced(from));
}

// Whether a text enters the document as the characters it holds, a line break as one
// separator: frames, objects and line separators would not show in the text as written.
bool entersAsWritten(const QString& text) {
    return std::none_of(text.cbegin(), text.cend(), [](QChar c) {
        const char16_t code = c.unicode();
        return (code < u' ' && code != u'\t' && code != u'\r' && code != u'\n') ||
               code == QChar::LineSeparator || code == 0xFDD0 || code == 0xFDD1 ||
               code == QChar::ObjectReplacementCharacter;
    });
}

// The first occurrence of `needle` in `text` at or after `from`, or -1. A needle holding a
// character that is no letter, digit or space (a marker's '<') is found by looking for that
// character alone, at the speed of a search for one character: text holds few of them.
qsizetype indexOf(QStringView text, QStringView needle, qsizetype from) {
    const auto rare = std::find_if(needle.begin(), needle.end(),
                                   [](QChar c) { return !c.isLetterOrNumber() && !c.isSpace(); });
    if (needle.size() < 2 || rare == needle.end())
        return text.indexOf(needle, from);
    const qsizetype offset = rare - needle.begin();
    for (qsizetype at = text.indexOf(*rare, from + offset); at >= 0;
         at = text.indexOf(*rare, at + 1)) {
        const qsizetype start = at - offset;
        if (start + needle.size() > text.size())
            return -1; // the later ones end further still
        if (text.sliced(start, needle.size()) == needle)
            return start;
    }
    return -1;
}

} // namespace

const QString& RichDocument::plainText() const {
    if (!plainTextValid_) {
        // The copies of a long document go before the new one comes, which is given no more
        // room than it needs: several copies alive at once would make the memory's peak.
        ForgetTextCopies();
        plainText_ = document_.toRawText();
        plainText_.squeeze();
        plainTextValid_ = true;
    } else if (!replacements_.empty()) {
        if (foldedTextValid_)
            foldedText_ = replaced(foldedText_, replacements_, &foldedForSearch);
        plainText_ = replaced(plainText_, replacements_, [](const QString& t) { return t; });
        replacements_.clear();
        Q_ASSERT(plainText_ == document_.toRawText());
    }
    return plainText_;
}

// Replacements from the end backwards (those of `ReplaceAll`) keep the copies of the text, to
// be brought up to date at once when next read, rather than made again from the document. Only
// while the program changes the document: an undo, which Qt does not report, cannot come then.
void RichDocument::followReplacement(int start, int removed, const QString& text) {
    if (!plainTextValid_)
        return;
    if (!selectionHeld() || !entersAsWritten(text) ||
        !document_.rootFrame()->childFrames().isEmpty() ||
        (!replacements_.empty() && start + removed > replacements_.back().start)) {
        plainTextValid_ = false;
        return;
    }
    QString separated = withBlockBreaks(text);
    separated.replace(u'\n', QChar::ParagraphSeparator);
    replacements_.push_back({start, removed, std::move(separated)});
}

void RichDocument::noteChange(int from, int removed, int added) {
    if (!plainTextValid_)
        return;
    // A copy still waiting for replacements cannot be compared with the text.
    if (!replacements_.empty() || removed != added || from > plainText_.size()) {
        plainTextValid_ = false;
        return;
    }
    QTextCursor changed(&document_);
    changed.setPosition(from);
    changed.setPosition(std::min(from + added, endPosition()), QTextCursor::KeepAnchor);
    if (QStringView(plainText_).sliced(from).startsWith(changed.selectedText()))
        return;
    plainTextValid_ = false;
}

int RichDocument::TextLength() const {
    // Every break is one position and two characters of the text.
    return endPosition() + document_.blockCount() - 1;
}

QString RichDocument::Text() const {
    const QString& raw = plainText();
    QString text;
    text.reserve(TextLength());
    qsizetype start = 0;
    for (qsizetype end = raw.indexOf(QChar::ParagraphSeparator); end >= 0;
         end = raw.indexOf(QChar::ParagraphSeparator, start)) {
        text.append(QStringView(raw).sliced(start, end - start)).append(u"\r\n");
        start = end + 1;
    }
    return text.append(QStringView(raw).sliced(start));
}

void RichDocument::SetText(const QString& text) {
    // A new text starts a new history, as an emptied document does: the history of its
    // writing would hold the document a second time, and that of the text before it a third.
    const bool undo = document_.isUndoRedoEnabled();
    document_.setUndoRedoEnabled(false); // also empties the history
    emptyAndForgetHistory();
    QTextCursor cursor(&document_);
    cursor.beginEditBlock();
    insertPlainText(cursor, text, defaultFormat());
    cursor.endEditBlock();
    document_.setUndoRedoEnabled(undo);
    SetSelStart(0);
}

void RichDocument::Clear() {
    // An emptied document starts a new history: the old one would keep every earlier
    // document in memory, one per composition.
    emptyAndForgetHistory();
    SetSelStart(0);
}

void RichDocument::SelectAll() {
    QTextCursor cursor(&document_);
    cursor.setPosition(endPosition(), QTextCursor::KeepAnchor);
    setCursor(cursor);
}

RichDocument::LineList RichDocument::Lines() {
    return LineList(*this);
}

int RichDocument::LineCount() const {
    const bool lastLineEmpty = document_.lastBlock().length() == 1;
    return document_.blockCount() - (lastLineEmpty ? 1 : 0);
}

bool RichDocument::isPlainText() const {
    const QTextBlock first = document_.begin();
    const QTextBlockFormat look = first.blockFormat();
    if (!document_.rootFrame()->childFrames().isEmpty() || look.objectIndex() != -1 ||
        look != withParagraphAttributes(look, {}) || first.charFormat() != defaultFormat())
        return false;
    // The same format is the same index: comparing indexes spares comparing formats.
    const int lookIndex = first.blockFormatIndex();
    const int formatIndex = first.charFormatIndex();
    for (QTextBlock block = first; block.isValid(); block = block.next()) {
        if (block.blockFormatIndex() != lookIndex || block.charFormatIndex() != formatIndex)
            return false;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormatIndex() != formatIndex)
                return false;
        }
    }
    return true;
}

int RichDocument::SelStart() const {
    return cursor_.selectionStart();
}

void RichDocument::SetSelStart(int position) {
    QTextCursor cursor(&document_);
    cursor.setPosition(std::clamp(position, 0, endPosition()));
    setCursor(cursor);
}

int RichDocument::SelLength() const {
    return cursor_.selectionEnd() - cursor_.selectionStart();
}

void RichDocument::SetSelLength(int length) {
    const int start = SelStart();
    QTextCursor cursor(&document_);
    cursor.setPosition(start);
    cursor.setPosition(std::clamp(start + std::max(length, 0), start, endPosition()),
                       QTextCursor::KeepAnchor);
    setCursor(cursor);
    ShowCaret();
}

QString RichDocument::SelText() const {
    QString text = cursor_.selectedText();
    text.replace(QChar::ParagraphSeparator, u'\r');
    return text;
}

void RichDocument::SetSelText(const QString& text) {
    QTextCursor cursor = cursor_;
    const QTextCharFormat format = insertionFormat();
    // Before the change: Qt may report it at once.
    followReplacement(cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart(),
                      text);
    cursor.insertText(withBlockBreaks(text), format);
    setCursor(cursor);
}

RichDocument::SelectionAttributes RichDocument::SelAttributes() {
    return SelectionAttributes(*this);
}

RichDocument::ParagraphFormat RichDocument::Paragraph() {
    return ParagraphFormat(*this);
}

QPoint RichDocument::CaretPos() const {
    const QTextBlock block = cursor_.block();
    return {cursor_.position() - block.position(), block.blockNumber()};
}

int RichDocument::lineAt(int position) const {
    return document_.findBlock(position).blockNumber();
}

int RichDocument::FindText(const QString& text, int start, int length, FindOptions options) const {
    const QString& content = plainText();
    if (text.isEmpty() || start < 0 || start > content.size())
        return -1;
    const bool matchCase = options.testFlag(FindOption::MatchCase);
    // Without case, the folded copies are compared: a plain search is several times faster
    // than one that folds every character it meets, and rules search the same text often.
    QString needle = matchCase ? text : foldedForSearch(text);
    needle.replace(QLatin1String("\r\n"), QString(QChar::ParagraphSeparator));
    const QString& searched = matchCase ? content : foldedText();
    const qsizetype end =
        std::min<qsizetype>(qsizetype(start) + std::abs(qsizetype(length)), content.size());
    // Searching the range alone keeps a search in one line from running through the rest.
    const QStringView range = QStringView(searched).sliced(start, end - start);
    const auto isWordCharacter = [&content](qsizetype i) {
        return i >= 0 && i < content.size() && content[i].isLetterOrNumber();
    };
    for (qsizetype found = indexOf(range, needle, 0); found >= 0;
         found = indexOf(range, needle, found + 1)) {
        const qsizetype position = start + found;
        if (!options.testFlag(FindOption::WholeWord) ||
            (!isWordCharacter(position - 1) && !isWordCharacter(position + needle.size())))
            return static_cast<int>(position);
    }
    return -1;
}

QString RichDocument::foldedForSearch(const QString& text) {
    // Character by character, so that positions stay those of the text; ASCII, most of a
    // result, without the table look-up.
    QString folded = text;
    for (QChar& c : folded) {
        const char16_t code = c.unicode();
        if (code >= u'A' && code <= u'Z')
            c = QChar(code + (u'a' - u'A'));
        else if (code >= 0x80)
            c = c.toCaseFolded();
    }
    return folded;
}

const QString& RichDocument::foldedText() const {
    const QString& plain = plainText();
    if (!foldedTextValid_) {
        foldedText_ = QString();
        foldedText_ = foldedForSearch(plain);
        foldedTextValid_ = true;
    }
    return foldedText_;
}

void RichDocument::ForgetTextCopies() const {
    plainText_ = QString();
    foldedText_ = QString();
    plainTextValid_ = false;
    foldedTextValid_ = false;
    replacements_.clear();
}

void RichDocument::SetFont(const CharAttributes& font) {
    font_ = font;
    font_.backColor = QColor();
    // On screen, text that needs no shaping (Latin script: kerning and ligatures only) is laid
    // out without it, three times faster for a long result; the printed copy is shaped.
    QFont base = toFont(font_);
    base.setStyleStrategy(QFont::PreferNoShaping);
    document_.setDefaultFont(base);
}

QByteArray RichDocument::Rtf() const {
    return rtf::write(document_);
}

QByteArray RichDocument::SelectionRtf() const {
    return rtf::write(document_, cursor_.selectionStart(), cursor_.selectionEnd());
}

QString RichDocument::SelectionPlainText() const {
    QString text = cursor_.selectedText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

void RichDocument::ReplaceSelectionWithRtf(QByteArrayView rtf, bool breakAfterLast) {
    QTextDocument source;
    readRtf(rtf, source); // fails before anything here has changed
    replaceSelection(
        [&](DocumentBuilder& builder) { builder.insertDocument(source, breakAfterLast); });
}

void RichDocument::ReplaceSelectionWithCopy(const RichDocument& source, bool breakAfterLast) {
    replaceSelection([&](DocumentBuilder& builder) {
        rtf::copyAsRtfCarries(source.document_, builder, breakAfterLast);
    });
}

void RichDocument::replaceSelection(const std::function<void(DocumentBuilder&)>& insert) {
    QTextCursor cursor = cursor_;
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    DocumentBuilder builder(cursor);
    insert(builder);
    cursor.endEditBlock();
    plainTextValid_ = false;
    setCursor(builder.cursor());
}

void RichDocument::BeginUpdate() {
    ++updateDepth_;
    QTextCursor(&document_).beginEditBlock();
}

void RichDocument::EndUpdate() {
    QTextCursor(&document_).endEditBlock();
    updateDepth_ = std::max(updateDepth_ - 1, 0);
}

QTextCharFormat RichDocument::defaultFormat() const {
    // Plain text carries no font of its own: it shows in the document's base font, and a
    // change of that font shows on it at once.
    QTextCharFormat format;
    if (font_.color.isValid())
        format.setForeground(font_.color);
    return format;
}

QTextCharFormat RichDocument::formatAt(int position) const {
    const QTextBlock block = document_.findBlock(position);
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        if (it.fragment().contains(position))
            return it.fragment().charFormat();
    }
    return block.charFormat();
}

// The format that text written at the selection takes.
QTextCharFormat RichDocument::insertionFormat() const {
    if (cursor_.hasSelection())
        return formatAt(cursor_.selectionStart());
    if (document_.isEmpty())
        return defaultFormat();
    return cursor_.charFormat();
}

void RichDocument::setCursor(const QTextCursor& cursor) {
    cursor_ = cursor;
    if (selectionHeld())
        selectionMoved_ = true;
    else
        Q_EMIT selectionChanged();
}

void RichDocument::ShowCaret() {
    if (selectionHeld())
        caretAsked_ = true;
    else
        Q_EMIT caretVisibilityRequested();
}

void RichDocument::holdSelection() {
    ++selectionHeld_;
}

// A view following every step of a composition would move its caret and scroll thousands of
// times for nothing: it follows the selection where the changes leave it.
void RichDocument::releaseSelection() {
    if (--selectionHeld_ > 0)
        return;
    if (!replacements_.empty())
        plainTextValid_ = false;
    if (std::exchange(selectionMoved_, false))
        Q_EMIT selectionChanged();
    if (std::exchange(caretAsked_, false))
        Q_EMIT caretVisibilityRequested();
}

// Emptied at once, a long document is spared the search in Qt's trees that removing it makes
// for each line and each run of text. Within a group of changes, Qt would then report the
// group's changes as ranges of the text that is gone: there it is emptied piece by piece.
void RichDocument::emptyAndForgetHistory() {
    if (updateDepth_ > 0) {
        removeAll();
    } else {
        document_.clear();
        QTextCursor cursor(&document_);
        cursor.beginEditBlock();
        applyParagraphAttributes(document_, document_.begin(), {});
        cursor.setBlockCharFormat(defaultFormat());
        cursor.endEditBlock();
        plainTextValid_ = false;
    }
    document_.clearUndoRedoStacks();
}

void RichDocument::removeAll() {
    QTextCursor cursor(&document_);
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    applyParagraphAttributes(document_, document_.begin(), {});
    cursor.setBlockCharFormat(defaultFormat());
    cursor.endEditBlock();
    plainTextValid_ = false;
}

void RichDocument::insertPlainText(QTextCursor& cursor, const QString& text,
                                   const QTextCharFormat& format) {
    cursor.insertText(withBlockBreaks(text), format);
    plainTextValid_ = false;
}

void RichDocument::changeSelectionFormat(const std::function<void(QTextCharFormat&)>& change) {
    if (!cursor_.hasSelection()) {
        QTextCharFormat format = insertionFormat();
        change(format);
        cursor_.setCharFormat(format);
        return;
    }
    struct Piece {
        int start;
        int end;
        QTextCharFormat format;
    };
    // Formats are collected first: changing them while walking the fragments would merge
    // and split the fragments under the walk.
    std::vector<Piece> pieces;
    const int start = cursor_.selectionStart();
    const int end = cursor_.selectionEnd();
    // Positions are counted along: asking a fragment for its own is a search in the document.
    for (QTextBlock block = document_.findBlock(start); block.isValid(); block = block.next()) {
        int fragmentStart = block.position();
        if (fragmentStart >= end)
            break;
        for (auto it = block.begin(); !it.atEnd() && fragmentStart < end; ++it) {
            const QTextFragment fragment = it.fragment();
            const int fragmentEnd = fragmentStart + fragment.length();
            const int pieceStart = std::max(start, fragmentStart);
            const int pieceEnd = std::min(end, fragmentEnd);
            if (pieceStart < pieceEnd)
                pieces.push_back({pieceStart, pieceEnd, fragment.charFormat()});
            fragmentStart = fragmentEnd;
        }
    }
    QTextCursor cursor(&document_);
    cursor.beginEditBlock();
    for (Piece& piece : pieces) {
        change(piece.format);
        cursor.setPosition(piece.start);
        cursor.setPosition(piece.end, QTextCursor::KeepAnchor);
        cursor.setCharFormat(piece.format);
    }
    cursor.endEditBlock();
}

void RichDocument::changeParagraphs(const std::function<void(ParagraphAttributes&)>& change) {
    const int start = cursor_.selectionStart();
    const int last = cursor_.hasSelection() ? cursor_.selectionEnd() - 1 : start;
    const QTextBlock lastBlock = document_.findBlock(last);
    QTextCursor(&document_).beginEditBlock();
    for (QTextBlock block = document_.findBlock(start); block.isValid(); block = block.next()) {
        ParagraphAttributes attributes = tavelorn::paragraphAttributes(block);
        change(attributes);
        applyParagraphAttributes(document_, block, attributes);
        if (block == lastBlock)
            break;
    }
    QTextCursor(&document_).endEditBlock();
}

CharAttributes RichDocument::selectionAttributes() const {
    return charAttributes(insertionFormat(), document_);
}

ParagraphAttributes RichDocument::paragraphAttributes() const {
    return tavelorn::paragraphAttributes(document_.findBlock(cursor_.selectionStart()));
}

// Lines

QString RichDocument::LineList::operator[](int index) const {
    if (index < 0 || index >= Count())
        return {};
    return document_.document_.findBlockByNumber(index).text();
}

QStringList RichDocument::LineList::All() const {
    QStringList lines = document_.RawText().split(QChar::ParagraphSeparator);
    if (lines.last().isEmpty())
        lines.removeLast(); // a last line that is empty is no line
    return lines;
}

int RichDocument::LineList::Start(int index) const {
    return document_.document_.findBlockByNumber(index).position();
}

void RichDocument::LineList::Delete(int index) {
    if (index < 0 || index >= Count())
        return;
    QTextDocument& document = document_.document_;
    const QTextBlock block = document.findBlockByNumber(index);
    const QTextBlock next = block.next();
    const int lineStart = block.position();
    const int textEnd = lineStart + block.length() - 1;
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    if (!next.isValid()) {
        // The last line has no break of its own: only its text goes, as in the rich-edit
        // control, and the document keeps ending with the break before it.
        cursor.setPosition(lineStart);
        cursor.setPosition(textEnd, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    } else if (index > 0) {
        // Removing the break before the line lets the lines around keep their attributes.
        cursor.setPosition(lineStart - 1);
        cursor.setPosition(textEnd, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    } else {
        const ParagraphAttributes nextAttributes = tavelorn::paragraphAttributes(next);
        cursor.setPosition(next.position(), QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        applyParagraphAttributes(document, document.begin(), nextAttributes);
    }
    cursor.endEditBlock();
    document_.plainTextValid_ = false;
    document_.SetSelStart(lineStart);
}

void RichDocument::LineList::Add(const QString& line) {
    QTextDocument& document = document_.document_;
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    const QTextBlock last = document.lastBlock();
    // Like the rich-edit control: a document ending with a break gets "line" + break, any
    // other a break + "line", so that the break stays where it was.
    if (last.length() == 1) {
        cursor.setPosition(last.position());
        document_.insertPlainText(cursor, line + u'\n', document_.defaultFormat());
        applyParagraphAttributes(document, cursor.block().previous(), {});
    } else {
        cursor.movePosition(QTextCursor::End);
        document_.insertPlainText(cursor, u'\n' + line, document_.defaultFormat());
        applyParagraphAttributes(document, cursor.block(), {});
    }
    cursor.endEditBlock();
    document_.SetSelStart(cursor.position());
}

void RichDocument::LineList::Assign(const QStringList& lines) {
    if (lines.isEmpty())
        document_.Clear();
    else
        document_.SetText(lines.join(u'\n') + u'\n');
}

void RichDocument::LineList::Keep(const std::vector<int>& kept) {
    QTextDocument& document = document_.document_;
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    if (document.lastBlock().length() > 1) {
        cursor.movePosition(QTextCursor::End);
        document_.insertPlainText(cursor, QStringLiteral("\n"), document_.defaultFormat());
    }
    // From the end backwards, a run of deleted lines at a time: the lines before stay where
    // they are, and each line goes with its own break, so that no two lines join.
    int end = document.blockCount() - 1; // the empty block after the last break
    for (auto it = kept.crbegin();; ++it) {
        const int first = it == kept.crend() ? 0 : *it + 1;
        if (first < end) {
            cursor.setPosition(document.findBlockByNumber(first).position());
            cursor.setPosition(document.findBlockByNumber(end).position(), QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
        }
        if (it == kept.crend())
            break;
        end = *it;
    }
    cursor.endEditBlock();
    document_.plainTextValid_ = false;
    document_.SetSelStart(0);
}

// The message names the file, when there is one, and says why it could not be read.
void RichDocument::LineList::LoadFromFile(const QString& path) {
    const QString failure =
        QStringLiteral("%1 : \"%2\" : %3.").arg(loadError, QDir::toNativeSeparators(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw UserError(failure.arg(QStringLiteral("le fichier ne peut pas être ouvert")));
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw UserError(failure.arg(QStringLiteral("le fichier ne peut pas être lu")));
    try {
        load(data);
    } catch (const UnreadableRtf& error) {
        throw UserError(failure.arg(error.message()));
    }
}

void RichDocument::LineList::LoadFromData(const QByteArray& data) {
    try {
        load(data);
    } catch (const UnreadableRtf& error) {
        throw UserError(QStringLiteral("%1 : %2.").arg(loadError, error.message()));
    }
}

void RichDocument::LineList::load(const QByteArray& data) {
    if (!rtf::looksLikeRtf(data)) {
        document_.SetText(WithoutControlCharacters(decodeText(data).text));
        return;
    }
    QTextDocument source;
    readRtf(data, source);
    QTextCursor cursor(&document_.document_);
    cursor.beginEditBlock();
    document_.removeAll();
    DocumentBuilder(cursor).insertDocument(source, false);
    cursor.endEditBlock();
    document_.plainTextValid_ = false;
    document_.SetSelStart(0);
}

void RichDocument::LineList::SaveToFile(const QString& path, NewFileAccess access) const {
    writeFileOrThrow(path, document_.Rtf(), access, documentFileError);
}

void RichDocument::LineList::SaveToStream(QIODevice& stream) const {
    const QByteArray rtf = document_.Rtf();
    if (stream.write(rtf) != rtf.size())
        throw UserError(documentSaveError);
}

// Character attributes of the selection

QString RichDocument::SelectionAttributes::Name() const {
    return document_.selectionAttributes().name;
}

namespace {

void setColor(QTextCharFormat& format, const QColor& color) {
    if (color.isValid())
        format.setForeground(color);
    else
        format.clearForeground();
}

void setBackColor(QTextCharFormat& format, const QColor& color) {
    if (color.isValid())
        format.setBackground(color);
    else
        format.clearBackground();
}

void setStyle(QTextCharFormat& format, FontStyle member, bool on) {
    switch (member) {
    case FontStyle::Bold:
        format.setFontWeight(on ? QFont::Bold : QFont::Normal);
        break;
    case FontStyle::Italic:
        format.setFontItalic(on);
        break;
    case FontStyle::Underline:
        format.setFontUnderline(on);
        break;
    case FontStyle::StrikeOut:
        format.setFontStrikeOut(on);
        break;
    }
}

constexpr FontStyle styleMembers[] = {FontStyle::Bold, FontStyle::Italic, FontStyle::Underline,
                                      FontStyle::StrikeOut};

} // namespace

void RichDocument::SelectionAttributes::SetName(const QString& name) {
    document_.changeSelectionFormat([&](QTextCharFormat& f) { f.setFontFamilies({name}); });
}

int RichDocument::SelectionAttributes::Size() const {
    return static_cast<int>(std::lround(document_.selectionAttributes().size));
}

void RichDocument::SelectionAttributes::SetSize(int points) {
    document_.changeSelectionFormat([&](QTextCharFormat& f) { f.setFontPointSize(points); });
}

QColor RichDocument::SelectionAttributes::Color() const {
    return document_.selectionAttributes().color;
}

void RichDocument::SelectionAttributes::SetColor(const QColor& color) {
    document_.changeSelectionFormat([&](QTextCharFormat& f) { setColor(f, color); });
}

QColor RichDocument::SelectionAttributes::BackColor() const {
    return document_.selectionAttributes().backColor;
}

void RichDocument::SelectionAttributes::SetBackColor(const QColor& color) {
    document_.changeSelectionFormat([&](QTextCharFormat& f) { setBackColor(f, color); });
}

FontStyles RichDocument::SelectionAttributes::Style() const {
    return document_.selectionAttributes().style;
}

void RichDocument::SelectionAttributes::SetStyle(FontStyles style) {
    for (const FontStyle member : styleMembers)
        SetStyle(member, style.testFlag(member));
}

void RichDocument::SelectionAttributes::SetStyle(FontStyle member, bool on) {
    document_.changeSelectionFormat([&](QTextCharFormat& f) { setStyle(f, member, on); });
}

CharAttributes RichDocument::SelectionAttributes::All() const {
    return document_.selectionAttributes();
}

void RichDocument::SelectionAttributes::SetAll(const CharAttributes& attributes) {
    const QTextCharFormat format = toCharFormat(attributes);
    document_.changeSelectionFormat([&](QTextCharFormat& f) { f = format; });
}

void RichDocument::SelectionAttributes::SetAllButName(const CharAttributes& attributes) {
    // One pass over the selection rather than one per attribute: a style rule sets them all
    // on each of thousands of matches.
    document_.changeSelectionFormat(
        [&](QTextCharFormat& f) { f = document_.withLook(f, attributes); });
}

const QTextCharFormat& RichDocument::withLook(const QTextCharFormat& format,
                                              const CharAttributes& look) {
    return withLook_.get({format, look}, [](const auto& formatAndLook) {
        auto [f, attributes] = formatAndLook;
        for (const FontStyle member : styleMembers)
            setStyle(f, member, attributes.style.testFlag(member));
        setColor(f, attributes.color);
        f.setFontPointSize(attributes.size);
        setBackColor(f, attributes.backColor);
        return f;
    });
}

// Paragraph attributes

Alignment RichDocument::ParagraphFormat::Alignment() const {
    return document_.paragraphAttributes().alignment;
}

void RichDocument::ParagraphFormat::SetAlignment(tavelorn::Alignment alignment) {
    document_.changeParagraphs([&](ParagraphAttributes& a) { a.alignment = alignment; });
}

Numbering RichDocument::ParagraphFormat::Numbering() const {
    return document_.paragraphAttributes().numbering;
}

void RichDocument::ParagraphFormat::SetNumbering(tavelorn::Numbering numbering) {
    constexpr int numberedIndent = 10;
    document_.changeParagraphs([&](ParagraphAttributes& a) {
        a.numbering = numbering;
        if (numbering == tavelorn::Numbering::None)
            a.leftIndent = 0;
        else
            a.leftIndent = std::max(a.leftIndent, numberedIndent);
    });
}

NumberingStyle RichDocument::ParagraphFormat::NumberingStyle() const {
    return document_.paragraphAttributes().numberingStyle;
}

void RichDocument::ParagraphFormat::SetNumberingStyle(tavelorn::NumberingStyle style) {
    document_.changeParagraphs([&](ParagraphAttributes& a) { a.numberingStyle = style; });
}

int RichDocument::ParagraphFormat::NumberingStart() const {
    return document_.paragraphAttributes().numberingStart;
}

void RichDocument::ParagraphFormat::SetNumberingStart(int start) {
    document_.changeParagraphs([&](ParagraphAttributes& a) { a.numberingStart = start; });
}

int RichDocument::ParagraphFormat::LeftIndent() const {
    return document_.paragraphAttributes().leftIndent;
}

void RichDocument::ParagraphFormat::SetLeftIndent(int points) {
    document_.changeParagraphs([&](ParagraphAttributes& a) { a.leftIndent = points; });
}

} // namespace tavelorn
