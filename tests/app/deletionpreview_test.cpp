/*
 * Checks two helpers of the deletion preview against a fixed five-line result. otherLinesDeleted
 * lists the lines a set of deletion rules would also remove besides the one the user selected.
 * otherLinesQuestion turns that list into the French confirmation text. Each case loads the same
 * text into a RichDocument and compares the list returned for one selected line.
 */
#include "app/deletionpreview.h"
#include "pipeline/bodycleaning.h"
#include "pipeline/richdocument.h"

#include <gtest/gtest.h>

namespace tavelorn {
namespace {

struct OtherLinesCase {
    const char* name;
    // The case names tie the four lists, in order, to equal, starting, ending and containing
    // matches.
    LineDeletionRules rules;
    const char* selectedLine;
    QStringList others;
};

class OtherLinesDeleted : public testing::TestWithParam<OtherLinesCase> {};

// Holds two copies of the same conclusion and a padded note, so the cases show that one copy of
// the selected line is set aside while its duplicate is still listed, and that listed lines are
// trimmed.
const QString result = QStringLiteral("Conclusion : frottis normal\n"
                                      "Frottis anormal\n"
                                      "  Note : normal  \n"
                                      "Note : à refaire\n"
                                      "Conclusion : frottis normal");

TEST_P(OtherLinesDeleted, ListsWhatTheRuleTakesBesidesTheSelectedLine) {
    RichDocument body;
    body.SetText(result);
    const QString before = body.Text();
    const OtherLinesCase& test = GetParam();
    EXPECT_EQ(otherLinesDeleted(body, test.rules, QString::fromUtf8(test.selectedLine)),
              test.others);
    EXPECT_EQ(body.Text(), before) << "the body is left as it is";
}

// With containing "normal", lines one, two, three and five match; the first copy is the selection,
// which leaves three, "Frottis anormal" included. A selection found nowhere in the body sets no
// line aside.
INSTANTIATE_TEST_SUITE_P(
    Deletions, OtherLinesDeleted,
    testing::Values(
        OtherLinesCase{"ContainingAlsoTakesALongerWord",
                       {{}, {}, {}, {"normal"}},
                       "Conclusion : frottis normal",
                       {"Frottis anormal", "Note : normal", "Conclusion : frottis normal"}},

        OtherLinesCase{"EqualTakesOnlyTheSameLineAgain",
                       {{"Conclusion : frottis normal"}, {}, {}, {}},
                       "Conclusion : frottis normal",
                       {"Conclusion : frottis normal"}},
        OtherLinesCase{"StartingComparesTrimmedLines",
                       {{}, {"Note"}, {}, {}},
                       "Note : à refaire",
                       {"Note : normal"}},
        OtherLinesCase{"EndingWithNothingElse", {{}, {}, {"refaire"}, {}}, "Note : à refaire", {}},
        OtherLinesCase{"ASelectionOutsideTheBodyLeavesEveryLine",
                       {{}, {}, {"anormal"}, {}},
                       "Madame DUPONT",
                       {"Frottis anormal"}}),
    [](const testing::TestParamInfo<OtherLinesCase>& trial) { return trial.param.name; });

// One line is phrased in the singular; twelve lines show ten, then count the two left over.
TEST(OtherLinesQuestion, ListsTenLinesAtMostAndCountsTheRest) {
    EXPECT_EQ(otherLinesQuestion({"Frottis anormal"}),
              "Cette règle supprimerait aussi une autre ligne du résultat :\r\n\r\n"
              "Frottis anormal\r\n\r\nGarder la règle ?");
    QStringList twelve;
    for (int i = 1; i <= 12; ++i)
        twelve << QStringLiteral("ligne %1").arg(i);
    const QString question = otherLinesQuestion(twelve);
    EXPECT_TRUE(question.startsWith(
        "Cette règle supprimerait aussi 12 autres lignes du résultat :\r\n\r\nligne 1\r\n"));
    EXPECT_TRUE(question.contains("ligne 10\r\n… et 2 autres\r\n\r\nGarder la règle ?"));
    EXPECT_FALSE(question.contains("ligne 11"));
    EXPECT_TRUE(otherLinesQuestion(twelve.first(11)).contains("ligne 10\r\n… et 1 autre\r\n"));
}

} // namespace
} // namespace tavelorn
