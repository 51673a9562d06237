#include "linestyles.h"

#include "richdocument.h"

namespace tavelorn {

namespace {

enum class Placement { LineStart, Anywhere };

// Selects the first occurrence of `entry` in the body; false when there is none, or when it
// must begin its line and does not.
bool selectFirstOccurrence(RichDocument& body, const QString& entry, Placement placement) {
    if (entry.isEmpty())
        return false;
    const int position = body.FindText(entry, 0, body.TextLength());
    if (position < 0)
        return false;
    body.SetSelStart(position);
    if (placement == Placement::LineStart && body.CaretPos().x() != 0)
        return false;
    body.SetSelLength(static_cast<int>(entry.size()));
    return true;
}

void wrapInLineBreaks(RichDocument& body) {
    body.SetSelText(QStringLiteral("\r\n") + body.SelText() + QStringLiteral("\r\n"));
}

void stylePass(RichDocument& body, const QStringList& entries, const StyleRecord* style, bool wrap,
               Placement placement) {
    for (const QString& entry : entries) {
        if (!selectFirstOccurrence(body, entry, placement))
            continue;
        if (style)
            Appliquer_Style(body, *style);
        if (wrap)
            wrapInLineBreaks(body);
    }
}

} // namespace

void MISE_EN_STYLE(RichDocument& body, const LineStyleRules& rules) {
    stylePass(body, rules.paragraphs, nullptr, true, Placement::LineStart);
    stylePass(body, rules.titles, &rules.titleStyle, rules.wrapTitles, Placement::LineStart);
    stylePass(body, rules.subtitles, &rules.subtitleStyle, rules.wrapSubtitles,
              Placement::LineStart);
    stylePass(body, rules.highlights, &rules.highlightStyle, false, Placement::Anywhere);
}

} // namespace tavelorn
