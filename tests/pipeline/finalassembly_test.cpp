/*
 * Tests the last steps that turn a form into a finished document. fillMergeFields puts system
 * values and then field values in place of "<NAME>" markers, removeLeftoverMarkers drops markers
 * that were not filled, and reduceBlankLines and removeSquareBrackets tidy the text. The helper
 * filled runs only the first step, on plain text.
 */
#include "pipeline/fieldlist.h"
#include "pipeline/finalassembly.h"
#include "pipeline/richdocument.h"
#include "qtprinters.h"

#include <gtest/gtest.h>

namespace tavelorn {
namespace {

QString filled(const char* text, const QStringList& entries, const SystemFields& system = {}) {
    RichDocument document;
    document.SetText(QString::fromUtf8(text));
    FieldList fields;
    fields.assign(entries);
    fillMergeFields(document, system, fields);
    return document.Text();
}

TEST(MergeFields, FillsSystemMarkersThenFieldsInOrder) {
    // As the rows show, the three system values fill <TITRE>, <DATE> and <HEURE>.
    const SystemFields system{"FROTTIS <NOM>", "12/12/2026", "09:30:00"};
    // System markers go first, so the "<NOM>" inside the title is then filled from the fields, and
    // a DATE field never wins. Fields go in list order: a value "<B>" is filled when B comes later
    // and kept when B came before. Names match in any case, the first duplicate wins, and a marker
    // with no field stays.
    const std::tuple<const char*, QStringList, const char*> cases[] = {
        {"<CIVILITE> <NOM> <PRENOM>", {"NOM=DUPONT", "PRENOM=Jean"}, "<CIVILITE> DUPONT Jean"},
        {"<Nom>", {"NOM=DUPONT"}, "DUPONT"},
        {"<HR>", {}, "----------------------------------------------------------------------"},
        {"<TITRE>", {"NOM=DUPONT"}, "FROTTIS DUPONT"},
        {"<DATE> <HEURE>", {"DATE=never", "HEURE=never"}, "12/12/2026 09:30:00"},
        {"<A>", {"A=<B>", "B=later"}, "later"},
        {"<A>", {"B=earlier", "A=<B>"}, "<B>"},
        {"<MED_TEL>", {"NOM=X", "MED_TEL=0102"}, "0102"},
        {"<NOM> <nom>", {"NOM=X", "nom=Y"}, "X X"},
    };
    for (const auto& [text, entries, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(filled(text, entries, system), QString::fromUtf8(expected));
    }
}

TEST(MergeFields, AValueTakesItsMarkersLook) {
    RichDocument document;
    document.SetText("Patient : <NOM>.");
    document.SetSelStart(10);
    document.SetSelLength(5);
    document.SelAttributes().SetStyle(FontStyle::Bold, true);
    document.SelAttributes().SetColor(Qt::blue);
    FieldList fields;
    fields.assign({"NOM=DUPONT"});
    // The marker "<NOM>" at 10 to 14 is bold blue. DUPONT then spans 10 to 15 with the same look,
    // and the '.' at 16 stays plain.
    fillMergeFields(document, {}, fields);
    ASSERT_EQ(document.Text(), "Patient : DUPONT.");
    document.SetSelStart(15);
    document.SetSelLength(1);
    EXPECT_EQ(document.SelAttributes().Style(), FontStyles(FontStyle::Bold));
    EXPECT_EQ(document.SelAttributes().Color(), QColor(Qt::blue));
    document.SetSelStart(16);
    document.SetSelLength(1);
    EXPECT_EQ(document.SelAttributes().Style(), FontStyles());
}

TEST(LeftoverMarkers, OnlyMarkerShapedPassagesGoNeverResultText) {
    // A removed marker here is '<', a letter, then letters, digits, '.', '_' or '-', and '>', all
    // on one line. A leading digit, a space, an empty pair or a line break leaves the text alone,
    // so comparisons such as "< 1,10" survive.
    const std::pair<const char*, const char*> cases[] = {
        {"<CIVILITE> DUPONT", " DUPONT"},
        {"a <x> b <X> c", "a  b  c"},
        {"Glycémie < 1,10 g/l\r\nx\r\nCréatinine > 100",
         "Glycémie < 1,10 g/l\r\nx\r\nCréatinine > 100"},
        {"Glycémie < 1,10 g/l <NOM> fin", "Glycémie < 1,10 g/l  fin"},
        {"<MED_NOM> <méd.v-2>", " "},
        {"<1abc> <> < a> <a b>", "<1abc> <> < a> <a b>"},
        {"<A\r\nB>", "<A\r\nB>"},
        {"x > y <Z>", "x > y "},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        RichDocument document;
        document.SetText(QString::fromUtf8(text));
        removeLeftoverMarkers(document);
        EXPECT_EQ(document.Text(), QString::fromUtf8(expected));
    }
}

TEST(BlankLines, ARunShrinksToItsFirstLine) {
    // Lines of only spaces or tabs count as blank, and a run keeps its first line as it was, tab
    // included.
    const std::pair<QStringList, QStringList> cases[] = {
        {{"A", "", "  ", "", "B"}, {"A", "", "B"}},
        {{"", "", "A"}, {"", "A"}},
        {{"A", "\t", " "}, {"A", "\t"}},
        {{"A", "B"}, {"A", "B"}},
        {{}, {}},
    };
    for (const auto& [lines, expected] : cases) {
        SCOPED_TRACE(lines.join(u'|').toStdString());
        RichDocument document;
        document.Lines().Assign(lines);
        reduceBlankLines(document);
        EXPECT_EQ(document.Lines().All(), expected);
    }
}

TEST(SquareBrackets, AllGo) {
    RichDocument document;
    // Every bracket goes, paired or not.
    document.SetText("Résultat [normal] ]x[");
    removeSquareBrackets(document);
    EXPECT_EQ(document.Text(), "Résultat normal x");
}

} // namespace
} // namespace tavelorn
