/*
 * Tests the record of what composing changed and the reports built from it. Each parameterised
 * case configures one rule and composes a fixed thirteen-line body through Composer with fake
 * clipboard, view, dialogs and clock. It then looks in workspace.changes for a change of the
 * expected kind, rule source, text and line in the received result. Other tests check that
 * recording leaves the composed RTF untouched and that a body composed again stays traced only
 * until it is edited by hand. The rest cover the French explanations, JSON Lines, per-rule
 * summaries and status-bar counts made from a list of changes.
 */
#include "app/changereport.h"
#include "app/composer.h"
#include "app/workspace.h"
#include "fakes/fakeclipboard.h"
#include "fakes/fakeclock.h"
#include "fakes/fakedialogs.h"
#include "fakes/fakeview.h"
#include "pipeline/regexstyling.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>

namespace tavelorn {
namespace {

// Every line of it is touched by one of the cases below; the deletion of line 3, which the
// built-in rules make, comes before most of them, the titles' wraps before the final step's.
const QString result = QStringLiteral("COMPTE RENDU\r\n"                             // 1
                                      "<a>note interne</a>Hémoglobine : 14 g/dl\r\n" // 2
                                      "****FINFICHIER****\r\n"                       // 3
                                      "Commentaire : rien\r\n"                       // 4
                                      "Frottis anormal\r\n"                          // 5
                                      "Glycémie normale\r\n"                         // 6
                                      "Copie à Dr X\r\n"                             // 7
                                      "Conclusion : RAS\r\n"                         // 8
                                      "Examen <NA> fait\r\n"                         // 9
                                      "\r\n"                                         // 10
                                      "\r\n"                                         // 11
                                      "Fin\r\n"                                      // 12
                                      "--- SEROLOGIE ---\r\n");                      // 13

// configure sets up the rule under test; list is what ruleSource must return; rule is the expected
// rule text, or nullptr to read it from the pattern stored under list; replacement stays empty for
// every kind but a replacement.
struct Case {
    const char* name;
    void (*configure)(Workspace& workspace);
    ChangeKind kind;
    const char* list;
    const char* rule;
    const char* text;
    int line;
    const char* replacement = "";
};

void addLine(Workspace& workspace, const char* list, const char* entry) {
    workspace.lineLists[QString::fromUtf8(list)].lines << QString::fromUtf8(entry);
}

// A row is written as "left=right", as in "<a>=</a>", and parsed into a pair row by
// PairRow::fromLine.
void addRow(Workspace& workspace, const char* list, const char* row) {
    workspace.pairLists[QString::fromUtf8(list)].rows.push_back(
        PairRow::fromLine(QString::fromUtf8(row)));
}

// Leaves the workspace as constructed, for cases whose change comes from rules a fresh Workspace
// already holds, such as deleting the "****FINFICHIER****" line or removing "<NA>".
void builtInRules(Workspace&) {}

const Case cases[] = {
    {"TaggedPassageCut",
     [](Workspace& ws) { addRow(ws, "LISTE_SUPPRIME_TEXTE_BALISE_AVEC", "<a>=</a>"); },
     ChangeKind::TaggedTextCut, "LISTE_SUPPRIME_TEXTE_BALISE_AVEC", "<a>=</a>",
     "<a>note interne</a>", 2},
    {"EqualLineDeleted", builtInRules, ChangeKind::EqualLineDeleted, "MEMO_LIGNE_SUPPR",
     "****FINFICHIER****", "****FINFICHIER****", 3},
    {"LineStartingSoDeleted",
     [](Workspace& ws) { addLine(ws, "MEMO_LIGNE_SUPPR_DEBUT", "Commentaire"); },
     ChangeKind::StartingLineDeleted, "MEMO_LIGNE_SUPPR_DEBUT", "Commentaire", "Commentaire : rien",
     4},
    {"LineEndingSoDeleted", [](Workspace& ws) { addLine(ws, "MEMO_LIGNE_SUPPR_FIN", "dr x"); },
     ChangeKind::EndingLineDeleted, "MEMO_LIGNE_SUPPR_FIN", "dr x", "Copie à Dr X", 7},
    {"LineContainingItDeleted",
     [](Workspace& ws) { addLine(ws, "MEMO_LIGNE_SUPPR_CONTIENT", "normal"); },
     ChangeKind::ContainingLineDeleted, "MEMO_LIGNE_SUPPR_CONTIENT", "normal", "Frottis anormal",
     5},
    {"TextReplaced",
     [](Workspace& ws) { addRow(ws, "LISTE_TEXTE_REMPLACE", "ras=rien à signaler"); },
     ChangeKind::TextReplaced, "LISTE_TEXTE_REMPLACE", "ras=rien à signaler", "RAS", 8,
     "rien à signaler"},
    {"ValueStyledByItsPattern", builtInRules, ChangeKind::PatternStyled, "Edit_REGEX_VALEUR",
     nullptr, "14", 2},
    {"LabelStyledByItsPattern", builtInRules, ChangeKind::PatternStyled, "Edit_REGEX_LABEL",
     nullptr, "Hémoglobine :", 2},
    {"TitleWrappedByItsPattern", builtInRules, ChangeKind::PatternStyled, "Edit_REGEX_TITRE",
     nullptr, "--- SEROLOGIE ---", 13},
    {"ParagraphMarked", [](Workspace& ws) { addLine(ws, "MEMO_PARA", "Conclusion"); },
     ChangeKind::ParagraphMarked, "MEMO_PARA", "Conclusion", "Conclusion", 8},
    {"TitleStyled", [](Workspace& ws) { addLine(ws, "MEMO_TITRES", "COMPTE RENDU"); },
     ChangeKind::TitleStyled, "MEMO_TITRES", "COMPTE RENDU", "COMPTE RENDU", 1},
    {"SubtitleStyled", [](Workspace& ws) { addLine(ws, "MEMO_SOUSTITRES", "Frottis"); },
     ChangeKind::SubtitleStyled, "MEMO_SOUSTITRES", "Frottis", "Frottis", 5},
    {"TextHighlighted", [](Workspace& ws) { addLine(ws, "MEMO_STABYLO", "anormal"); },
     ChangeKind::Highlighted, "MEMO_STABYLO", "anormal", "anormal", 5},
    {"MarkerLeftUnfilledRemoved", builtInRules, ChangeKind::MarkerRemoved, "chk_DelEmplyBalises",
     "", "<NA>", 9},
    {"BlankLineAfterABlankLineRemoved",
     [](Workspace& ws) { addLine(ws, "MEMO_TITRES", "COMPTE RENDU"); },
     ChangeKind::BlankLineRemoved, "chk_DelDoubleSaut", "", "", 11},
};

// The pattern stored under `name`.
QString patternNamed(const Workspace& workspace, const char* name) {
    // The pattern is found by name and dereferenced directly, so name must be one the Workspace
    // holds, as each built-in pattern rule's name is.
    return workspace.patterns.find(QString::fromUtf8(name))->text;
}

class RecordedChange : public testing::TestWithParam<Case> {
protected:
    Workspace workspace;
    FakeClipboard clipboard;
    FakeView view;
    FakeDialogs dialogs;
    FakeClock clock;
};

TEST_P(RecordedChange, NamesItsRuleItsTextAndItsLineInTheResultReceived) {
    const Case& c = GetParam();
    c.configure(workspace);
    workspace.RTF_BODY.SetText(result);
    Composer(workspace, clipboard, view, dialogs, clock).DoCompose();

    // Pattern cases leave rule null, so the expected rule is whatever pattern the Workspace stores
    // under that list's name.
    const QString rule = c.rule ? QString::fromUtf8(c.rule) : patternNamed(workspace, c.list);
    const std::vector<BodyChange>& changes = workspace.changes.changes();
    const auto found =
        std::find_if(changes.cbegin(), changes.cend(), [&](const BodyChange& change) {
            return change.kind == c.kind && ruleSource(change) == QString::fromUtf8(c.list) &&
                   change.text == QString::fromUtf8(c.text) && change.line == c.line;
        });
    // On failure every recorded change is printed in its French explanation, so the change that
    // was expected can be compared with what was recorded.
    ASSERT_NE(found, changes.cend()) << [&] {
        std::string all;
        for (const BodyChange& change : changes)
            all += explanationOf(change).toStdString() + '\n';
        return all;
    }();
    EXPECT_EQ(found->rule, rule);
    EXPECT_EQ(found->replacement, QString::fromUtf8(c.replacement));
}

INSTANTIATE_TEST_SUITE_P(OneOfEachKind, RecordedChange, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case>& c) { return c.param.name; });

// The same body is composed once with recording and once without; the RTF must be byte for byte
// the same, and the change list and the received copy must be empty exactly when not recording.
TEST(ChangeRecording, ChangesNothingTheRulesDo) {
    std::array<QByteArray, 2> composed;
    for (const bool recording : {true, false}) {
        Workspace workspace;
        FakeClipboard clipboard;
        FakeView view;
        FakeDialogs dialogs;
        FakeClock clock;
        addRow(workspace, "LISTE_SUPPRIME_TEXTE_BALISE_AVEC", "<a>=</a>");
        addLine(workspace, "MEMO_LIGNE_SUPPR_CONTIENT", "normal");
        addLine(workspace, "MEMO_TITRES", "COMPTE RENDU");
        addRow(workspace, "LISTE_TEXTE_REMPLACE", "ras=rien à signaler");
        workspace.RTF_BODY.SetText(result);
        Composer composer(workspace, clipboard, view, dialogs, clock);
        composer.setRecording(recording);
        composer.DoCompose();
        // Index 0 holds the recorded run, index 1 the unrecorded one.
        composed[recording ? 0 : 1] = workspace.RTF.Rtf();
        EXPECT_EQ(workspace.changes.changes().empty(), !recording);
        EXPECT_EQ(workspace.received.isEmpty(), !recording) << "no copy kept without a record";
    }
    EXPECT_EQ(composed[0], composed[1]);
}

TEST(ChangeRecording, ABodyComposedBeforeIsTracedUntilItIsEdited) {
    Workspace workspace;
    FakeClipboard clipboard;
    FakeView view;
    FakeDialogs dialogs;
    FakeClock clock;
    addLine(workspace, "MEMO_STABYLO", "Fin");
    workspace.RTF_BODY.SetText(result);
    Composer composer(workspace, clipboard, view, dialogs, clock);
    composer.DoCompose();
    const std::vector<BodyChange> first = workspace.changes.changes();
    composer.DoCompose(); // on the body the first one changed, through the lines it traced
    const std::vector<BodyChange>& changes = workspace.changes.changes();
    // The first composition's changes must remain the record's prefix, and no change may appear
    // twice, so composing again on its own output only appends what is new.
    const auto firstStillStands = [&first, &changes] {
        ASSERT_GE(changes.size(), first.size());
        EXPECT_EQ(std::vector(changes.begin(), changes.begin() + first.size()), first);
        for (auto change = changes.begin(); change != changes.end(); ++change)
            EXPECT_EQ(std::find(changes.begin(), change, *change), change)
                << "noted twice: " << explanationOf(*change).toStdString();
    };
    firstStillStands();
    addLine(workspace, "MEMO_LIGNE_SUPPR_CONTIENT", "Commentaire");
    composer.DoCompose(); // as a rule captured from the preview composes
    firstStillStands();
    const auto deleted = std::find_if(changes.begin(), changes.end(), [](const BodyChange& c) {
        return c.kind == ChangeKind::ContainingLineDeleted && c.rule == "Commentaire";
    });
    ASSERT_NE(deleted, changes.end());
    EXPECT_EQ(deleted->text, "Commentaire : rien");
    EXPECT_EQ(deleted->line, 4);
    const auto highlight = std::find_if(changes.begin(), changes.end(), [](const BodyChange& c) {
        return c.kind == ChangeKind::Highlighted;
    });
    ASSERT_NE(highlight, changes.end());
    EXPECT_EQ(highlight->line, 12);

    // Edited by hand, as many lines as before: its lines are no longer the ones traced.
    workspace.RTF_BODY.SetText(workspace.RTF_BODY.Text().replace("Frottis", "Examen"));
    // The body still has as many lines, yet after a hand edit no change is traced: every line is
    // 0.
    composer.DoCompose();
    ASSERT_FALSE(changes.empty());
    for (const BodyChange& change : changes)
        EXPECT_EQ(change.line, 0) << explanationOf(change).toStdString();
}

BodyChange replacement() {
    return {ChangeKind::TextReplaced, {}, "RAS=rien à signaler", "RAS", "rien à signaler", 8};
}

// A contains-deletion by rule "normal" of the given text at the given line.
BodyChange deletion(const char* text, int line) {
    return {ChangeKind::ContainingLineDeleted, {}, "normal", text, {}, line};
}

TEST(ChangeReport, ExplainsAChangeOnOneLineInFrench) {
    EXPECT_EQ(explanationOf(deletion("Frottis anormal", 5)),
              "ligne 5 : ligne supprimée (contient) : MEMO_LIGNE_SUPPR_CONTIENT « normal » : "
              "« Frottis anormal »");
    EXPECT_EQ(explanationOf(replacement()),
              "ligne 8 : remplacement : LISTE_TEXTE_REMPLACE « RAS=rien à signaler » : "
              "« RAS » → « rien à signaler »");
    EXPECT_EQ(explanationOf({ChangeKind::TaggedTextCut, {}, "<a>=</a>", "<a>x\r\ny</a>", {}, 0}),
              "hors du résultat reçu : passage coupé entre balises : "
              "LISTE_SUPPRIME_TEXTE_BALISE_AVEC « <a>=</a> » : « <a>x⏎y</a> »");
}

TEST(ChangeReport, GivesAChangeAsOneJsonObjectPerLine) {
    // One object per change in the key order shown, with no newline inside it so that objects can
    // be joined one per line.
    EXPECT_EQ(jsonOf(replacement()),
              R"({"kind":"replaced","line":8,"list":"LISTE_TEXTE_REMPLACE",)"
              R"("replacement":"rien à signaler","rule":"RAS=rien à signaler","text":"RAS"})");
    // The quote inside the text must come out escaped, and a change without a replacement must
    // have no replacement key at all.
    const QByteArray deleted = jsonOf(deletion("a\"b", 2));
    EXPECT_FALSE(deleted.contains('\n'));
    EXPECT_TRUE(deleted.contains(R"("text":"a\"b")")) << deleted.toStdString();
    EXPECT_FALSE(deleted.contains("replacement"));
}

TEST(ChangeReport, CountsTheChangesOfEachRuleInTheOrderTheRulesFirstActed) {
    const std::vector<BodyChange> changes{deletion("Frottis anormal", 5), replacement(),
                                          deletion("Glycémie normale", 6)};
    // Changes are grouped by rule in the order each rule first acted: the deletions at 0 and 2
    // share a rule, so there are two activities and the first lists indexes 0 and 2.
    const std::vector<RuleActivity> activities = activityByRule(changes);
    ASSERT_EQ(activities.size(), 2u);
    EXPECT_EQ(activities[0].changes, (std::vector<std::size_t>{0, 2}));
    // The summary gives the count with the noun agreeing: 2 "lignes", 1 "remplacement".
    EXPECT_EQ(activitySummary(changes, activities[0]),
              "MEMO_LIGNE_SUPPR_CONTIENT « normal » : 2 lignes");
    EXPECT_EQ(activitySummary(changes, activities[1]),
              "LISTE_TEXTE_REMPLACE « RAS=rien à signaler » : 1 remplacement");
}

TEST(ChangeReport, ExplainsTheWholeRecordThenWhatEachRuleDid) {
    const std::vector<BodyChange> changes{deletion("Frottis anormal", 5), replacement()};
    // The text report is each explanation on its own line, a blank line, "Par règle :" and one
    // summary per rule; JSON Lines is each object followed by a newline.
    EXPECT_EQ(explanationOf(changes, ExplanationFormat::Text),
              explanationOf(changes[0]) + "\n" + explanationOf(changes[1]) +
                  "\n\nPar règle :\nMEMO_LIGNE_SUPPR_CONTIENT « normal » : 1 ligne\n"
                  "LISTE_TEXTE_REMPLACE « RAS=rien à signaler » : 1 remplacement\n");
    EXPECT_EQ(explanationOf(changes, ExplanationFormat::JsonLines),
              jsonOf(changes[0]) + '\n' + jsonOf(changes[1]) + '\n');
    // An empty record still gives a French sentence as text, but nothing at all as JSON Lines.
    EXPECT_EQ(explanationOf({}, ExplanationFormat::Text), "Aucune règle n'a changé le résultat.\n");
    EXPECT_EQ(explanationOf({}, ExplanationFormat::JsonLines), "");
}

// A list of changes with the status-bar text it must produce.
struct CountCase {
    const char* name;
    std::vector<BodyChange> changes;
    const char* counts;
};

BodyChange cut() {
    return {ChangeKind::TaggedTextCut, {}, "<a>=</a>", "<a>x</a>", {}, 2};
}

BodyChange titled() {
    return {ChangeKind::TitleStyled, {}, "COMPTE RENDU", "COMPTE RENDU", {}, 1};
}

// Only deletions, replacements and cuts are counted, so a title alone reads as none; only kinds
// that occurred are named, in the order deletions, replacements, cuts, singular for one and plural
// above.
const CountCase countCases[] = {
    {"NothingTakenOutOrReplaced", {titled()}, "Aucune suppression ni remplacement"},
    {"NoChangeAtAll", {}, "Aucune suppression ni remplacement"},
    {"OneOfEachInTheSingular",
     {cut(), deletion("Frottis anormal", 5), replacement()},
     "1 ligne supprimée, 1 remplacement, 1 passage coupé"},
    {"SeveralOfEachInThePlural",
     {deletion("a", 1), deletion("b", 2), deletion("c", 3), replacement(), replacement(), cut(),
      cut(), titled()},
     "3 lignes supprimées, 2 remplacements, 2 passages coupés"},
    {"OnlyWhatHappened", {replacement(), replacement()}, "2 remplacements"},
};

class ChangeCounts : public testing::TestWithParam<CountCase> {};

// changeCounts gives the status bar's summary of what the rules took out or replaced.
TEST_P(ChangeCounts, SayWhatTheRulesTookOutOrReplaced) {
    EXPECT_EQ(changeCounts(GetParam().changes), QString::fromUtf8(GetParam().counts));
}

INSTANTIATE_TEST_SUITE_P(StatusBar, ChangeCounts, testing::ValuesIn(countCases),
                         [](const testing::TestParamInfo<CountCase>& c) { return c.param.name; });

} // namespace
} // namespace tavelorn
