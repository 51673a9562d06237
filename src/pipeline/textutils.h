#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace tavelorn {

/// The first passage of `text` between `openingTag` and the first `closingTag` after it,
/// with the tags when `withTags`; empty when there is none or it spans an empty line.
QString TextBetween(const QString& text, const QString& openingTag, const QString& closingTag,
                    bool withTags);

/// A line of a text file and the line end that closes it (empty for a last line without one).
struct TextLine {
    QStringView text;
    QStringView end;
};

/// The lines of a text whose lines end with CR LF, LF or CR alone; a final line end starts
/// no further line.
std::vector<TextLine> SplitLines(QStringView text);

/// The pieces of `text` cut at every `separator`; a trailing separator adds no empty piece.
QStringList SplitString(const QString& text, const QString& separator);

/// Calls `visit(number, line)` for each line of a document's raw text, one paragraph
/// separator after each line but perhaps the last, without copying them: a document's lines as
/// `RichDocument::LineList` counts them.
template <typename Visit> void ForEachRawLine(QStringView text, const Visit& visit) {
    int number = 0;
    for (qsizetype start = 0; start < text.size(); ++number) {
        qsizetype end = text.indexOf(QChar::ParagraphSeparator, start);
        if (end < 0)
            end = text.size();
        visit(number, text.sliced(start, end - start));
        start = end + 1;
    }
}

/// The text without the spaces and control characters at its start and end (a
/// non-breaking space is kept).
QString TrimSpaces(QStringView text);
/// `TrimSpaces` without a copy: the part of `text` it keeps.
QStringView TrimmedSpaces(QStringView text);

/// The text without the control characters below space other than tab, carriage return and
/// line feed: a NUL or an escape in a result means nothing to its reader and would go back
/// with the document to the program that pastes it.
QString WithoutControlCharacters(QString text);

/// The text with the letters a to z in upper case, every other character as it is.
QString UpperAsciiLetters(QString text);

/// How many document positions a text from `Text` takes: a CR LF is one line break.
int LengthInDocument(QStringView text);

/// `count` copies of `character`; empty when count <= 0.
QString RepeatChar(int count, QChar character);

} // namespace tavelorn
