/*
 * Previews which lines a line-deletion rule list would remove from the body besides the line the
 * user picked, and words the question that asks whether to keep the rule.
 */
#include "deletionpreview.h"

#include "pipeline/bodycleaning.h"
#include "pipeline/changerecord.h"
#include "pipeline/richdocument.h"

namespace tavelorn {

QStringList otherLinesDeleted(const RichDocument& body, const LineDeletionRules& rules,
                              const QString& selectedLine) {
    // The deletions run on a plain copy: they keep or drop whole lines by their text alone.
    RichDocument copy;
    // The copy holds only the text, so the real body is left untouched and formatting plays no
    // part.
    copy.SetText(body.Text());
    ChangeRecord record;
    // Starting the record on the copy lets deleteRuleLines note each line it removes.
    record.start(copy.document().blockCount(), true, copy.document().revision());
    deleteRuleLines(copy, rules, &record);
    const QString selected = selectedLine.trimmed();
    bool selectedSeen = false;
    QStringList others;
    // Only the first removed line that matches the selected one after trimming is left out; any
    // further duplicates of it count as other lines.
    for (const BodyChange& change : record.changes()) {
        if (!selectedSeen && change.text.trimmed() == selected)
            selectedSeen = true;
        else
            others << change.text;
    }
    return others;
}

QString otherLinesQuestion(const QStringList& lines) {
    constexpr qsizetype shown = 10;
    QString text = lines.size() == 1
                       ? QStringLiteral("Cette règle supprimerait aussi une autre ligne du "
                                        "résultat :\r\n\r\n")
                       : QStringLiteral("Cette règle supprimerait aussi %1 autres lignes du "
                                        "résultat :\r\n\r\n")
                             .arg(lines.size());
    // At most ten lines are listed; with 13 lines, ten are shown, followed by a count of the 3
    // left over.
    for (const QString& line : lines.first(std::min(shown, lines.size())))
        text += line + QStringLiteral("\r\n");
    if (const qsizetype rest = lines.size() - shown; rest > 0)
        text += rest == 1 ? QStringLiteral("… et 1 autre\r\n")
                          : QStringLiteral("… et %1 autres\r\n").arg(rest);
    return text + QStringLiteral("\r\nGarder la règle ?");
}

} // namespace tavelorn
