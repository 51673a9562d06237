/*
 * Tests shortestEdit, which turns two line lists into a script of keeps, removes and adds, and
 * unifiedDiff, which prints that difference as diff -u would. Named cases fix the expected script
 * and hunks. A random test checks that every script rebuilds the new text and keeps as many lines
 * as a longest common subsequence, so no script is longer than needed.
 */
#include "pipeline/linediff.h"
#include "qtprinters.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace tavelorn {
namespace {

/// "abc" → {"a", "b", "c"}: one letter a line keeps the cases short.
QStringList lettersAsLines(const char* letters) {
    QStringList lines;
    for (const char* c = letters; *c; ++c)
        lines << QString(QChar::fromLatin1(*c));
    return lines;
}

// Replays an edit script: a keep takes the next line from both lists, a remove skips an old line
// and an add takes a new line. The result must equal the new lines joined together, and the script
// must use up every old line.
QString applied(const std::vector<LineEdit>& edits, const QStringList& oldLines,
                const QStringList& newLines) {
    QString result;
    qsizetype o = 0, n = 0;
    for (const LineEdit edit : edits) {
        if (edit == LineEdit::Keep) {
            // value() gives an empty string past the end, so a script that runs over shows up as a
            // failed check rather than a crash.
            EXPECT_EQ(oldLines.value(o), newLines.value(n)) << "a kept line is in both";
            result += oldLines.value(o++);
            ++n;
        } else if (edit == LineEdit::Remove) {
            ++o;
        } else {
            result += newLines.value(n++);
        }
    }
    EXPECT_EQ(o, oldLines.size());
    return result;
}

/// The length of a longest common subsequence, by the textbook table.
int longestCommon(const QStringList& a, const QStringList& b) {
    // table[i][j] is the longest common length of a from i and b from j. The extra row and column
    // stay 0 for the empty ends, and the table fills from the back.
    std::vector<std::vector<int>> table(a.size() + 1, std::vector<int>(b.size() + 1));
    for (qsizetype i = a.size() - 1; i >= 0; --i)
        for (qsizetype j = b.size() - 1; j >= 0; --j)
            table[i][j] =
                a[i] == b[j] ? table[i + 1][j + 1] + 1 : std::max(table[i + 1][j], table[i][j + 1]);
    return table[0][0];
}

struct EditCase {
    const char* name;
    const char* oldLetters;
    const char* newLetters;
    const char* script; ///< = kept, - removed, + added
};

// Lets gtest print a case by its name.
void PrintTo(const EditCase& c, std::ostream* out) {
    *out << c.name;
}

class ShortestEdit : public testing::TestWithParam<EditCase> {};

TEST_P(ShortestEdit, KeepsTheMostLinesAndRemovesBeforeItAdds) {
    const EditCase& c = GetParam();
    QString script;
    for (const LineEdit edit :
         shortestEdit(lettersAsLines(c.oldLetters), lettersAsLines(c.newLetters)))
        script += edit == LineEdit::Keep ? u'=' : edit == LineEdit::Remove ? u'-' : u'+';
    EXPECT_EQ(script, QString::fromLatin1(c.script));
}

// Removes come before adds at a change, as "=-+=" and "--++" show. From "aaaab" to "aab", the kept
// "a"s are the first two.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShortestEdit,
    testing::Values(EditCase{"BothEmpty", "", "", ""}, EditCase{"EqualTexts", "abc", "abc", "==="},
                    EditCase{"EverythingAdded", "", "ab", "++"},
                    EditCase{"EverythingRemoved", "ab", "", "--"},
                    EditCase{"NothingInCommon", "ab", "cd", "--++"},
                    EditCase{"OneLineChangedInTheMiddle", "abc", "aXc", "=-+="},
                    EditCase{"OneLineInserted", "abcd", "abXcd", "==+=="},
                    EditCase{"FirstAndLastRemoved", "abcde", "bcd", "-===-"},
                    EditCase{"ALineMovedDown", "abcd", "bcda", "-===+"},
                    EditCase{"RepeatedLinesKeepTheCommonStart", "aaaab", "aab", "==--="}),
    [](const testing::TestParamInfo<EditCase>& c) { return c.param.name; });

TEST(ShortestEdit, IsAsShortAsTheTextbookTableSaysOnManyRandomTexts) {
    QRandomGenerator random(20261213); // fixed, so that a failure repeats
    for (int round = 0; round < 400; ++round) {
        const auto randomLines = [&random] {
            QStringList lines;
            // Up to 13 lines drawn from four letters, so repeats and common lines are frequent.
            const int count = random.bounded(14);
            for (int i = 0; i < count; ++i)
                lines << QString(QChar(u'a' + random.bounded(4)));
            return lines;
        };
        const QStringList a = randomLines();
        const QStringList b = randomLines();
        SCOPED_TRACE((a.join(QString()) + u'/' + b.join(QString())).toStdString());
        const std::vector<LineEdit> edits = shortestEdit(a, b);
        EXPECT_EQ(applied(edits, a, b), b.join(QString()));
        // The number of keeps equals the longest common length, so the script is as short as any
        // script can be.
        EXPECT_EQ(std::count(edits.begin(), edits.end(), LineEdit::Keep), longestCommon(a, b));
    }
}

struct HunkCase {
    const char* name;
    const char* oldLetters;
    const char* newLetters;
    const char* hunks; ///< what `diff -u --label OLD --label NEW` prints, one letter a line
};

void PrintTo(const HunkCase& c, std::ostream* out) {
    *out << c.name;
}

class UnifiedDiff : public testing::TestWithParam<HunkCase> {};

TEST_P(UnifiedDiff, PrintsTheHunksAsDiffDoes) {
    const HunkCase& c = GetParam();
    EXPECT_EQ(unifiedDiff(lettersAsLines(c.oldLetters), lettersAsLines(c.newLetters),
                          QStringLiteral("OLD"), QStringLiteral("NEW")),
              QString::fromLatin1(c.hunks));
}

// Three lines of context surround each change. Changes with six or fewer unchanged lines between
// them share a hunk ("c" and "j"), while seven apart split it (after "d" and before "l"). An empty
// range starts at 0, and a one-line range drops its count.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnifiedDiff,
    testing::Values(HunkCase{"EqualTextsPrintNothing", "abc", "abc", ""},
                    HunkCase{"ChangesFarApartMakeTwoHunks", "abcdefghijklmn", "abcDefghijkmnX",
                             "--- OLD\n+++ NEW\n"
                             "@@ -1,7 +1,7 @@\n a\n b\n c\n-d\n+D\n e\n f\n g\n"
                             "@@ -9,6 +9,6 @@\n i\n j\n k\n-l\n m\n n\n+X\n"},
                    HunkCase{"ChangesSixLinesApartShareAHunk", "abcdefghij", "abXdefghiY",
                             "--- OLD\n+++ NEW\n"
                             "@@ -1,10 +1,10 @@\n a\n b\n-c\n+X\n d\n e\n f\n g\n h\n i\n-j\n+Y\n"},
                    HunkCase{"ContextStopsAtTheStartAndEnd", "abcdefgh", "abcdNefgh",
                             "--- OLD\n+++ NEW\n@@ -2,6 +2,7 @@\n b\n c\n d\n+N\n e\n f\n g\n"},
                    HunkCase{"AnEmptyOldTextCountsFromLineZero", "", "xy",
                             "--- OLD\n+++ NEW\n@@ -0,0 +1,2 @@\n+x\n+y\n"},
                    HunkCase{"AnEmptyNewTextCountsFromLineZero", "xy", "",
                             "--- OLD\n+++ NEW\n@@ -1,2 +0,0 @@\n-x\n-y\n"},
                    HunkCase{"ASingleLineRangeHasNoCount", "a", "b",
                             "--- OLD\n+++ NEW\n@@ -1 +1 @@\n-a\n+b\n"}),
    [](const testing::TestParamInfo<HunkCase>& c) { return c.param.name; });

// Lines are compared and printed whole, so the trailing space of the removed line stays, and a
// one-line new range prints as "+1".
TEST(UnifiedDiff, KeepsWholeLinesWithTheirSpacesAndAccents) {
    EXPECT_EQ(unifiedDiff({"Hématies : 4,52", "Frottis anormal "}, {"Hématies : 4,52"},
                          QStringLiteral("anciennes/"), QStringLiteral("nouvelles/")),
              QStringLiteral("--- anciennes/\n+++ nouvelles/\n@@ -1,2 +1 @@\n Hématies : "
                             "4,52\n-Frottis anormal \n"));
}

} // namespace
} // namespace tavelorn
