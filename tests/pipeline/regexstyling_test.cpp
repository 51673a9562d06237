/*
 * Exercises the functions that style a RichDocument where a RegexPattern matches. DoRegEx_Valeurs
 * and DoRegEx_Lignes look at one line at a time. DoRegEx_Texte works over the whole text and can
 * wrap each match in line breaks. DoRegEx_Patho also bullets the matched line. DoRegEx runs every
 * named rule in a fixed order from settings that a callback gives for each rule. Results are read
 * back by scanning characters for the yellow background that the marker style sets.
 */
#include "expectusererror.h"
#include "pipeline/regexpattern.h"
#include "pipeline/regexstyling.h"
#include "pipeline/richdocument.h"
#include "qtprinters.h"

#include <gtest/gtest.h>

namespace tavelorn {
namespace {

// A look that is easy to recognise: bold, red on yellow.
StyleRecord marker() {
    StyleRecord style;
    style.font = {"Tahoma", 11, 255, true, false, false, false};
    // Read back, this background is QColor(255, 255, 0), the colour styled() looks for.
    style.background = 65535;
    return style;
}

// The styled runs of the document, as text.
QStringList styled(RichDocument& document) {
    // Walks the document one position at a time, selecting each character and joining neighbouring
    // yellow ones into runs. An unstyled character or a break ends the current run. CR LF is
    // folded to one \n first, because the document counts a break as one position, so each index i
    // in text is also a selection start.
    QStringList runs;
    QString run;
    const QString text = document.Text().replace("\r\n", "\n");
    for (int i = 0; i < text.size(); ++i) {
        document.SetSelStart(i);
        document.SetSelLength(1);
        const bool isStyled = document.SelAttributes().BackColor() == QColor(255, 255, 0);
        if (isStyled && text[i] != u'\n')
            run += text[i];
        else if (!run.isEmpty())
            runs << std::exchange(run, QString());
    }
    if (!run.isEmpty())
        runs << run;
    return runs;
}

using LineRule = void (*)(RichDocument&, const RegexPattern&, const StyleRecord&, const RuleNote&);

// One call of a per-line rule, with the text, the pattern and the runs expected to end up styled.
struct RuleCase {
    const char* name;
    LineRule rule;
    const char* body;
    const char* pattern;
    QStringList styledRuns;
};

TEST(RegexStyling, PerLineRulesStyleTheMatchInItsLine) {
    // DoRegEx_Valeurs styles only the number inside a match: the pattern matches ": 4,52 T" but
    // only "4,52" is styled, and a match with no number styles nothing. DoRegEx_Lignes styles a
    // match only when it is a whole word in its line, and only the first match in a line
    // ("Négatif", not "Négative"). Because it sees one line at a time, a pattern starting with
    // \r\n never matches.
    const RuleCase cases[] = {
        {"value after a colon",
         DoRegEx_Valeurs,
         "Hématies : 4,52 T/l",
         "[:).]\\s+[*+<=>-]*\\d+[., ]?\\d*[*]?\\D",
         {"4,52"}},
        {"each line once",
         DoRegEx_Valeurs,
         "a : 12 g\r\nb : 7,5 g\r\nc : 12 g",
         "[:).]\\s+[*+<=>-]*\\d+[., ]?\\d*[*]?\\D",
         {"12", "7,5", "12"}},
        {"nothing left after the digits", DoRegEx_Valeurs, "a : x", ":\\s+x", {}},
        {"found ignoring case as a whole word",
         DoRegEx_Lignes,
         "résultat : Positive franche",
         "[Pp]ositi\\w+|\\w+\\sPOSITI\\w+",
         {"Positive"}},
        {"POSITIF needs a word before it",
         DoRegEx_Lignes,
         "POSITIF\r\nTest POSITIF",
         "[Pp]ositi\\w+|\\w+\\sPOSITI\\w+",
         {"Test POSITIF"}},
        {"not a whole word in its line", DoRegEx_Lignes, "séropositif", "positi\\w+", {}},
        {"accented capital written out",
         DoRegEx_Lignes,
         "Négatif et Négative",
         "Négati\\w+",
         {"Négatif"}},
        {"GRAS sees one line at a time",
         DoRegEx_Lignes,
         ": début\r\nFIN EXAMEN",
         "\\r\\n[A-Z c\\[\\]]{3,}|^:",
         {":"}},
        {"a colon before a letter is no whole word", DoRegEx_Lignes, ":début", "^:", {}},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        RichDocument body;
        body.SetText(QString::fromUtf8(c.body));
        // The rule gets an empty RuleNote.
        c.rule(body, RegexPattern(QString::fromUtf8(c.pattern)), marker(), {});
        EXPECT_EQ(styled(body), c.styledRuns);
    }
}

TEST(RegexStyling, WholeTextRulesStyleTheFirstOccurrenceOfEachMatch) {
    RichDocument body;
    body.SetText("---- BIOLOGIE ----\r\nx\r\n---- BIOLOGIE ----");
    // The header appears twice and the pattern matches both copies.
    DoRegEx_Texte(body, RegexPattern("\\-{3,}\\s[A-Z -]+\\-{3,}"), marker(), true);
    // matched twice, the first occurrence is wrapped twice; the second stays as it was
    EXPECT_EQ(body.Text(), "\r\n\r\n---- BIOLOGIE ----\r\n\r\n\r\nx\r\n---- BIOLOGIE ----");
    // Only the first copy takes the style; the second stays as it was.
    EXPECT_EQ(styled(body), QStringList{"---- BIOLOGIE ----"});

    RichDocument labels;
    labels.SetText("Glycémie : 1\r\nUrée :");
    // Without wrapping, the text is unchanged and every match is styled where it stands.
    DoRegEx_Texte(labels, RegexPattern("[A-Z][A-Za-zéèêï -]+\\s*\\:"), marker(), false);
    EXPECT_EQ(labels.Text(), "Glycémie : 1\r\nUrée :");
    EXPECT_EQ(styled(labels), (QStringList{"Glycémie :", "Urée :"}));
}

struct WrapCase {
    const char* name;
    const char* body;
    const char* pattern;
    const char* wrapped;
};

// Runs once for each WrapCase below, each under its own name.
class WrappedMatches : public testing::TestWithParam<WrapCase> {};

// Each match is wrapped where it first occurs once the matches before it are wrapped: a wrap
// that splits an occurrence sends the next match with that text further on.
TEST_P(WrappedMatches, WrapTheFirstOccurrenceOfTheTextAsItThenIs) {
    const WrapCase& c = GetParam();
    RichDocument body;
    body.SetText(QString::fromUtf8(c.body));
    DoRegEx_Texte(body, RegexPattern(QString::fromUtf8(c.pattern)), marker(), true);
    EXPECT_EQ(body.Text(), QString::fromUtf8(c.wrapped));
}

// Worked case "TT x T TT" with T+: the matches are TT, T and TT. The first TT is wrapped at the
// start. Then T is found first inside that wrapped TT and splits it into two lines. The last TT is
// then the first TT left in the text, so it is wrapped at the end. In "ab AB", the occurrence is
// looked up without case, so "ab" is wrapped while "AB" stays.
const WrapCase wrapCases[] = {
    {"a_match_inside_an_earlier_one_splits_it", "TT x T TT", "T+",
     "\r\n\r\nT\r\nT\r\n x T \r\nTT\r\n"},
    {"in_any_case", "ab AB", "AB", "\r\nab\r\n AB"},
    {"a_match_over_two_lines", "x\r\ny x y", "x\\s+y", "\r\nx\r\ny\r\n \r\nx y\r\n"},
    {"neighbours_share_no_character", "--- A ---- B ---", "-{3,}\\s[A-Z]\\s-{3,}",
     "\r\n--- A ----\r\n B ---"},
    {"a_break_between_two_characters_of_a_later_match", "aXa aX Xa", "aX|Xa",
     "\r\n\r\naX\r\n\r\na aX \r\nXa\r\n"},
};

// The test names come from each case's name, and Google Test allows only letters, digits and
// underscores in them, hence the underscores.
INSTANTIATE_TEST_SUITE_P(RegexStyling, WrappedMatches, testing::ValuesIn(wrapCases),
                         [](const testing::TestParamInfo<WrapCase>& wrapCase) {
                             return std::string(wrapCase.param.name);
                         });

TEST(RegexStyling, PathologicalLinesAreBulleted) {
    RichDocument body;
    body.SetText("Normal 3\r\nCréatinine   *1,45 *  mg/l");
    // The first alternative matches the value between stars; the second matches one starred value
    // followed by spaces.
    DoRegEx_Patho(body, RegexPattern("\\s+\\*\\d+[,. ]?\\d*\\s*\\*|\\s+\\*\\d+[,. ]?\\d*\\s+"),
                  marker(), true);
    EXPECT_EQ(styled(body), QStringList{"*1,45 *"});
    // Position 12 is inside the second line: "Normal 3" covers positions 0 to 7 and its break is
    // position 8. The test expects that line to be bulleted and indented by at least 10, and the
    // first line to stay unnumbered.
    body.SetSelStart(12);
    EXPECT_EQ(body.Paragraph().Numbering(), Numbering::Bullet);
    EXPECT_GE(body.Paragraph().LeftIndent(), 10);
    body.SetSelStart(0);
    EXPECT_EQ(body.Paragraph().Numbering(), Numbering::None);
}

TEST(RegexStyling, RulesRunInOrderAndAnEmptyPatternDoesWhatItsRuleSays) {
    struct Case {
        const char* rule;
        const char* body;
        std::optional<QString> error;
        QStringList messages;
    };
    const QString required = "Une expression régulière spécifiée dans RegEx est requise";
    // Each rule runs alone with an empty pattern. Five rules do nothing. PATHO returns a message
    // that no rule is set. The others raise the "required" error, except VALEUR on an empty body,
    // which raises nothing.
    const Case cases[] = {
        {"TITRE", "x", std::nullopt, {}},
        {"GRAS", "x", std::nullopt, {}},
        {"POSITIF", "x", std::nullopt, {}},
        {"NEGATIF", "x", std::nullopt, {}},
        {"NORMAL", "x", std::nullopt, {}},
        {"PATHO", "x", std::nullopt, {"Vous n'avez pas définit de règle pour PANEL_REGEX_PATHO"}},
        {"SOUSTITRE", "x", required, {}},
        {"LABEL", "x", required, {}},
        {"NOM", "x", required, {}},
        {"LIEU", "x", required, {}},
        {"VALEUR", "x", required, {}},
        {"VALEUR", "", std::nullopt, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rule << " on '" << c.body << "'");
        RichDocument body;
        body.SetText(c.body);
        // only this rule is on, with an empty pattern
        const auto settings = [&](RegexRule rule) {
            return RegexRuleSettings{regexRuleName(rule) == c.rule, QString(), marker()};
        };
        if (c.error) {
            expectUserError([&] { DoRegEx(body, settings, true); }, *c.error);
        } else {
            EXPECT_EQ(DoRegEx(body, settings, true), c.messages);
        }
    }
    // The names, listed in RegexRule order.
    EXPECT_EQ(regexRuleNames(),
              (QStringList{"TITRE", "SOUSTITRE", "GRAS", "VALEUR", "LABEL", "PATHO", "POSITIF",
                           "NEGATIF", "NORMAL", "NOM", "LIEU"}));
}

TEST(RegexStyling, AnInvalidPatternStopsTheRules) {
    RichDocument body;
    body.SetText("x");
    QStringList ran;
    // Every rule is on; VALEUR gets "(", which cannot compile, and the others get "x". The
    // callback records each rule it is asked about.
    const auto settings = [&](RegexRule rule) {
        ran << regexRuleName(rule);
        return RegexRuleSettings{true, rule == RegexRule::Value ? "(" : "x", marker()};
    };
    EXPECT_THROW(DoRegEx(body, settings, true), UserError);
    // VALEUR is the last rule asked for, so the rules after it never run once its pattern fails.
    EXPECT_EQ(ran.last(), "VALEUR");
}

TEST(RegexStyling, GarderChiffresKeepsTheNumber) {
    // The number is kept with its sign and its comma or point; for ": +12 -3" the space and the
    // second signed number are kept as well. A text with no digit gives an empty string.
    const std::pair<const char*, const char*> cases[] = {
        {": 4,52 ", "4,52"},
        {") < 1.10*g", "1.10"},
        {": +12 -3", "+12 -3"},
        {"abc", ""},
    };
    for (const auto& [text, kept] : cases)
        EXPECT_EQ(Garder_Chiffres(text), kept) << text;
}

} // namespace
} // namespace tavelorn
