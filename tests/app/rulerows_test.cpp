/*
 * Checks that ruleRowOf maps each kind of body change to the list row holding the rule that made
 * it. Changes made by a pattern or by the final step have no row. Also checks that removeRuleRow
 * takes matching rows out of a workspace list and returns how many went.
 */
#include "app/rulerows.h"
#include "app/workspace.h"
#include "pipeline/regexstyling.h"

#include <gtest/gtest.h>

namespace tavelorn {
namespace {

// One change and the row expected for it, or none.
struct RowCase {
    const char* name;
    BodyChange change;
    std::optional<RuleRow> row;
};

// Where a row exists, its text is the rule text carried by the change as stored, not the line that
// matched. For example, " Fin " keeps its spaces although the line was "Fin".
const RowCase rowCases[] = {
    {"LineDeletedByWhatItContains",
     {ChangeKind::ContainingLineDeleted, {}, "normal", "Frottis normal", {}, 2},
     RuleRow{LineListId::DeletedLinesWithin, "normal"}},
    {"LineDeletedWhole",
     {ChangeKind::EqualLineDeleted, {}, " Fin ", "Fin", {}, 2},
     RuleRow{LineListId::DeletedLines, " Fin "}},
    {"PassageCutBetweenTags",
     {ChangeKind::TaggedTextCut, {}, "<a>=</a>", "<a>x</a>", {}, 1},
     RuleRow{PairListId::TaggedTextAndTags, "<a>=</a>"}},
    {"TextReplaced",
     {ChangeKind::TextReplaced, {}, "RAS=rien", "RAS", "rien", 3},
     RuleRow{PairListId::Replacements, "RAS=rien"}},
    {"LineStyledAsATitle",
     {ChangeKind::TitleStyled, {}, "COMPTE RENDU", "COMPTE RENDU", {}, 1},
     RuleRow{LineListId::Titles, "COMPTE RENDU"}},
    {"ParagraphMarked",
     {ChangeKind::ParagraphMarked, {}, "Conclusion", "Conclusion", {}, 1},
     RuleRow{LineListId::Paragraphs, "Conclusion"}},
    {"PassageStyledByAPattern",
     {ChangeKind::PatternStyled, RegexRule::Value, "[0-9]+", "14", {}, 1},
     std::nullopt},
    {"MarkerRemovedByTheFinalStep",
     {ChangeKind::MarkerRemoved, {}, {}, "<NA>", {}, 1},
     std::nullopt},
    {"BlankLineRemovedByTheFinalStep",
     {ChangeKind::BlankLineRemoved, {}, {}, {}, {}, 1},
     std::nullopt},
};

class RuleRowOf : public testing::TestWithParam<RowCase> {};

TEST_P(RuleRowOf, IsTheListRowTheRuleIsStoredIn) {
    // std::optional equality also checks that changes with no row give nullopt.
    EXPECT_EQ(ruleRowOf(GetParam().change), GetParam().row);
}

INSTANTIATE_TEST_SUITE_P(OneOfEachKind, RuleRowOf, testing::ValuesIn(rowCases),
                         [](const testing::TestParamInfo<RowCase>& c) { return c.param.name; });

// Every copy of the entry goes, and the count says 2; other entries stay in order.
TEST(RuleRowRemoval, TakesEveryCopyOfALineListEntryOutAndNothingElse) {
    Workspace workspace;
    LineList& list = workspace.list(LineListId::DeletedLinesWithin);
    list.lines = {"normal", "anormal", "normal"};
    EXPECT_EQ(removeRuleRow(workspace, {LineListId::DeletedLinesWithin, "normal"}), 2);
    EXPECT_EQ(list.lines, QStringList{"anormal"});
}

// A pair row is matched by its whole line. "RAS=néant" shares the key but stays, and the count is
// 1.
TEST(RuleRowRemoval, TakesAPairRowOutByItsWholeLine) {
    Workspace workspace;
    PairList& list = workspace.list(PairListId::Replacements);
    list = PairList::fromLines({"RAS=rien", "RAS=néant", "x=y"});
    EXPECT_EQ(removeRuleRow(workspace, {PairListId::Replacements, "RAS=rien"}), 1);
    EXPECT_EQ(list.lines(), (QStringList{"RAS=néant", "x=y"}));
}

// A rule no longer in its list gives 0 and leaves the list as it was.
TEST(RuleRowRemoval, SaysSoWhenTheRuleIsNoLongerThere) {
    Workspace workspace;
    workspace.list(LineListId::Titles).lines = {"BILAN"};
    EXPECT_EQ(removeRuleRow(workspace, {LineListId::Titles, "COMPTE RENDU"}), 0);
    EXPECT_EQ(workspace.list(LineListId::Titles).lines, QStringList{"BILAN"});
}

} // namespace
} // namespace tavelorn
