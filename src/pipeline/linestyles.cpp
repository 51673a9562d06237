/*
 * Styles a body by selecting the first occurrence of each listed entry, checking where it stands,
 * then styling it and, if asked, wrapping it in line breaks. The passes run as paragraphs, titles,
 * subtitles, then highlights, so later searches see the breaks added by earlier wraps. With a
 * change record, each selection is noted before it is styled, and wrapping updates the line
 * origins before the text changes.
 */
#include "linestyles.h"

#include "changerecord.h"
#include "richdocument.h"

namespace tavelorn {

namespace {

enum class Placement { LineStart, Anywhere };

// Selects the first occurrence of `entry` in the body; false when there is none, or when it
// must begin its line and does not.
bool selectFirstOccurrence(RichDocument& body, const QString& entry, Placement placement) {
    if (entry.isEmpty())
        return false;
    // Only the first match counts; later occurrences of the entry stay unstyled.
    const int position = body.FindText(entry, 0, body.TextLength());
    if (position < 0)
        return false;
    body.SetSelStart(position);
    // A caret column other than 0 means the match does not begin its line; the caret is then left
    // at the match with no selection.
    if (placement == Placement::LineStart && body.CaretPos().x() != 0)
        return false;
    body.SetSelLength(static_cast<int>(entry.size()));
    return true;
}

void stylePass(RichDocument& body, const QStringList& entries, const StyleRecord* style, bool wrap,
               Placement placement, ChangeKind kind, ChangeRecord* record) {
    for (const QString& entry : entries) {
        if (!selectFirstOccurrence(body, entry, placement))
            continue;
        if (record)
            noteSelection(body, *record, {kind, {}, entry, {}, {}, 0});
        if (style)
            Appliquer_Style(body, *style);
        if (wrap)
            wrapSelection(body, record);
    }
}

} // namespace

void noteSelection(const RichDocument& body, ChangeRecord& record, BodyChange change) {
    change.text = body.SelectionPlainText();
    record.add(std::move(change), body.lineAt(body.SelStart()));
}

void wrapSelection(RichDocument& body, ChangeRecord* record) {
    if (record) {
        // The line where the selection starts breaks before it, the one where it ends after.
        record->origins().breakLine(body.lineAt(body.SelStart() + body.SelLength()));
        record->origins().breakLine(body.lineAt(body.SelStart()));
    }
    body.SetSelText(QStringLiteral("\r\n") + body.SelText() + QStringLiteral("\r\n"));
}

void MISE_EN_STYLE(RichDocument& body, const LineStyleRules& rules, ChangeRecord* record) {
    stylePass(body, rules.paragraphs, nullptr, true, Placement::LineStart,
              ChangeKind::ParagraphMarked, record);
    stylePass(body, rules.titles, &rules.titleStyle, rules.wrapTitles, Placement::LineStart,
              ChangeKind::TitleStyled, record);
    stylePass(body, rules.subtitles, &rules.subtitleStyle, rules.wrapSubtitles,
              Placement::LineStart, ChangeKind::SubtitleStyled, record);
    stylePass(body, rules.highlights, &rules.highlightStyle, false, Placement::Anywhere,
              ChangeKind::Highlighted, record);
}

} // namespace tavelorn
