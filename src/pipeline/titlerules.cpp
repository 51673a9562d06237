#include "titlerules.h"

#include "richdocument.h"
#include "rulelists.h"
#include "textutils.h"

#include <QSet>

namespace tavelorn {

namespace {

std::optional<QString> titleByExpression(const QString& text, const PairList& rules) {
    for (const PairRow& row : rules.rows) {
        const QString expression = TrimSpaces(row.key());
        if (!expression.isEmpty() && text.contains(expression, Qt::CaseSensitive))
            // Looked up by the trimmed text: a row whose key has blanks around it finds
            // no value, and the title becomes empty.
            return UpperAsciiLetters(rules.value(expression));
    }
    return std::nullopt;
}

// The last entry, in the list's order, that is one of the body's lines, blanks aside.
std::optional<QString> titleByLine(const QString& text, const QStringList& rules) {
    QStringList entries;
    for (const QString& entry : rules)
        entries << TrimSpaces(entry);
    // The entries the text holds, a few, are looked for in one walk over its lines.
    QSet<QString> held;
    QSet<qsizetype> heldLengths;
    for (const QString& line : entries) {
        if (!line.isEmpty() && text.contains(line, Qt::CaseSensitive)) {
            held.insert(line);
            heldLengths.insert(line.size());
        }
    }
    if (held.isEmpty())
        return std::nullopt;
    QSet<QString> lines;
    for (const QStringView line : QStringView(text).tokenize(QChar(QChar::ParagraphSeparator))) {
        const QStringView trimmed = TrimmedSpaces(line);
        if (heldLengths.contains(trimmed.size()) && held.contains(trimmed.toString()))
            lines.insert(trimmed.toString());
    }
    std::optional<QString> title;
    for (const QString& line : entries) {
        if (lines.contains(line))
            title = line;
    }
    return title;
}

} // namespace

std::optional<QString> titleByRules(RichDocument& body, const PairList& expressionRules,
                                    const QStringList& lineRules) {
    // Line breaks as the document holds them, not as CR LF: no entry holds one.
    const QString& text = body.RawText();
    std::optional<QString> title = titleByExpression(text, expressionRules);
    if (std::optional<QString> byLine = titleByLine(text, lineRules))
        title = byLine;
    return title;
}

bool addTitle(QStringList& titles, const QString& title) {
    if (title.isEmpty())
        return false;
    const QString upper = UpperAsciiLetters(title);
    for (const QString& existing : titles) {
        if (UpperAsciiLetters(existing) == upper)
            return false;
    }
    titles << title;
    return true;
}

} // namespace tavelorn
