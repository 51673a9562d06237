#pragma once

#include "stylerecord.h"

#include <QStringList>

namespace tavelorn {

class RichDocument;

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
/// texts wherever they stand.
void MISE_EN_STYLE(RichDocument& body, const LineStyleRules& rules);

} // namespace tavelorn
