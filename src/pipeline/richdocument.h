#pragma once

#include "filewriting.h"
#include "recentresults.h"
#include "textattributes.h"
#include "usererror.h"

#include <QObject>
#include <QPoint>
#include <QTextCursor>
#include <QTextDocument>
#include <functional>
#include <vector>

class QIODevice;

namespace tavelorn {

class DocumentBuilder;

enum class FindOption : unsigned { WholeWord = 1, MatchCase = 2 };
Q_DECLARE_FLAGS(FindOptions, FindOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(FindOptions)

/// What the user is told when a document could not be written to its file.
extern const QString documentSaveError;
/// The same, naming the file (%1) and the reason it could not be written (%2).
extern const QString documentFileError;

/// RTF that cannot be read: the message is the reason, in French ("ce n'est pas du RTF"), for
/// the command that read it to say in its own words.
class UnreadableRtf : public UserError {
public:
    using UserError::UserError;
};

/// A rich-text document: lines (paragraphs) of characters with their attributes, a selection
/// and a default font. Positions count every line break as one character; `Text` shows each
/// break as CR LF. The editors of the window display `document()` itself.
class RichDocument : public QObject {
    Q_OBJECT

public:
    class LineList;
    class SelectionAttributes;
    class ParagraphFormat;

    explicit RichDocument(QObject* parent = nullptr);

    QTextDocument& document() { return document_; }
    const QTextDocument& document() const { return document_; }

    QString Text() const;
    /// The length of `Text`, without making it.
    int TextLength() const;
    /// The text with one paragraph separator (U+2029) per line break, so that an index is a
    /// position; kept until the next change.
    const QString& RawText() const { return plainText(); }
    /// `RawText` as searches without case see it (see `foldedForSearch`); kept until the next
    /// change.
    const QString& FoldedText() const { return foldedText(); }
    /// Frees the copies above; the next search makes them again. Each is as long as the
    /// document's text: a document done with searches for a while need not keep them.
    void ForgetTextCopies() const;
    /// Replaces the content by plain text with the default attributes; CR LF starts a line
    /// (so does a lone CR or LF).
    void SetText(const QString& text);
    /// Empties the document and its undo history.
    void Clear();
    void SelectAll();

    LineList Lines();
    int LineCount() const;
    /// Whether the document is what `SetText` of its text gives: every character and line in
    /// the default attributes, the same look on every line, no numbering, indent or alignment.
    bool isPlainText() const;

    int SelStart() const;
    void SetSelStart(int position);
    int SelLength() const;
    void SetSelLength(int length);
    /// The selected characters, a line break as one CR.
    QString SelText() const;
    /// Replaces the selection; the new text takes the attributes of the first replaced
    /// character (of the character before the caret when nothing is selected).
    void SetSelText(const QString& text);
    SelectionAttributes SelAttributes();
    ParagraphFormat Paragraph();
    /// The selection as an editor holds it (anchor and caret).
    const QTextCursor& cursor() const { return cursor_; }
    void setCursor(const QTextCursor& cursor);
    /// Asks the views to scroll the caret into sight.
    void ShowCaret();
    /// Whether the views hear of the selection only when the program's changes end.
    bool selectionHeld() const { return selectionHeld_ > 0; }

    /// The caret's column (x) and line (y).
    QPoint CaretPos() const;
    /// The line (from 0) that holds `position`.
    int lineAt(int position) const;

    /// The first occurrence lying entirely within [start, start + |length|], or -1.
    int FindText(const QString& text, int start, int length, FindOptions options = {}) const;
    /// A text as searches without case compare it: every character case-folded.
    static QString foldedForSearch(const QString& text);

    /// The attributes of plain text entering the document.
    const CharAttributes& Font() const { return font_; }
    void SetFont(const CharAttributes& font);

    /// The whole document as RTF.
    QByteArray Rtf() const;
    /// The selected characters as RTF.
    QByteArray SelectionRtf() const;
    /// The selected text with one '\n' per line break.
    QString SelectionPlainText() const;
    /// Replaces the selection by the lines of an RTF document with their attributes; with
    /// `breakAfterLast`, the last line is followed by a line break too. Throws UnreadableRtf,
    /// leaving the document as it was.
    void ReplaceSelectionWithRtf(QByteArrayView rtf, bool breakAfterLast);
    /// Replaces the selection by the lines of `source` exactly as `ReplaceSelectionWithRtf`
    /// with `source.Rtf()` would, without writing and reading the RTF.
    void ReplaceSelectionWithCopy(const RichDocument& source, bool breakAfterLast);

    /// Groups changes so that views redraw once, when the outermost group ends, and one undo
    /// takes them all back.
    void BeginUpdate();
    void EndUpdate();
    /// A group of changes for as long as it lives.
    class UpdateGroup;
    /// Changes the program makes on its own, for as long as it lives: they are no step the
    /// user undoes, and the steps before them are forgotten, as they could not be undone
    /// across these. The views hear of the selection once, when they end, rather than at
    /// each of their steps.
    class ProgramChanges;

Q_SIGNALS:
    void selectionChanged();
    /// Asks the view to scroll the caret into sight.
    void caretVisibilityRequested();

private Q_SLOTS:
    void noteChange(int from, int removed, int added);

private:
    friend class LineList;
    friend class ProgramChanges;
    friend class SelectionAttributes;
    friend class ParagraphFormat;

    const QString& plainText() const;
    const QString& foldedText() const;
    void followReplacement(int start, int removed, const QString& text);
    QTextCharFormat defaultFormat() const;
    QTextCharFormat formatAt(int position) const;
    QTextCharFormat insertionFormat() const;
    int endPosition() const { return document_.characterCount() - 1; }
    void removeAll();
    void emptyAndForgetHistory();
    void insertPlainText(QTextCursor& cursor, const QString& text, const QTextCharFormat& format);
    void replaceSelection(const std::function<void(DocumentBuilder&)>& insert);
    void changeSelectionFormat(const std::function<void(QTextCharFormat&)>& change);
    const QTextCharFormat& withLook(const QTextCharFormat& format, const CharAttributes& look);
    void changeParagraphs(const std::function<void(ParagraphAttributes&)>& change);
    void holdSelection();
    void releaseSelection();
    CharAttributes selectionAttributes() const;
    ParagraphAttributes paragraphAttributes() const;

    QTextDocument document_;
    QTextCursor cursor_;
    CharAttributes font_;
    mutable QString plainText_; ///< one paragraph separator per break: indexes are positions
    mutable bool plainTextValid_ = false;
    mutable QString foldedText_; ///< `plainText_` case-folded, for searches without case
    mutable bool foldedTextValid_ = false;
    /// A replacement of text the copies above do not show yet.
    struct Replacement {
        qsizetype start;
        qsizetype removed;
        QString text; ///< one paragraph separator per break
    };
    /// Since the copies were made, each before the one made before it, so that all of them
    /// take one pass over the copies.
    mutable std::vector<Replacement> replacements_;
    /// Formats given a look other than the font's name (a style rule gives one look to
    /// thousands of matches).
    RecentResults<std::pair<QTextCharFormat, CharAttributes>, QTextCharFormat> withLook_;
    int updateDepth_ = 0;         ///< how many groups of changes are open
    int selectionHeld_ = 0;       ///< how many program changes are under way
    bool selectionMoved_ = false; ///< since they began
    bool caretAsked_ = false;     ///< to be shown, since they began
};

class RichDocument::UpdateGroup {
public:
    explicit UpdateGroup(RichDocument& document)
        : document_(document) {
        document_.BeginUpdate();
    }
    ~UpdateGroup() { document_.EndUpdate(); }
    UpdateGroup(const UpdateGroup&) = delete;
    UpdateGroup& operator=(const UpdateGroup&) = delete;

private:
    RichDocument& document_;
};

class RichDocument::ProgramChanges {
public:
    explicit ProgramChanges(RichDocument& document)
        : document_(document)
        , undoWasOn_(document.document_.isUndoRedoEnabled()) {
        document_.document_.setUndoRedoEnabled(false); // also empties the history
        document_.holdSelection();
    }
    ~ProgramChanges() {
        document_.document_.setUndoRedoEnabled(undoWasOn_);
        document_.releaseSelection();
    }
    ProgramChanges(const ProgramChanges&) = delete;
    ProgramChanges& operator=(const ProgramChanges&) = delete;

private:
    RichDocument& document_;
    bool undoWasOn_;
};

/// The lines of a document: line i is the text of the i-th paragraph; a last line that is
/// empty is not counted.
class RichDocument::LineList {
public:
    explicit LineList(RichDocument& document)
        : document_(document) {}

    int Count() const { return document_.LineCount(); }
    QString operator[](int index) const;
    /// Every line, in order.
    QStringList All() const;
    /// The position of the first character of line `index`.
    int Start(int index) const;
    void Delete(int index);
    void Add(const QString& line);
    void Assign(const QStringList& lines);
    /// Keeps the lines `kept` (ascending, not none), each ending with a line break: in a plain
    /// document (`isPlainText`) the document `Assign` of their texts gives.
    void Keep(const std::vector<int>& kept);
    /// Replaces the content by an RTF file (a file that is not RTF is read as plain text).
    /// Throws "Erreur au chargement du flux" with the file's name and why, leaving the content.
    void LoadFromFile(const QString& path);
    /// The same with the file's bytes.
    void LoadFromData(const QByteArray& data);
    /// Writes the document as RTF, all at once; a file it creates is readable as `access` says.
    void SaveToFile(const QString& path, NewFileAccess access = NewFileAccess::Everyone) const;
    void SaveToStream(QIODevice& stream) const;

private:
    /// Throws UnreadableRtf.
    void load(const QByteArray& data);

    RichDocument& document_;
};

/// The character attributes of the selection: read from its first character, written to
/// every selected character (or, with no selection, to what is typed next).
class RichDocument::SelectionAttributes {
public:
    explicit SelectionAttributes(RichDocument& document)
        : document_(document) {}

    QString Name() const;
    void SetName(const QString& name);
    int Size() const;
    void SetSize(int points);
    QColor Color() const;
    void SetColor(const QColor& color);
    QColor BackColor() const;
    void SetBackColor(const QColor& color);
    FontStyles Style() const;
    void SetStyle(FontStyles style);
    /// Adds or removes one style member, leaving the others of each character as they are.
    void SetStyle(FontStyle member, bool on);
    CharAttributes All() const;
    void SetAll(const CharAttributes& attributes);
    /// Sets the styles, colour, size and background at once; the font name is left alone.
    void SetAllButName(const CharAttributes& attributes);

private:
    RichDocument& document_;
};

/// The paragraph attributes: read from the line of the selection's start, written to every
/// line the selection touches.
class RichDocument::ParagraphFormat {
public:
    explicit ParagraphFormat(RichDocument& document)
        : document_(document) {}

    tavelorn::Alignment Alignment() const;
    void SetAlignment(tavelorn::Alignment alignment);
    tavelorn::Numbering Numbering() const;
    /// Also sets the left indent: 0 without numbering, at least 10 points with it.
    void SetNumbering(tavelorn::Numbering numbering);
    tavelorn::NumberingStyle NumberingStyle() const;
    void SetNumberingStyle(tavelorn::NumberingStyle style);
    int NumberingStart() const;
    void SetNumberingStart(int start);
    int LeftIndent() const;
    void SetLeftIndent(int points);

private:
    RichDocument& document_;
};

} // namespace tavelorn
