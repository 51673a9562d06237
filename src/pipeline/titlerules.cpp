#include "titlerules.h"

#include "richdocument.h"
#include "rulelists.h"
#include "textutils.h"

#include <QSet>
#include <QTextBlock>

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

std::optional<QString> titleByLine(const QString& text, RichDocument& body,
                                   const QStringList& rules) {
    std::optional<QString> title;
    QSet<QString> trimmedLines; // one look-up per entry, however long the body
    for (const QString& entry : rules) {
        const QString line = TrimSpaces(entry);
        if (line.isEmpty() || !text.contains(line, Qt::CaseSensitive))
            continue;
        if (trimmedLines.isEmpty()) {
            QTextBlock block = body.document().begin();
            for (int i = 0; i < body.LineCount(); ++i, block = block.next())
                trimmedLines.insert(TrimSpaces(block.text()));
        }
        if (trimmedLines.contains(line))
            title = line;
    }
    return title;
}

} // namespace

std::optional<QString> titleByRules(RichDocument& body, const PairList& expressionRules,
                                    const QStringList& lineRules) {
    const QString text = body.Text();
    std::optional<QString> title = titleByExpression(text, expressionRules);
    if (std::optional<QString> byLine = titleByLine(text, body, lineRules))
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
