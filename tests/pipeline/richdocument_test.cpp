/*
 * Specifies RichDocument, which wraps a QTextDocument. Its text reads every paragraph break as CR
 * LF while positions count a break once. Lines() is a line view that reads, assigns, adds, deletes
 * and keeps lines and loads or saves RTF. SelAttributes() and Paragraph() read and write character
 * and paragraph formats over the current selection. FindText searches copies of the text that must
 * follow every change. ProgramChanges and UpdateGroup gather many steps so that views and Qt hear
 * of them once. Failures reach the user as UserError messages in French.
 */
#include "documentsnapshot.h"
#include "expectusererror.h"
#include "pipeline/richdocument.h"
#include "qtprinters.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextFrame>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace tavelorn {
namespace {

// Reads the lines through the view's Count and index operator, so the tests exercise that path as
// well as All().
QStringList linesOf(RichDocument& document) {
    QStringList lines;
    auto view = document.Lines();
    for (int i = 0; i < view.Count(); ++i)
        lines << view[i];
    return lines;
}

TEST(RichDocumentText, ShowsEveryBreakAsCrLfAndCountsItAsOnePosition) {
    RichDocument document;
    document.SetText(QStringLiteral("AB\r\nCD"));
    EXPECT_EQ(document.Text(), QStringLiteral("AB\r\nCD"));
    // C: index 5 of Text (one-based), line 1 → position 5 - 1 - 1 = 3
    EXPECT_EQ(document.Text().indexOf(u'C') + 1, 5);
    EXPECT_EQ(document.FindText(QStringLiteral("C"), 0, 10), 3);
    select(document, 3, 1);
    EXPECT_EQ(document.SelText(), QStringLiteral("C"));
}

// CR LF, a lone CR and a lone LF each start a new line, and the caret goes to 0.
TEST(RichDocumentText, WritingTextStartsALineAtEveryKindOfLineEnd) {
    RichDocument document;
    document.SetText(QStringLiteral("a\r\nb\rc\nd"));
    EXPECT_EQ(linesOf(document), (QStringList{"a", "b", "c", "d"}));
    EXPECT_EQ(document.SelStart(), 0);
}

// A font set before the text applies to all of it. The text has no highlight, left alignment and
// no numbering.
TEST(RichDocumentText, PlainTextTakesTheDefaultFontWithoutHighlight) {
    RichDocument document;
    const CharAttributes font{
        QStringLiteral("Courier New"), 11, QColor(0, 0, 128), {}, FontStyle::Bold};
    document.SetFont(font);
    document.SetText(QStringLiteral("x\r\ny"));
    select(document, 2, 1);
    EXPECT_EQ(document.SelAttributes().All(), font);
    EXPECT_FALSE(document.SelAttributes().BackColor().isValid());
    EXPECT_EQ(document.Paragraph().Alignment(), Alignment::Left);
    EXPECT_EQ(document.Paragraph().Numbering(), Numbering::None);
}

// An invalid colour means the automatic colour.
TEST(RichDocumentText, DefaultFontIsTahomaEightAutomaticColour) {
    const RichDocument document;
    EXPECT_EQ(document.Font().name, QStringLiteral("Tahoma"));
    EXPECT_EQ(document.Font().size, 8);
    EXPECT_FALSE(document.Font().color.isValid());
    EXPECT_EQ(document.Font().style, FontStyles());
}

// Clear also drops paragraph formats, the selection and the undo history, not only the text.
TEST(RichDocumentText, ClearEmptiesAndPutsTheCaretAtZero) {
    RichDocument document;
    document.SetText(QStringLiteral("one\r\ntwo"));
    document.Paragraph().SetAlignment(Alignment::Center);
    select(document, 2, 3);
    document.Clear();
    EXPECT_EQ(document.Text(), QString());
    EXPECT_EQ(document.Lines().Count(), 0);
    EXPECT_EQ(document.SelStart(), 0);
    EXPECT_EQ(document.SelLength(), 0);
    EXPECT_EQ(document.Paragraph().Alignment(), Alignment::Left);
    EXPECT_FALSE(document.document().isUndoAvailable());
}

// SetText starts a new undo history. Later edits can be undone back to the new text, but no
// further.
TEST(RichDocumentText, NewTextStartsANewHistoryThatGoesOn) {
    RichDocument document;
    document.SetText(QStringLiteral("first"));
    select(document, 0, 5);
    document.SetSelText(QStringLiteral("edited"));
    document.SetText(QStringLiteral("second\r\ntext"));
    EXPECT_FALSE(document.document().isUndoAvailable());
    select(document, 0, 6);
    document.SetSelText(QStringLiteral("2nd"));
    document.document().undo();
    EXPECT_EQ(document.Text(), QStringLiteral("second\r\ntext"));
    EXPECT_FALSE(document.document().isUndoAvailable());
}

// Emptied at once or piece by piece (within a group of changes), a document keeps nothing of
// what it held: given a text, it writes the RTF that a new document given that text writes.
TEST(RichDocumentText, AnEmptiedDocumentKeepsNothingOfWhatItHeld) {
    struct Case {
        const char* name;
        std::function<void(RichDocument&)> fill;
    };
    // Each case leaves something that a plain replacement of the text could leave behind: a list,
    // a table frame, or a bold centred block.
    const Case cases[] = {
        {"numbered lines",
         [](RichDocument& d) {
             d.SetText(QStringLiteral("one\r\ntwo\r\nthree"));
             d.SelectAll();
             d.Paragraph().SetNumbering(Numbering::Arabic);
         }},
        {"a table",
         [](RichDocument& d) {
             d.SetText(QStringLiteral("before"));
             QTextCursor(&d.document()).insertTable(2, 2);
         }},
        {"a bold centred line",
         [](RichDocument& d) {
             d.SetText(QStringLiteral("title"));
             d.SelectAll();
             d.SelAttributes().SetStyle(FontStyle::Bold, true);
             d.Paragraph().SetAlignment(Alignment::Center);
         }},
    };
    const QString text = QStringLiteral("new\r\ntext");
    RichDocument fresh;
    fresh.SetText(text);
    for (const Case& c : cases) {
        // All four ways are tried: inside or outside an UpdateGroup, and emptied with Clear first
        // or not.
        for (const bool grouped : {false, true}) {
            for (const bool cleared : {false, true}) {
                SCOPED_TRACE(std::string(c.name) + (grouped ? ", within a group" : "") +
                             (cleared ? ", emptied first" : ", given a new text"));
                RichDocument document;
                c.fill(document);
                {
                    std::optional<RichDocument::UpdateGroup> group;
                    if (grouped)
                        group.emplace(document);
                    if (cleared)
                        document.Clear();
                    document.SetText(text);
                }
                // Whichever way it was emptied, the document is plain, holds no table frame,
                // writes the same RTF as a fresh document and has no undo history.
                EXPECT_TRUE(document.isPlainText());
                EXPECT_TRUE(document.document().rootFrame()->childFrames().isEmpty());
                EXPECT_EQ(document.Rtf(), fresh.Rtf());
                EXPECT_FALSE(document.document().isUndoAvailable());
            }
        }
    }
}

// A view lays the document out from the changes Qt reports: a group of changes that ends
// with a new text is reported as the whole old text replaced by the whole new one.
TEST(RichDocumentText, ANewTextWithinAGroupIsReportedOverTheWholeText) {
    RichDocument document;
    document.SetText(QStringLiteral("first line\r\nsecond line\r\nthird line"));
    document.document().documentLayout(); // without a layout, Qt reports no change
    const int before = document.document().characterCount();
    // Keeps only the last contentsChange, which is the one the group reports when it ends.
    std::optional<std::array<int, 3>> reported;
    QObject::connect(&document.document(), &QTextDocument::contentsChange,
                     [&](int from, int removed, int added) {
                         reported = {from, removed, added};
                     });
    {
        // An edit and a new text inside one group must still be reported as a single change over
        // the whole text.
        const RichDocument::UpdateGroup group(document);
        select(document, 0, 5);
        document.SetSelText(QStringLiteral("1st"));
        document.SetText(QStringLiteral("short"));
    }
    ASSERT_TRUE(reported.has_value());
    const auto [from, removed, added] = *reported;
    EXPECT_EQ(from, 0);
    // The difference between removed and added must equal how far the document shrank.
    EXPECT_EQ(removed - added, before - document.document().characterCount());
    EXPECT_EQ(added, document.document().characterCount() - 1); // all but the final break
}

TEST(RichDocumentText, SelectAllSelectsEveryPosition) {
    RichDocument document;
    document.SetText(QStringLiteral("ab\r\ncd\r\n"));
    document.SelectAll();
    EXPECT_EQ(document.SelStart(), 0);
    // Six positions: "ab" is 2, its break 1, "cd" 2 and the final break 1. The selected text shows
    // each break as one CR.
    EXPECT_EQ(document.SelLength(), 6);
    EXPECT_EQ(document.SelText(), QStringLiteral("ab\rcd\r"));
}

// A text given to SetText and the lines the view must report for it.
struct LinesCase {
    const char* text;
    QStringList lines;
};

TEST(RichDocumentLines, AFinalEmptyLineIsNotCounted) {
    // A trailing CR LF ends the last line without starting a new one. "A\r\n" is one line,
    // "A\r\n\r\n" is "A" and "", "\r\n" is one empty line, and "" is none.
    const LinesCase cases[] = {
        {"", {}},       {"A\r\n", {"A"}},
        {"A", {"A"}},   {"A\r\n\r\n", {"A", ""}},
        {"\r\n", {""}}, {"A\r\nB\r\n ", {"A", "B", " "}},
    };
    for (const LinesCase& c : cases) {
        SCOPED_TRACE(c.text);
        RichDocument document;
        document.SetText(QString::fromUtf8(c.text));
        EXPECT_EQ(document.Lines().Count(), c.lines.size());
        EXPECT_EQ(linesOf(document), c.lines);
        EXPECT_EQ(document.Lines().All(), c.lines);
    }
}

// Unlike SetText, Assign ends the last line with a break too. Assigning no lines leaves an empty
// text.
TEST(RichDocumentLines, AssignEndsEveryLineWithABreak) {
    RichDocument document;
    document.Lines().Assign({"A", "", ""});
    EXPECT_EQ(document.Text(), QStringLiteral("A\r\n\r\n\r\n"));
    EXPECT_EQ(document.Lines().Count(), 3);
    document.Lines().Assign({});
    EXPECT_EQ(document.Text(), QString());
}

TEST(RichDocumentLines, AddKeepsTheDocumentsEndingBreak) {
    struct Case {
        const char* before;
        const char* after;
    };
    // Add puts a break before the new line when the text does not end with one. When the text
    // already ends with a break, the new line gets one too, so the ending is kept.
    const Case cases[] = {
        {"", "B\r\n"},
        {"A", "A\r\nB"},
        {"A\r\n", "A\r\nB\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        RichDocument document;
        document.SetText(QString::fromUtf8(c.before));
        document.Lines().Add(QStringLiteral("B"));
        EXPECT_EQ(document.Text(), QString::fromUtf8(c.after));
    }
}

// The added line takes neither the bold nor the centring of the line before it.
TEST(RichDocumentLines, AddedLineHasDefaultAttributes) {
    RichDocument document;
    document.SetText(QStringLiteral("title\r\n"));
    document.SelectAll();
    document.SelAttributes().SetStyle(FontStyle::Bold, true);
    document.Paragraph().SetAlignment(Alignment::Center);
    document.Lines().Add(QStringLiteral("body"));
    select(document, document.FindText(QStringLiteral("body"), 0, 100), 1);
    EXPECT_EQ(document.SelAttributes().Style(), FontStyles());
    EXPECT_EQ(document.Paragraph().Alignment(), Alignment::Left);
}

TEST(RichDocumentLines, DeleteRemovesTheLineWithItsBreak) {
    struct Case {
        const char* before;
        int index;
        const char* after;
    };
    // Deleting the last line removes the break before it, so "A\r\nB" becomes "A\r\n". An index
    // out of range, below 0 or past the end, leaves the text unchanged.
    const Case cases[] = {
        {"A\r\nB\r\nC", 1, "A\r\nC"},
        {"A\r\nB\r\nC", 0, "B\r\nC"},
        // the last line has no break of its own
        {"A\r\nB", 1, "A\r\n"},
        {"A\r\nB\r\n", 1, "A\r\n"},
        {"A", 0, ""},
        {"A\r\nB", 5, "A\r\nB"},
        {"A\r\nB", -1, "A\r\nB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.before << " delete " << c.index);
        RichDocument document;
        document.SetText(QString::fromUtf8(c.before));
        document.Lines().Delete(c.index);
        EXPECT_EQ(document.Text(), QString::fromUtf8(c.after));
    }
}

TEST(RichDocumentLines, DeleteLeavesTheOtherLinesAttributes) {
    RichDocument document;
    document.SetText(QStringLiteral("first\r\nsecond\r\nthird"));
    select(document, 0, 1);
    document.Paragraph().SetAlignment(Alignment::Right);
    // Position 13 is the first character of "third": "first" takes 0 to 4, a break 5, "second" 6
    // to 11, and a break 12.
    select(document, 13, 1);
    document.Paragraph().SetAlignment(Alignment::Center);

    document.Lines().Delete(1);
    ASSERT_EQ(linesOf(document), (QStringList{"first", "third"}));
    select(document, 0, 0);
    EXPECT_EQ(document.Paragraph().Alignment(), Alignment::Right);
    // After the delete, "third" starts at 6 and still carries its centring.
    select(document, 6, 0);
    EXPECT_EQ(document.Paragraph().Alignment(), Alignment::Center);

    document.Lines().Delete(0);
    ASSERT_EQ(linesOf(document), (QStringList{"third"}));
    EXPECT_EQ(document.Paragraph().Alignment(), Alignment::Center);
}

TEST(RichDocumentLines, OnlyWhatSetTextGivesIsPlainText) {
    struct Case {
        const char* name;
        std::function<void(RichDocument&)> change;
        bool plain;
    };
    // isPlainText holds only as SetText left the document. A bold word, a centred or numbered
    // line, or a font with a colour set afterwards each end it.
    const Case cases[] = {
        {"as set", [](RichDocument&) {}, true},
        {"a bold word",
         [](RichDocument& d) {
             select(d, 3, 2);
             d.SelAttributes().SetStyle(FontStyle::Bold, true);
         },
         false},
        {"a centred line",
         [](RichDocument& d) {
             select(d, 3, 0);
             d.Paragraph().SetAlignment(Alignment::Center);
         },
         false},
        {"a numbered line",
         [](RichDocument& d) {
             select(d, 3, 0);
             d.Paragraph().SetNumbering(Numbering::Bullet);
         },
         false},
        {"a coloured font since",
         [](RichDocument& d) {
             d.SetFont({"Tahoma", 8, QColor(Qt::red), {}, {}});
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RichDocument document;
        document.SetText(QStringLiteral("A\r\nBCD\r\nE"));
        c.change(document);
        EXPECT_EQ(document.isPlainText(), c.plain);
    }
}

TEST(RichDocumentLines, KeepingLinesOfPlainTextGivesWhatAssigningTheirTextsGives) {
    struct Case {
        const char* text;
        std::vector<int> kept;
    };
    // Keep on plain text must give the same formats, raw text, RTF and caret as assigning the kept
    // lines' texts. The cases cover trailing breaks, empty lines and dropping the last line.
    const Case cases[] = {
        {"A\r\nB\r\nC", {0, 2}},
        {"A\r\nB\r\nC\r\n", {1}},
        {"A\r\nB\r\nC\r\nD\r\n", {3}},
        {"A\r\nB\r\nC\r\nD", {0}},
        {"A\r\n\r\nB", {0, 1, 2}},
        {"A\r\n\r\n\r\n", {0}},
        {"A", {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        RichDocument kept;
        kept.SetText(QString::fromUtf8(c.text));
        ASSERT_TRUE(kept.isPlainText());
        QStringList texts;
        // The texts are read before Keep changes the document.
        for (const int line : c.kept)
            texts << kept.Lines()[line];
        kept.Lines().Keep(c.kept);
        RichDocument assigned;
        assigned.SetText(QString::fromUtf8(c.text));
        assigned.Lines().Assign(texts);
        EXPECT_EQ(formatsOf(kept.document()), formatsOf(assigned.document()));
        EXPECT_EQ(kept.RawText(), assigned.RawText());
        EXPECT_EQ(kept.Rtf(), assigned.Rtf());
        EXPECT_EQ(kept.SelStart(), assigned.SelStart());
        EXPECT_TRUE(kept.isPlainText());
    }
}

TEST(RichDocumentSelection, PositionsAreClampedToTheDocument) {
    RichDocument document;
    document.SetText(QStringLiteral("abc"));
    // The start is clamped to 0 through 3, the end of "abc"; a length of 50 from 1 is cut to the 2
    // remaining characters.
    document.SetSelStart(99);
    EXPECT_EQ(document.SelStart(), 3);
    document.SetSelStart(-4);
    EXPECT_EQ(document.SelStart(), 0);
    document.SetSelStart(1);
    document.SetSelLength(50);
    EXPECT_EQ(document.SelLength(), 2);
    EXPECT_EQ(document.SelText(), QStringLiteral("bc"));
}

// The views hear of the selection and of the caret once, where the program's changes leave
// them, however many steps these take; outside them, at every step.
TEST(RichDocumentSelection, ProgramChangesTellTheViewsOnceAtTheirEnd) {
    struct Case {
        const char* what;
        bool programChanges;
        int selectionSignals;
        int caretRequests;
    };
    // Without ProgramChanges the steps give three selection signals and two caret requests. With
    // it they give one of each, sent when it ends; selectionHeld is true only while it lasts.
    const Case cases[] = {
        {"the user's own steps are told one by one", false, 3, 2},
        {"the program's steps are told once at their end", true, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RichDocument document;
        document.SetText(QStringLiteral("abc\r\ndef"));
        int selectionSignals = 0;
        int caretRequests = 0;
        QObject::connect(&document, &RichDocument::selectionChanged, [&] { ++selectionSignals; });
        QObject::connect(&document, &RichDocument::caretVisibilityRequested,
                         [&] { ++caretRequests; });
        {
            std::optional<RichDocument::ProgramChanges> changes;
            if (c.programChanges)
                changes.emplace(document);
            document.SetSelStart(1);
            document.SetSelLength(2);
            document.SetSelText(QStringLiteral("x"));
            document.ShowCaret();
            EXPECT_EQ(document.selectionHeld(), c.programChanges);
        }
        EXPECT_EQ(selectionSignals, c.selectionSignals);
        EXPECT_EQ(caretRequests, c.caretRequests);
        // "bc" at 1 is replaced by "x", so the caret ends just after it at 2.
        EXPECT_EQ(document.SelStart(), 2);
        EXPECT_FALSE(document.selectionHeld());
    }
}

TEST(RichDocumentSelection, SelTextShowsABreakAsOneCr) {
    RichDocument document;
    document.SetText(QStringLiteral("ab\r\ncd"));
    select(document, 1, 3);
    // Positions 1 to 3 are "b", the break and "c"; the break shows as one CR.
    EXPECT_EQ(document.SelText(), QStringLiteral("b\rc"));
}

TEST(RichDocumentSelection, WrittenTextTakesTheFirstReplacedCharactersAttributes) {
    RichDocument document;
    document.SetText(QStringLiteral("red plain"));
    select(document, 0, 3);
    document.SelAttributes().SetColor(Qt::red);
    document.SelAttributes().SetStyle(FontStyle::Italic, true);

    select(document, 2, 3); // "d p": starts in the red run
    document.SetSelText(QStringLiteral("X\r\nY"));
    EXPECT_EQ(document.Text(), QStringLiteral("reX\r\nYlain"));
    EXPECT_EQ(document.SelStart(), 5); // just after the inserted text
    EXPECT_EQ(document.SelLength(), 0);
    // Position 4 is "Y", just after the inserted break, and it is red and italic like the first
    // replaced character. Position 6 is the "a" of "lain", which has no colour.
    select(document, 4, 1);
    EXPECT_EQ(document.SelAttributes().Color(), QColor(Qt::red));
    EXPECT_TRUE(document.SelAttributes().Style().testFlag(FontStyle::Italic));
    select(document, 6, 1);
    EXPECT_FALSE(document.SelAttributes().Color().isValid());
}

TEST(RichDocumentSelection, TextTypedAtTheCaretTakesTheCharacterBefore) {
    RichDocument document;
    document.SetText(QStringLiteral("ab"));
    select(document, 0, 1);
    document.SelAttributes().SetStyle(FontStyle::Bold, true);
    document.SetSelStart(1);
    // Typing at the caret with nothing selected takes the format of the bold character before it.
    document.SetSelText(QStringLiteral("X"));
    select(document, 1, 1);
    EXPECT_TRUE(document.SelAttributes().Style().testFlag(FontStyle::Bold));
}

TEST(RichDocumentSelection, AttributesWithoutSelectionApplyToWhatIsTypedNext) {
    RichDocument document;
    document.SetText(QStringLiteral("ab"));
    document.SetSelStart(1);
    // With nothing selected, the colour goes to the next text typed. The character before the
    // caret stays without colour.
    document.SelAttributes().SetColor(Qt::blue);
    document.SetSelText(QStringLiteral("X"));
    select(document, 1, 1);
    EXPECT_EQ(document.SelAttributes().Color(), QColor(Qt::blue));
    select(document, 0, 1);
    EXPECT_FALSE(document.SelAttributes().Color().isValid());
}

TEST(RichDocumentSelection, EveryCharacterAttributeIsWrittenAndRead) {
    RichDocument document;
    document.SetText(QStringLiteral("0123456789"));
    select(document, 2, 4);
    // The attributes object is kept across selections and reads whatever is selected at the time,
    // so the same object checks positions inside and outside the range.
    auto attributes = document.SelAttributes();
    attributes.SetName(QStringLiteral("Arial"));
    attributes.SetSize(14);
    attributes.SetColor(QColor(10, 20, 30));
    attributes.SetBackColor(Qt::yellow);
    attributes.SetStyle(FontStyle::Bold | FontStyle::Underline | FontStyle::StrikeOut);

    // Positions 2 and 5 are the ends of the range written, which covers 2 to 5; 6 is just past it
    // and keeps the default Tahoma 8.
    for (const int position : {2, 5}) {
        select(document, position, 1);
        EXPECT_EQ(attributes.Name(), QStringLiteral("Arial"));
        EXPECT_EQ(attributes.Size(), 14);
        EXPECT_EQ(attributes.Color(), QColor(10, 20, 30));
        EXPECT_EQ(attributes.BackColor(), QColor(Qt::yellow));
        EXPECT_EQ(attributes.Style(),
                  FontStyle::Bold | FontStyle::Underline | FontStyle::StrikeOut);
    }
    select(document, 6, 1);
    EXPECT_EQ(attributes.Name(), QStringLiteral("Tahoma"));
    EXPECT_EQ(attributes.Size(), 8);
    EXPECT_FALSE(attributes.BackColor().isValid());

    // back to automatic colour and no highlight
    select(document, 2, 4);
    // An invalid QColor sets the colour back to automatic and removes the highlight.
    attributes.SetColor(QColor());
    attributes.SetBackColor(QColor());
    select(document, 3, 1);
    EXPECT_FALSE(attributes.Color().isValid());
    EXPECT_FALSE(attributes.BackColor().isValid());
}

TEST(RichDocumentSelection, OneStyleMemberChangesAloneOnEveryCharacter) {
    RichDocument document;
    document.SetText(QStringLiteral("abcd"));
    select(document, 0, 2);
    document.SelAttributes().SetStyle(FontStyle::Italic, true);
    select(document, 0, 4);
    // Setting one style flag over a mixed range changes that flag alone. The italic on the first
    // two characters stays when bold is added to all four, and stays again when bold is taken off.
    document.SelAttributes().SetStyle(FontStyle::Bold, true);
    select(document, 1, 1);
    EXPECT_EQ(document.SelAttributes().Style(), FontStyle::Bold | FontStyle::Italic);
    select(document, 3, 1);
    EXPECT_EQ(document.SelAttributes().Style(), FontStyles(FontStyle::Bold));
    select(document, 0, 4);
    document.SelAttributes().SetStyle(FontStyle::Bold, false);
    select(document, 1, 1);
    EXPECT_EQ(document.SelAttributes().Style(), FontStyles(FontStyle::Italic));
}

TEST(RichDocumentSelection, EveryLookKeepsWhatEachCharacterHadButTheName) {
    // Twelve looks, each given to a character of each of two formats, twice over: more than
    // the document keeps at hand. Each character ends with the look given last and keeps its
    // font's name.
    RichDocument document;
    document.SetText(QString(24, u'x'));
    select(document, 0, 12);
    document.SelAttributes().SetName(QStringLiteral("Arial"));
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 24; ++i) {
            select(document, i, 1);
            // The name is left empty and SetAllButName keeps each character's own name. In the
            // second round, character 5 ends at size 6 + 5 + 1 = 12, which the check reads as 7 +
            // 5.
            document.SelAttributes().SetAllButName(
                {{}, 6.0 + i % 12 + round, QColor(i % 12, 0, round), {}, FontStyle::Bold});
        }
    }
    for (int i = 0; i < 24; ++i) {
        SCOPED_TRACE(i);
        select(document, i, 1);
        const CharAttributes look = document.SelAttributes().All();
        EXPECT_EQ(look.size, 7.0 + i % 12);
        EXPECT_EQ(look.color, QColor(i % 12, 0, 1));
        EXPECT_EQ(look.name, i < 12 ? QStringLiteral("Arial") : QStringLiteral("Tahoma"));
    }
}

TEST(RichDocumentParagraph, WritingAppliesToEveryLineTheSelectionTouches) {
    RichDocument document;
    document.SetText(QStringLiteral("one\r\ntwo\r\nthree\r\nfour"));
    select(document, 5, 6); // from "wo" into "th"
    document.Paragraph().SetAlignment(Alignment::Justify);
    // The selection 5 to 10 touches "two" (4 to 6) and "three" (8 to 12). Only those two lines
    // change; "one" and "four" stay left-aligned.
    const Alignment expected[] = {Alignment::Left, Alignment::Justify, Alignment::Justify,
                                  Alignment::Left};
    for (int line = 0; line < 4; ++line) {
        SCOPED_TRACE(line);
        // Puts the caret at each line's start by finding that line's text.
        document.SetSelStart(document.FindText(linesOf(document)[line], 0, 100));
        EXPECT_EQ(document.Paragraph().Alignment(), expected[line]);
    }
}

TEST(RichDocumentParagraph, NumberingSetsTheLeftIndent) {
    struct Case {
        int indentBefore;
        Numbering numbering;
        int indentAfter;
    };
    // Turning numbering on raises a left indent below 10 to 10 and leaves a larger one alone.
    // Turning numbering off sets the indent to 0.
    const Case cases[] = {
        {0, Numbering::Bullet, 10}, {4, Numbering::Arabic, 10},  {25, Numbering::Bullet, 25},
        {25, Numbering::None, 0},   {10, Numbering::Arabic, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.indentBefore << " " << int(c.numbering));
        RichDocument document;
        document.SetText(QStringLiteral("item"));
        document.Paragraph().SetLeftIndent(c.indentBefore);
        document.Paragraph().SetNumbering(c.numbering);
        EXPECT_EQ(document.Paragraph().Numbering(), c.numbering);
        EXPECT_EQ(document.Paragraph().LeftIndent(), c.indentAfter);
    }
}

TEST(RichDocumentParagraph, NumberingStartAndStyleAreKept) {
    RichDocument document;
    document.SetText(QStringLiteral("a\r\nb\r\nc"));
    document.SelectAll();
    document.Paragraph().SetNumbering(Numbering::Arabic);
    document.Paragraph().SetNumberingStart(4);
    document.Paragraph().SetNumberingStyle(NumberingStyle::Plain);
    // Position 4 is the line "c": "a" is 0, a break 1, "b" 2 and a break 3. The start and the
    // style set over all lines are read there.
    document.SetSelStart(4);
    EXPECT_EQ(document.Paragraph().Numbering(), Numbering::Arabic);
    EXPECT_EQ(document.Paragraph().NumberingStart(), 4);
    EXPECT_EQ(document.Paragraph().NumberingStyle(), NumberingStyle::Plain);
    document.SelectAll();
    document.Paragraph().SetNumbering(Numbering::None);
    EXPECT_EQ(document.Paragraph().Numbering(), Numbering::None);
    EXPECT_EQ(document.Paragraph().LeftIndent(), 0);
}

TEST(RichDocumentCaret, CaretPosGivesColumnAndLineOfTheSelectionsEnd) {
    struct Case {
        int start;
        int length;
        QPoint caret;
    };
    const Case cases[] = {
        {0, 0, {0, 0}}, {2, 0, {2, 0}}, {3, 0, {0, 1}}, {1, 4, {2, 1}}, {6, 0, {0, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << "+" << c.length);
        RichDocument document;
        document.SetText(QStringLiteral("ab\r\ncd\r\n"));
        select(document, c.start, c.length);
        EXPECT_EQ(document.CaretPos(), c.caret);
    }
}

// One FindText call: the text, the search string, the range start and length, the options, and the
// position expected, or -1.
struct FindCase {
    const char* text;
    const char* search;
    int start;
    int length;
    FindOptions options;
    int expected;
};

TEST(RichDocumentFind, FindsWithinTheRangeWithItsOptions) {
    // Results are positions with a break counted once, so "b\r\nc" in "ab\r\ncd" is found at 1.
    // Without MatchCase, accented capitals match small letters, so "écho" is found in "ÉCHO". An
    // empty search string, or a start outside the text, gives -1.
    const FindCase cases[] = {
        {"xAB", "ab", 0, 10, {}, 1},
        {"xab ab", "ab", 0, 10, FindOption::WholeWord, 4},
        {"xAB", "ab", 0, 10, FindOption::MatchCase, -1},
        {"xAB ab", "ab", 0, 10, FindOption::MatchCase, 4},
        {"ab", "", 0, 10, {}, -1},
        // the occurrence must lie entirely in [start, start + |length|]
        {"xxab", "ab", 0, 3, {}, -1},
        {"xxab", "ab", 0, 4, {}, 2},
        {"xxab", "ab", 0, -4, {}, 2},
        {"abxab", "ab", 1, 10, {}, 3},
        {"ab", "ab", 5, 10, {}, -1},
        {"ab", "ab", -1, 10, {}, -1},
        // a CR LF in the search text matches a line break
        {"ab\r\ncd", "b\r\nc", 0, 10, {}, 1},
        // whole words end at line ends and at non-alphanumeric characters
        {"é1ab\r\nab", "ab", 0, 20, FindOption::WholeWord, 5},
        {"(ab)", "ab", 0, 20, FindOption::WholeWord, 1},
        {"abc ab2 ab", "ab", 0, 20, FindOption::WholeWord, 8},
        {"ÉCHO écho", "écho", 0, 20, {}, 0},
        // a text holding punctuation is found by its punctuation
        {"<a <b> <B>", "<b>", 0, 20, {}, 3},
        {"a<b> <b>", "<b>", 2, 20, {}, 5},
        {"xx <b", "<b>", 0, 20, {}, -1},
        {"<ab> <ab", "<ab>", 1, 20, {}, -1},
        {"<ab>", "<ab>", 0, 3, {}, -1},
        {"x<b>y <b>", "<b>", 0, 20, FindOption::WholeWord, 6},
        {"ab/c b/C", "b/c", 0, 20, FindOption::MatchCase, 1},
    };
    for (const FindCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " / " << c.search);
        RichDocument document;
        document.SetText(QString::fromUtf8(c.text));
        EXPECT_EQ(document.FindText(QString::fromUtf8(c.search), c.start, c.length, c.options),
                  c.expected);
    }
}

// The program's replacements keep the copies of the text searches read: each must show the
// text as it has become.
TEST(RichDocumentFind, TheTextSearchedIsTheTextAfterTheProgramsReplacements) {
    struct Replacement {
        int start;
        int length;
        const char* text;
    };
    struct Case {
        const char* name;
        std::vector<Replacement> replacements;
    };
    // Each case replaces ranges of "abCD\r\nefGH\r\nij" through the selection, in a different
    // order or with breaks and separators, while the copies searched are kept.
    const Case cases[] = {
        {"from the end backwards", {{9, 2, "Xyz"}, {4, 1, ""}, {0, 2, "É"}}},
        {"the same place twice", {{4, 2, "b"}, {4, 0, "A"}}},
        {"forwards", {{0, 1, "Z"}, {6, 2, "Q"}}},
        {"with line breaks", {{8, 1, "1\r\n2"}, {2, 1, "\n"}}},
        {"with a line separator", {{3, 1, "a\u2028b"}, {0, 1, "c"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RichDocument document;
        document.SetText(QStringLiteral("abCD\r\nefGH\r\nij"));
        // Inside ProgramChanges the copies survive the replacements. The first search builds them,
        // so every later replacement must update them.
        const RichDocument::ProgramChanges changes(document);
        ASSERT_EQ(document.FindText(QStringLiteral("cd"), 0, 20), 2);
        for (const Replacement& r : c.replacements) {
            select(document, r.start, r.length);
            document.SetSelText(QString::fromUtf8(r.text));
        }
        // The kept copies must equal what the document gives when read afresh, both raw and folded
        // for search.
        EXPECT_EQ(document.RawText(), document.document().toRawText());
        EXPECT_EQ(document.FoldedText(),
                  RichDocument::foldedForSearch(document.document().toRawText()));
    }
}

TEST(RichDocumentFind, CopiesForgottenAreMadeAgainFromTheDocument) {
    RichDocument document;
    document.SetText(QStringLiteral("abCD\r\nefGH"));
    const RichDocument::ProgramChanges changes(document);
    ASSERT_EQ(document.FindText(QStringLiteral("cd"), 0, 20), 2);
    select(document, 0, 1);
    // Position 0 becomes "Z" while the copies still follow the changes.
    document.SetSelText(QStringLiteral("Z")); // a replacement the copies follow
    document.ForgetTextCopies();
    select(document, 5, 2);
    // After ForgetTextCopies, "ef" at 5 and 6 becomes "Q". The next search must rebuild the copies
    // from the document, finding "ZbCD" at 0 and "QGH" at 5.
    document.SetSelText(QStringLiteral("Q"));
    EXPECT_EQ(document.RawText(), document.document().toRawText());
    EXPECT_EQ(document.FindText(QStringLiteral("zbcd"), 0, 20), 0);
    EXPECT_EQ(document.FindText(QStringLiteral("qgh"), 0, 20), 5);
}

TEST(RichDocumentFind, SeesChangesMadeThroughTheQtDocument) {
    RichDocument document;
    document.SetText(QStringLiteral("abc"));
    ASSERT_EQ(document.FindText(QStringLiteral("z"), 0, 10), -1);
    document.document().documentLayout(); // an editor lays the document out
    QTextCursor cursor(&document.document());
    cursor.insertText(QStringLiteral("z")); // as an editor would
    EXPECT_EQ(document.FindText(QStringLiteral("z"), 0, 10), 0);
    cursor.setPosition(1);
    cursor.setPosition(2, QTextCursor::KeepAnchor);
    // The replacement keeps the length, so a copy refreshed only when the length changes would
    // still show "b" and miss "y".
    cursor.insertText(QStringLiteral("y")); // the same length, another text
    EXPECT_EQ(document.FindText(QStringLiteral("y"), 0, 10), 1);
    cursor.setPosition(0);
    cursor.setPosition(2, QTextCursor::KeepAnchor);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    // Only formats change here, and the text searched must still read "zy".
    cursor.mergeCharFormat(bold); // formats only
    EXPECT_EQ(document.FindText(QStringLiteral("zy"), 0, 10), 0);
}

TEST(RichDocumentText, TextLengthIsTheLengthOfText) {
    // TextLength counts each break as the two characters of CR LF, as Text() shows it, not as one
    // position.
    for (const char* text : {"", "a", "ab\r\ncd", "a\r\n", "\r\n\r\n"}) {
        RichDocument document;
        document.SetText(QString::fromUtf8(text));
        EXPECT_EQ(document.TextLength(), document.Text().size()) << text;
    }
}

// Each test gets its own QTemporaryDir, which removes itself and its files when the test ends.
class RichDocumentFiles : public testing::Test {
protected:
    QString path(const char* name) const { return dir_.filePath(QString::fromUtf8(name)); }

    static void writeFile(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir dir_;
};

TEST_F(RichDocumentFiles, SaveThenLoadKeepsTextAndAttributes) {
    RichDocument document;
    document.SetText(QStringLiteral("Hémoglobine ≥ 12\r\nsecond\r\n"));
    select(document, 0, 11);
    document.SelAttributes().SetStyle(FontStyle::Bold, true);
    document.SelAttributes().SetColor(QColor(200, 0, 0));
    document.Paragraph().SetAlignment(Alignment::Center);
    // Saves the first eleven characters bold, dark red and centred, plus the rest of the text.
    document.Lines().SaveToFile(path("doc.rtf"));

    RichDocument loaded;
    loaded.SetText(QStringLiteral("old content"));
    // Loading replaces the old content entirely and puts the caret at 0.
    loaded.Lines().LoadFromFile(path("doc.rtf"));
    EXPECT_EQ(loaded.Text(), document.Text());
    select(loaded, 0, 1);
    EXPECT_EQ(loaded.SelAttributes().All(), document.SelAttributes().All());
    EXPECT_EQ(loaded.Paragraph().Alignment(), Alignment::Center);
    EXPECT_EQ(loaded.SelStart(), 0);
}

TEST_F(RichDocumentFiles, LoadingANonRtfFileGivesItsPlainText) {
    // The escape \x61 stands apart from \xe9 because a hex digit following it would otherwise join
    // the escape. The byte \xe9 must come back as é.
    writeFile(path("plain.txt"), "Cr\xe9\x61tinine\r\nligne 2");
    RichDocument document;
    document.Lines().LoadFromFile(path("plain.txt"));
    EXPECT_EQ(linesOf(document), (QStringList{QStringLiteral("Créatinine"), "ligne 2"}));
}

TEST_F(RichDocumentFiles, LoadingDropsControlCharacters) {
    using namespace Qt::StringLiterals;
    const std::pair<const char*, QByteArray> files[] = {
        {"plain text", "Fer\0 s\xE9rique\x1B\tnormal"_ba},
        {"rtf", "{\\rtf1\\ansi Fer\\'00 s\\'e9rique\\u27 ?\\tab normal}"},
    };
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        writeFile(path("result"), bytes);
        RichDocument document;
        document.Lines().LoadFromFile(path("result"));
        EXPECT_EQ(document.Text(), QStringLiteral("Fer sérique\tnormal"));
    }
}

TEST_F(RichDocumentFiles, UnreadableFileFailsAndKeepsTheContent) {
    RichDocument document;
    document.SetText(QStringLiteral("kept"));
    // A missing file and a folder both fail with the same "cannot be opened" message, with the
    // path in native separators. The content stays as it was.
    for (const QString& bad : {path("missing.rtf"), dir_.path()}) {
        SCOPED_TRACE(bad.toStdString());
        expectUserError([&] { document.Lines().LoadFromFile(bad); },
                        QStringLiteral("Erreur au chargement du flux : \"%1\" : le fichier ne "
                                       "peut pas être ouvert.")
                            .arg(QDir::toNativeSeparators(bad)));
        EXPECT_EQ(document.Text(), QStringLiteral("kept"));
    }
}

TEST(RichDocument, RtfThatCannotBeReadReplacesNothingAndSaysWhyInFrench) {
    RichDocument document;
    document.SetText(QStringLiteral("kept"));
    const std::pair<const char*, QByteArray> cases[] = {
        {"ce n'est pas du RTF", "plain text"},
        {"groupes imbriqués trop profondément", "{\\rtf1 " + QByteArray(100000, '{')},
    };
    for (const auto& [reason, rtf] : cases) {
        SCOPED_TRACE(reason);
        // The reason given is the French text of the case, and the document text is left
        // unchanged.
        EXPECT_THROW(document.ReplaceSelectionWithRtf(rtf, false), UnreadableRtf);
        expectUserError([&] { document.ReplaceSelectionWithRtf(rtf, false); },
                        QString::fromUtf8(reason));
        EXPECT_EQ(document.Text(), QStringLiteral("kept"));
    }
}

TEST_F(RichDocumentFiles, RtfNestedTooDeepFailsAndKeepsTheContent) {
    // Nesting that is too deep fails. From a file the message names the path; from LoadFromData it
    // has no path. Either way the content is kept.
    writeFile(path("deep.rtf"), "{\\rtf1 " + QByteArray(100000, '{') + "x");
    RichDocument document;
    document.SetText(QStringLiteral("kept"));
    expectUserError([&] { document.Lines().LoadFromFile(path("deep.rtf")); },
                    QStringLiteral("Erreur au chargement du flux : \"%1\" : groupes imbriqués "
                                   "trop profondément.")
                        .arg(QDir::toNativeSeparators(path("deep.rtf"))));
    EXPECT_EQ(document.Text(), QStringLiteral("kept"));
    expectUserError([&] { document.Lines().LoadFromData("{\\rtf1 " + QByteArray(100000, '{')); },
                    QStringLiteral("Erreur au chargement du flux : groupes imbriqués trop "
                                   "profondément."));
    EXPECT_EQ(document.Text(), QStringLiteral("kept"));
}

TEST_F(RichDocumentFiles, UnwritableTargetFailsWithTheSaveMessage) {
    RichDocument document;
    document.SetText(QStringLiteral("new"));
    // A missing folder and a folder given as the target each fail with their own French reason
    // after the path.
    const std::pair<QString, QString> cases[] = {
        {path("no/such/folder/doc.rtf"), QStringLiteral("dossier introuvable")},
        {dir_.path(), QStringLiteral("c'est un dossier")},
    };
    for (const auto& [bad, reason] : cases) {
        SCOPED_TRACE(bad.toStdString());
        expectUserError([&] { document.Lines().SaveToFile(bad); },
                        QStringLiteral("Erreur à l'enregistrement du flux dans \"%1\" : %2")
                            .arg(QDir::toNativeSeparators(bad), reason));
    }
}

TEST_F(RichDocumentFiles, SaveToStreamWritesRtfOrFails) {
    RichDocument document;
    document.SetText(QStringLiteral("stream"));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    document.Lines().SaveToStream(buffer);
    EXPECT_TRUE(bytes.startsWith("{\\rtf1"));
    EXPECT_TRUE(bytes.contains("stream"));

    // A buffer that was never opened fails with the bare save message, with no path or reason.
    QBuffer closed;
    expectUserError([&] { document.Lines().SaveToStream(closed); },
                    QStringLiteral("Erreur à l'enregistrement du flux"));
}

} // namespace
} // namespace tavelorn
