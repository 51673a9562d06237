/*
 * Generates reproducible French lab-report content for the benchmarks: text lines filled from
 * twelve templates with drawn numbers, rich documents built through DocumentBuilder with varied
 * character and paragraph formatting, and a practice's extra rules with a plain report that
 * matches them. Each generator draws from one Random seeded by the caller, so the output depends
 * on the seed and on the order of the draws. Adding, removing or reordering a below() call changes
 * every line after it.
 */
#include "labreport.h"

#include "app/workspace.h"
#include "pipeline/documentbuilder.h"

#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <array>

namespace tavelorn::bench {

namespace {

// %1 takes a count or a file number, %2 a measure, %3 a small measure.
const std::array<QString, 12> lineTemplates = {
    QStringLiteral("Échantillon n° %1 : pH = %3 ; température %2 °C ; conductivité ≥ 1,2 mS/cm."),
    QStringLiteral("Hémoglobine : %2 g/dL (valeurs de référence 12,0 – 16,0), dossier %1 ; "
                   "contrôles qualité conformes (CV %3 %)."),
    QStringLiteral("Réaction de l'α-amylase à 37 °C : activité %2 U/L sur la série %1, "
                   "écart-type σ = %3."),
    QStringLiteral("Remarque : œdème léger constaté chez le patient %1 à %3 h, traitement par "
                   "β-lactamine reporté de %2 h."),
    QStringLiteral("Glycémie à jeun : %2 mmol/L ; Δ par rapport à la veille : %3 % "
                   "(prélèvement n° %1)."),
    QStringLiteral("Autocontrôle du spectrophotomètre n° %1 effectué ; dérive ≤ %3 nm, "
                   "absorbance à λ = %2 nm."),
    QStringLiteral("Le prélèvement %1 a été centrifugé à %2 g pendant %3 min, puis conservé "
                   "à −20 °C."),
    QStringLiteral("Concentration en ions Ca²⁺ : %3 mmol/L ; rapport Na⁺/K⁺ = %2 (dossier %1)."),
    QStringLiteral("Cultures sur gélose au sang : %1 colonies, aspect crémeux, coloration de Gram "
                   "négative, halo de %3 mm à %2 h."),
    QStringLiteral("Commentaire du biologiste : résultats cohérents avec les autocontrôles "
                   "précédents (série %1, écart %3 %, seuil %2)."),
    QStringLiteral("Lot de réactifs %1, péremption à %2 jours ; étalonnage validé à ± %3 %, "
                   "cœfficient accepté."),
    QStringLiteral("Mesure répétée %1 fois : moyenne %2, coefficient de variation %3 % "
                   "(seuil ≤ 5 %) ; contrôles à ré-évaluer."),
};

// A decimal number written the French way, with two decimals.
QString decimal(int hundredths) {
    // Splits hundredths into a whole part and a zero-padded two-digit remainder: 1234 gives
    // "12,34" and 5 gives "0,05". Callers pass only non-negative below() draws.
    return QStringLiteral("%1,%2").arg(hundredths / 100).arg(hundredths % 100, 2, 10, QChar(u'0'));
}

// The plain run is Tahoma 8 with the other fields value-initialised; runAttributes starts from it
// and every numbered-list item uses it.
CharAttributes body() {
    return {QStringLiteral("Tahoma"), 8, {}, {}, {}};
}

// Most text stays in the body font; the rest is what technicians emphasise by hand.
CharAttributes runAttributes(Random& random) {
    CharAttributes attributes = body();
    // The draw from 0 to 99 picks a band: 0–54 keeps the body font, 55–64 bold, 65–71 bold and
    // coloured, 72–78 highlighted, 79–84 Arial 10, 85–90 Times italic, 91–95 Courier underlined,
    // and 96–99 colour only.
    const int pick = random.below(100);
    if (pick < 55)
        return attributes;
    if (pick < 65) {
        attributes.style = FontStyle::Bold;
    } else if (pick < 72) {
        attributes.style = FontStyle::Bold;
        attributes.color = QColor(0xC0, 0x00, 0x00);
    } else if (pick < 79) {
        attributes.backColor = QColor(0xFF, 0xFF, 0x00);
    } else if (pick < 85) {
        attributes.name = QStringLiteral("Arial");
        attributes.size = 10;
    } else if (pick < 91) {
        attributes.name = QStringLiteral("Times New Roman");
        attributes.size = 11;
        attributes.style = FontStyle::Italic;
    } else if (pick < 96) {
        attributes.name = QStringLiteral("Courier New");
        attributes.size = 9;
        attributes.style = FontStyle::Underline;
    } else {
        attributes.color = QColor(0x1F, 0x4E, 0x79);
    }
    return attributes;
}

// Groups of one to six words, each with its own attributes.
void insertRuns(DocumentBuilder& builder, const QString& line, Random& random) {
    const QStringList words = line.split(u' ');
    qsizetype i = 0;
    while (i < words.size()) {
        // Each run takes 1 to 6 words but never more than remain: with 4 words left and a draw of
        // 5, count is min(6, 4) = 4.
        const qsizetype count = std::min<qsizetype>(1 + random.below(6), words.size() - i);
        QString run = words.mid(i, count).join(u' ');
        i += count;
        // Every run but the last gets a space, so the runs joined again give back the line
        // exactly.
        if (i < words.size())
            run += u' ';
        builder.insertText(run, runAttributes(random));
    }
}

} // namespace

QString labReportLine(Random& random) {
    // The template is drawn first. %1 becomes 1 to 9999, %2 a value from "0,00" to "99,99" and %3
    // one from "0,00" to "9,99".
    const QString& pattern = lineTemplates[random.below(int(lineTemplates.size()))];
    return pattern.arg(QString::number(1 + random.below(9999)), decimal(random.below(10000)),
                       decimal(random.below(1000)));
}

// A fresh Random for each call means the same count and seed give the same lines, and a longer
// list begins with the lines of a shorter one.
QStringList labReportLines(int count, std::uint32_t seed) {
    Random random(seed);
    QStringList lines;
    lines.reserve(count);
    for (int i = 0; i < count; ++i)
        lines.append(labReportLine(random));
    return lines;
}

void fillLabReport(QTextDocument& document, int paragraphs, std::uint32_t seed) {
    Random random(seed);
    DocumentBuilder builder{QTextCursor(&document)};
    ParagraphAttributes list;
    // While this is positive, paragraphs copy the list's attributes and make no heading or kind
    // draw.
    int listItemsLeft = 0;
    for (int i = 0; i < paragraphs; ++i) {
        ParagraphAttributes paragraph;
        if (listItemsLeft > 0) {
            paragraph = list;
            --listItemsLeft;
            insertRuns(builder, labReportLine(random), random);
        } else if (i % 40 == 0) {
            paragraph.alignment = Alignment::Center;
            CharAttributes heading{
                QStringLiteral("Arial"), 12, QColor(0x1F, 0x4E, 0x79), {}, FontStyle::Bold};
            builder.insertText(QStringLiteral("Compte rendu d'analyses n° %1 — laboratoire de "
                                              "biochimie")
                                   .arg(i / 40 + 1),
                               heading);
        } else {
            // Out of 24, kind 0 starts a bulleted list, kind 1 a numbered one, kinds 2 to 5
            // justify the paragraph, and the rest keep the default alignment.
            const int kind = random.below(24);
            if (kind < 2) {
                // A list starts here; the items that follow share its attributes.
                list = ParagraphAttributes{};
                list.numbering = kind == 0 ? Numbering::Bullet : Numbering::Arabic;
                list.numberingStyle = NumberingStyle::Period;
                list.leftIndent = 10;
                // Two to five more items follow, so a list has 3 to 6 items unless the document
                // ends first.
                listItemsLeft = 2 + random.below(4);
                paragraph = list;
            } else if (kind < 6) {
                paragraph.alignment = Alignment::Justify;
            }
            insertRuns(builder, labReportLine(random), random);
        }
        if (i + 1 < paragraphs)
            builder.endParagraph(paragraph);
        else
            builder.endLastParagraph(paragraph);
    }
}

void fillNumberedList(QTextDocument& document, int items, std::uint32_t seed) {
    Random random(seed);
    DocumentBuilder builder{QTextCursor(&document)};
    ParagraphAttributes item;
    item.numbering = Numbering::Arabic;
    item.numberingStyle = NumberingStyle::Period;
    item.leftIndent = 10;
    for (int i = 0; i < items; ++i) {
        builder.insertText(labReportLine(random), body());
        if (i + 1 < items)
            builder.endParagraph(item);
        else
            builder.endLastParagraph(item);
    }
}

void addPracticeRules(Workspace& workspace) {
    PairList& replacements = workspace.list(PairListId::Replacements);
    // Keys like "abréviation0" appear in no template, so they never match. The extra "mmol/L" row
    // matches two templates.
    for (int i = 0; i < 200; ++i)
        replacements.rows.emplace_back(QStringLiteral("abréviation%1").arg(i),
                                       QStringLiteral("mot complet %1").arg(i));
    replacements.rows.emplace_back(QStringLiteral("mmol/L"), QStringLiteral("mmol/l"));
    const LineListId lists[] = {LineListId::DeletedLines, LineListId::DeletedLinesStart,
                                LineListId::DeletedLinesEnd, LineListId::DeletedLinesWithin};
    // i % 4 deals the 200 rules out in turn, 50 to each list. "ligne à supprimer" also appears in
    // no template.
    for (int i = 0; i < 200; ++i)
        workspace.list(lists[i % 4]).lines << QStringLiteral("ligne à supprimer %1").arg(i);
    workspace.list(LineListId::Titles).lines << QStringLiteral("BIOCHIMIE")
                                             << QStringLiteral("HÉMATOLOGIE");
}

QString practiceReport(int lines) {
    QStringList body = bench::labReportLines(lines);
    for (int i = 0; i < lines; i += 50)
        body[i] = i % 100 ? QStringLiteral("HÉMATOLOGIE") : QStringLiteral("BIOCHIMIE");
    // The marker replaces the last generated line, so the count stays `lines`. CR LF is placed
    // only between lines.
    body.last() = QStringLiteral("****FINFICHIER****");
    return body.join(QStringLiteral("\r\n"));
}

} // namespace tavelorn::bench
