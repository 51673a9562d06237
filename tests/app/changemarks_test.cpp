/*
 * Tests markChanges, which writes the last received result into a view, marks a passage there for
 * each recorded body change and returns one place per change. Deletions and replacements are
 * struck in red, titles and highlights are dot-underlined over a background, and the rule is shown
 * in a tooltip. A table of six cases puts one change on each line of a seven-line result, and each
 * case is checked alone and among all the others. Further tests cover a replacement made twice on
 * one line, a pattern rule styling the same text twice, changes that cannot be traced, an empty
 * result, and a change recorded by a real composition.
 */
#include "app/changemarks.h"
#include "app/changereport.h"
#include "app/composer.h"
#include "app/workspace.h"
#include "fakes/fakeclipboard.h"
#include "fakes/fakeclock.h"
#include "fakes/fakedialogs.h"
#include "fakes/fakeview.h"
#include "pipeline/regexstyling.h"

#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>
#include <gtest/gtest.h>

namespace tavelorn {
namespace {

const QString result = QStringLiteral("COMPTE RENDU\r\n"       // 1
                                      "Frottis normal\r\n"     // 2
                                      "Conclusion : RAS\r\n"   // 3
                                      "Hb <a>note</a> 14\r\n"  // 4
                                      "\r\n"                   // 5
                                      "Fin : RAS puis RAS\r\n" // 6
                                      "Cytologie");            // 7

const QColor red(0xc0, 0x00, 0x00);
const QColor green(0x00, 0x80, 0x00);

enum class Look { StruckInRed, Styled };

// One change with what marking it must show: markedText is what its returned place selects,
// lineShown is its whole line after marking.
struct MarkCase {
    const char* name;
    BodyChange change;
    const char* markedText; ///< what the change's place holds
    Look look;
    const char* toolTip;
    const char* lineShown; ///< the change's line as the view shows it
};

// A replacement is shown as the struck old text, an arrow, then the new text, so its place covers
// "RAS→rien à signaler"; a removed blank line is shown by a struck ¶ on its own line.
const MarkCase markCases[] = {
    {"DeletedLineStruckInRedWithItsRule",
     {ChangeKind::ContainingLineDeleted, {}, "normal", "Frottis normal", {}, 2},
     "Frottis normal",
     Look::StruckInRed,
     "ligne supprimée (contient) : MEMO_LIGNE_SUPPR_CONTIENT « normal »",
     "Frottis normal"},
    {"ReplacedPassageShownStruckThenItsReplacement",
     {ChangeKind::TextReplaced, {}, "RAS=rien à signaler", "RAS", "rien à signaler", 3},
     "RAS→rien à signaler",
     Look::StruckInRed,
     "remplacement : LISTE_TEXTE_REMPLACE « RAS=rien à signaler »",
     "Conclusion : RAS→rien à signaler"},
    {"TagPairCutStruckAsADeletion",
     {ChangeKind::TaggedTextCut, {}, "<a>=</a>", "<a>note</a>", {}, 4},
     "<a>note</a>",
     Look::StruckInRed,
     "passage coupé entre balises : LISTE_SUPPRIME_TEXTE_BALISE_AVEC « <a>=</a> »",
     "Hb <a>note</a> 14"},
    {"TitleMarkedWithoutStrikingIt",
     {ChangeKind::TitleStyled, {}, "COMPTE RENDU", "COMPTE RENDU", {}, 1},
     "COMPTE RENDU",
     Look::Styled,
     "titre : MEMO_TITRES « COMPTE RENDU »",
     "COMPTE RENDU"},
    {"HighlightMarkedOnItsPassageOnly",
     {ChangeKind::Highlighted, {}, "Cyto", "Cyto", {}, 7},
     "Cyto",
     Look::Styled,
     "surlignage : MEMO_STABYLO « Cyto »",
     "Cytologie"},
    {"BlankLineRemovedShownByAStruckMark",
     {ChangeKind::BlankLineRemoved, {}, {}, {}, {}, 5},
     "¶",
     Look::StruckInRed,
     "ligne vide supprimée : chk_DelDoubleSaut",
     "¶"},
};

// Selects place.length characters from place.position; QTextCursor needs a non-const document,
// hence the cast, though nothing is edited.
QString textAt(const RichDocument& view, const ChangePlace& place) {
    QTextCursor cursor(const_cast<QTextDocument*>(&view.document()));
    cursor.setPosition(place.position);
    cursor.setPosition(place.position + place.length, QTextCursor::KeepAnchor);
    return cursor.selectedText();
}

// The format of the character at `position`.
QTextCharFormat formatAt(const RichDocument& view, int position) {
    // A cursor's charFormat is that of the character before it, so the cursor goes one past
    // position to read the character at position.
    QTextCursor cursor(const_cast<QTextDocument*>(&view.document()));
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

QString lineShown(const RichDocument& view, int line) {
    return view.document().findBlockByNumber(line - 1).text();
}

// A struck look needs strike-out and red text; a styled look needs no strike, a dotted underline
// and some background brush, whatever its colour.
void expectLook(const RichDocument& view, int position, Look look, const QString& toolTip) {
    const QTextCharFormat format = formatAt(view, position);
    EXPECT_EQ(format.toolTip(), toolTip);
    if (look == Look::StruckInRed) {
        EXPECT_TRUE(format.fontStrikeOut());
        EXPECT_EQ(format.foreground().color(), red);
    } else {
        EXPECT_FALSE(format.fontStrikeOut());
        EXPECT_EQ(format.underlineStyle(), QTextCharFormat::DotLine);
        EXPECT_TRUE(format.hasProperty(QTextFormat::BackgroundBrush));
    }
}

class MarkedChange : public testing::TestWithParam<MarkCase> {
protected:
    // The received result is filled before each test, so every test starts with the seven lines
    // above received.
    MarkedChange() {
        RichDocument body;
        body.SetText(result);
        received.receive(body);
    }

    ReceivedResult received;
    RichDocument view;
};

TEST_P(MarkedChange, ShowsItsPassageOnItsLineWithItsRuleInATooltip) {
    const MarkCase& c = GetParam();
    // Each change must come back with exactly one place, and here that place must have been found.
    const std::vector<ChangePlace> places = markChanges(received, {c.change}, view);
    ASSERT_EQ(places.size(), 1u);
    ASSERT_TRUE(places[0].placed());
    EXPECT_EQ(textAt(view, places[0]), QString::fromUtf8(c.markedText));
    EXPECT_EQ(lineShown(view, c.change.line), QString::fromUtf8(c.lineShown));
    expectLook(view, places[0].position, c.look, QString::fromUtf8(c.toolTip));
}

TEST_P(MarkedChange, KeepsItsPlaceAmongTheChangesOfEveryOtherLine) {
    std::vector<BodyChange> changes;
    for (const MarkCase& c : markCases)
        changes.push_back(c.change);
    const std::vector<ChangePlace> places = markChanges(received, changes, view);
    // Places come back in the order of the changes given, so this case's index in markCases is its
    // place's index; name pointers are compared, which works because each parameter's name points
    // to the literal in markCases.
    const auto index = static_cast<std::size_t>(
        std::find_if(std::begin(markCases), std::end(markCases),
                     [](const MarkCase& c) { return c.name == GetParam().name; }) -
        std::begin(markCases));
    ASSERT_TRUE(places[index].placed());
    EXPECT_EQ(textAt(view, places[index]), QString::fromUtf8(GetParam().markedText));
    expectLook(view, places[index].position, GetParam().look,
               QString::fromUtf8(GetParam().toolTip));
}

INSTANTIATE_TEST_SUITE_P(OneOfEachLook, MarkedChange, testing::ValuesIn(markCases),
                         [](const testing::TestParamInfo<MarkCase>& c) { return c.param.name; });

class ChangeMarks : public MarkedChange {};

TEST_F(ChangeMarks, ShowTheReplacementInGreenAndUnstruck) {
    const std::vector<ChangePlace> places = markChanges(received, {markCases[1].change}, view);
    // The arrow is the fourth character of "RAS→rien à signaler", so arrow + 1 reads the
    // replacement's first letter, which must be green and unstruck, and arrow - 1 reads the last S
    // of "RAS", which must not be green.
    const int arrow = places[0].position + 3;
    const QTextCharFormat added = formatAt(view, arrow + 1);
    EXPECT_FALSE(added.fontStrikeOut());
    EXPECT_EQ(added.foreground().color(), green);
    EXPECT_FALSE(formatAt(view, arrow - 1).foreground().color() == green);
}

TEST_F(ChangeMarks, PlaceEachOccurrenceOfATextReplacedTwiceOnALine) {
    const BodyChange ras{ChangeKind::TextReplaced, {}, "RAS=rien", "RAS", "rien", 6};
    const std::vector<ChangePlace> places = markChanges(received, {ras, ras}, view);
    EXPECT_EQ(lineShown(view, 6), "Fin : RAS→rien puis RAS→rien");
    ASSERT_TRUE(places[0].placed() && places[1].placed());
    EXPECT_LT(places[0].position, places[1].position);
    for (const ChangePlace& place : places)
        EXPECT_EQ(textAt(view, place), "RAS→rien");
}

TEST_F(ChangeMarks, PlaceATextStyledAgainWhereItWasStyledFirst) {
    // A pattern rule styles the first occurrence of each match, which may be the same text.
    const BodyChange label{ChangeKind::PatternStyled, RegexRule::Label, "x", "RAS", {}, 6};
    // Unlike the replacement above, two identical pattern-styled changes must share one place,
    // because each pattern rule styles only the first occurrence of a match.
    const std::vector<ChangePlace> places = markChanges(received, {label, label}, view);
    ASSERT_TRUE(places[0].placed());
    EXPECT_EQ(places[1], places[0]);
    EXPECT_EQ(textAt(view, places[0]), "RAS");
}

TEST_F(ChangeMarks, LeaveUnplacedWhatCannotBeTracedToTheResult) {
    const BodyChange untraced{ChangeKind::ContainingLineDeleted, {}, "normal", "Frottis", {}, 0};
    const BodyChange gone{ChangeKind::TextReplaced, {}, "xyz=abc", "xyz", "abc", 2};
    const BodyChange beyond{ChangeKind::EqualLineDeleted, {}, "Fin", "Fin", {}, 99};
    const std::vector<ChangePlace> places = markChanges(received, {untraced, gone, beyond}, view);
    for (const ChangePlace& place : places)
        EXPECT_FALSE(place.placed());
    // Unplaced changes leave the view holding exactly the received lines, with no marks added.
    EXPECT_EQ(view.Lines().All(), received.lines());
}

TEST_F(ChangeMarks, ShowNothingWhenNoResultWasReceived) {
    // With nothing received, the view's old text is cleared rather than kept, and no change can be
    // placed.
    received.clear();
    view.SetText("ancien");
    const BodyChange deleted = markCases[0].change;
    EXPECT_FALSE(markChanges(received, {deleted}, view)[0].placed());
    EXPECT_TRUE(view.document().isEmpty());
}

// End to end: composing with a contains-deletion rule records the deletion, and marking the
// recorded changes over the result the Composer received strikes the deleted line with that rule
// in its tooltip.
TEST(ChangeMarksOfAComposition, StrikeTheLineARuleDeletedWithThatRule) {
    Workspace workspace;
    FakeClipboard clipboard;
    FakeView fakeView;
    FakeDialogs dialogs;
    FakeClock clock;
    workspace.list(LineListId::DeletedLinesWithin).lines << "normal";
    workspace.RTF_BODY.SetText(QStringLiteral("FROTTIS\r\nCellularité : abondante\r\n"
                                              "Conclusion : normal\r\nFin"));
    Composer(workspace, clipboard, fakeView, dialogs, clock).DoCompose();

    RichDocument view;
    const std::vector<BodyChange>& changes = workspace.changes.changes();
    const std::vector<ChangePlace> places = markChanges(workspace.received, changes, view);
    const auto deleted = std::find_if(changes.begin(), changes.end(), [](const BodyChange& c) {
        return c.kind == ChangeKind::ContainingLineDeleted;
    });
    ASSERT_NE(deleted, changes.end());
    // Places are index-aligned with the changes, so the deletion's index gives its place.
    const ChangePlace& place = places[static_cast<std::size_t>(deleted - changes.begin())];
    ASSERT_TRUE(place.placed());
    EXPECT_EQ(textAt(view, place), "Conclusion : normal");
    expectLook(view, place.position, Look::StruckInRed,
               "ligne supprimée (contient) : MEMO_LIGNE_SUPPR_CONTIENT « normal »");
}

} // namespace
} // namespace tavelorn
