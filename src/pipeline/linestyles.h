#pragma once

#include "stylerecord.h"

#include <QStringList>

namespace tavelorn {

class ChangeRecord;
class RichDocument;
struct BodyChange;

/// The line lists and looks of the line styles.
struct LineStyleRules {
    QStringList paragraphs; ///< `MEMO_PARA`: an empty line before and after
    QStringList titles;     ///< `MEMO_TITRES`
    QStringList subtitles;  ///< `MEMO_SOUSTITRES`
    QStringList highlights; ///< `MEMO_STABYLO`
    StyleRecord titleStyle;
    StyleRecord subtitleStyle;
    StyleRecord highlightStyle;
    bool wrapTitles = true;    ///< `chk_AddParaTitre`
    bool wrapSubtitles = true; ///< `chk_AddParaSTitre`
};

/// Styles the first occurrence of each entry: paragraphs, titles and sub-titles when the
/// occurrence begins its line (wrapped in line breaks as the switches say), highlighted
/// texts wherever they stand. `record`, when given, notes every text styled or wrapped.
void MISE_EN_STYLE(RichDocument& body, const LineStyleRules& rules, ChangeRecord* record = nullptr);

/// Notes `change` of the selected text (its text) in `record`.
void noteSelection(const RichDocument& body, ChangeRecord& record, BodyChange change);
/// Puts the selection between two line breaks; `record`, when given, follows the lines.
void wrapSelection(RichDocument& body, ChangeRecord* record);

} // namespace tavelorn
