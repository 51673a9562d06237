/*
 * Tests the commands that change a workspace's header and body rich documents: which editor each
 * one targets, what it does to styles, numbering, alignment, fields and base fonts, and that one
 * undo takes it back. Each case builds a fresh Editors fixture, sets the fake view's focus and
 * feeds editorEntered as the case needs, runs one command, then compares paragraphs, plain text or
 * RTF against a snapshot taken before. The cases check two targeting rules: style, bullet,
 * numbering and alignment commands reach the header only while it holds the focus, and colour,
 * highlight, size and name commands follow the last of header or body passed to editorEntered.
 * Field insertion always goes to the header, and a chosen base font goes to both editors.
 */
#include "app/workspace.h"
#include "documentsnapshot.h"
#include "fakes/fakedialogs.h"
#include "fakes/fakeview.h"
#include "ui/editingcommands.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace tavelorn {
namespace {

/// A view in which exactly one document (or none) holds the focus.
class FocusView : public FakeView {
public:
    // Compares addresses, so only the very object stored in focused counts; with focused null, no
    // document holds the focus.
    bool hasFocus(const RichDocument& document) const override { return &document == focused; }
    // Tests set this to the header, the body, the preview document RTF, or null.
    const RichDocument* focused = nullptr;
};

/// A workspace whose two editors hold some text, all of it selected, and the commands on it.
struct Editors {
    // Every command that works on the selection therefore reaches the whole text of the editor it
    // targets, while the editor it should leave alone keeps paragraphs equal to its snapshot.
    Editors() {
        for (RichDocument* editor : {&ws.RTF_HEAD, &ws.RTF_BODY}) {
            editor->SetText(QStringLiteral("abc"));
            editor->SelectAll();
        }
    }
    Workspace ws;
    FocusView view;
    FakeDialogs dialogs;
    // Declared after ws, view and dialogs, so those are already built when the commands take their
    // references.
    EditingCommands commands{ws, view, dialogs};
};

/// The styles of every character of the document's first line.
std::vector<FontStyles> stylesPerCharacter(RichDocument& document) {
    // The selection is saved because the loop below replaces it with one-character selections, one
    // per character.
    const int saveStart = document.SelStart();
    const int saveLength = document.SelLength();
    std::vector<FontStyles> styles;
    // For "abcd" this makes four selections of length 1, at 0, 1, 2 and 3, each read through
    // SelAttributes.
    for (int i = 0; i < document.Lines()[0].size(); ++i) {
        select(document, i, 1);
        styles.push_back(document.SelAttributes().Style());
    }
    // Put back so that a caller's later checks see the selection it had before.
    select(document, saveStart, saveLength);
    return styles;
}

// Preview stands for the third document RTF, which is neither editor; Nowhere stands for no
// document at all.
enum class Place { Header, Body, Preview, Nowhere };

// Returns null only for Nowhere, which as a focus means no document holds it; callers that
// dereference the result pass only the three other places.
const RichDocument* documentAt(Workspace& ws, Place place) {
    switch (place) {
    case Place::Header:
        return &ws.RTF_HEAD;
    case Place::Body:
        return &ws.RTF_BODY;
    case Place::Preview:
        return &ws.RTF;
    case Place::Nowhere:
        break;
    }
    return nullptr;
}

// Six commands crossed with four focus places make 24 cases; only focus on the header sends a
// command there, while body, preview and no focus all send it to the body.
TEST(EditingCommandsTest, FocusRuleCommandsActOnTheHeaderOnlyWhileItHoldsTheFocus) {
    struct Command {
        const char* name;
        std::function<void(EditingCommands&)> run;
        std::function<bool(RichDocument&)> applied;
    };
    const Command commands[] = {
        {"bold", [](EditingCommands& c) { c.setStyle(FontStyle::Bold, true); },
         [](RichDocument& d) { return d.SelAttributes().Style().testFlag(FontStyle::Bold); }},
        {"strike-out", [](EditingCommands& c) { c.setStyle(FontStyle::StrikeOut, true); },
         [](RichDocument& d) { return d.SelAttributes().Style().testFlag(FontStyle::StrikeOut); }},
        {"bullets", [](EditingCommands& c) { c.toggleBullets(); },
         [](RichDocument& d) { return d.Paragraph().Numbering() == Numbering::Bullet; }},
        {"numbering", [](EditingCommands& c) { c.number(); },
         [](RichDocument& d) { return d.Paragraph().Numbering() == Numbering::Arabic; }},
        {"centre", [](EditingCommands& c) { c.align(Alignment::Center); },
         [](RichDocument& d) { return d.Paragraph().Alignment() == Alignment::Center; }},
        {"justify", [](EditingCommands& c) { c.align(Alignment::Justify); },
         [](RichDocument& d) { return d.Paragraph().Alignment() == Alignment::Justify; }},
    };
    for (const Command& command : commands) {
        for (const Place focus : {Place::Header, Place::Body, Place::Preview, Place::Nowhere}) {
            SCOPED_TRACE(testing::Message()
                         << command.name << ", focus " << static_cast<int>(focus));
            Editors s;
            s.view.focused = documentAt(s.ws, focus);
            // The expected target follows from the focus alone; the other editor must keep exactly
            // its paragraphs.
            RichDocument& target = focus == Place::Header ? s.ws.RTF_HEAD : s.ws.RTF_BODY;
            RichDocument& other = focus == Place::Header ? s.ws.RTF_BODY : s.ws.RTF_HEAD;
            // Snapshot taken before the command, so any change to the wrong editor shows up as a
            // paragraph difference.
            const auto otherBefore = paragraphsOf(other.document());

            command.run(s.commands);

            EXPECT_TRUE(command.applied(target));
            EXPECT_EQ(paragraphsOf(other.document()), otherBefore);
        }
    }
}

// Each case lists editorEntered calls in order; entering the preview leaves the last editor
// unchanged, so {Header, Preview} still targets the header and {Header, Body, Preview} the body,
// while no calls at all default to the body.
TEST(EditingCommandsTest, LastEnteredCommandsFollowTheEditorThatLastReceivedTheFocus) {
    struct Command {
        const char* name;
        std::function<void(EditingCommands&)> run;
        std::function<bool(RichDocument&)> applied;
    };
    const Command commands[] = {
        {"colour", [](EditingCommands& c) { c.setColor(Qt::red); },
         [](RichDocument& d) { return d.SelAttributes().Color() == QColor(Qt::red); }},
        {"highlight", [](EditingCommands& c) { c.setBackColor(Qt::yellow); },
         [](RichDocument& d) { return d.SelAttributes().BackColor() == QColor(Qt::yellow); }},
        {"size", [](EditingCommands& c) { c.setFontSize(16); },
         [](RichDocument& d) { return d.SelAttributes().Size() == 16; }},
        {"name", [](EditingCommands& c) { c.setFontName(QStringLiteral("Courier New")); },
         [](RichDocument& d) { return d.SelAttributes().Name() == QLatin1String("Courier New"); }},
    };
    struct Case {
        std::vector<Place> entered;
        bool header;
    };
    const Case cases[] = {
        {{}, false},
        {{Place::Header}, true},
        {{Place::Header, Place::Preview}, true},
        {{Place::Header, Place::Body}, false},
        {{Place::Header, Place::Body, Place::Preview}, false},
        {{Place::Body, Place::Header}, true},
    };
    for (const Command& command : commands) {
        for (size_t i = 0; i < std::size(cases); ++i) {
            SCOPED_TRACE(testing::Message() << command.name << ", case " << i);
            Editors s;
            for (const Place place : cases[i].entered)
                s.commands.editorEntered(*documentAt(s.ws, place));
            // The focus rule must play no part.
            s.view.focused = cases[i].header ? &s.ws.RTF_BODY : &s.ws.RTF_HEAD;
            // With the focus placed on the editor that should not change, a command that used the
            // focus rule would change the wrong one and fail the check below.
            RichDocument& target = cases[i].header ? s.ws.RTF_HEAD : s.ws.RTF_BODY;
            RichDocument& other = cases[i].header ? s.ws.RTF_BODY : s.ws.RTF_HEAD;
            const auto otherBefore = paragraphsOf(other.document());

            command.run(s.commands);

            EXPECT_TRUE(command.applied(target));
            EXPECT_EQ(paragraphsOf(other.document()), otherBefore);
        }
    }
}

// After the body is entered, entering the preview document does not bring the header back, so 12
// lands in the body while the header keeps its earlier 16.
TEST(EditingCommandsTest, FontSizeGoesToTheHeaderThenToTheBodyAfterTheBodyWasEntered) {
    Editors s;
    s.commands.editorEntered(s.ws.RTF_HEAD);
    s.commands.setFontSize(16);
    EXPECT_EQ(s.ws.RTF_HEAD.SelAttributes().Size(), 16);

    s.commands.editorEntered(s.ws.RTF_BODY);
    s.commands.editorEntered(s.ws.RTF); // another control: the title box, the preview
    s.commands.setFontSize(12);
    EXPECT_EQ(s.ws.RTF_BODY.SelAttributes().Size(), 12);
    EXPECT_EQ(s.ws.RTF_HEAD.SelAttributes().Size(), 16);
}

// Changing one style flag adds or removes just that flag on each character; for example, Bold on
// gives "ab" Italic|Bold and leaves "cd" Bold|Underline, and Bold off leaves "cd" with Underline
// only.
TEST(EditingCommandsTest, StyleChangeKeepsEachCharactersOtherStyles) {
    // "ab" italic, "cd" bold and underlined, all four selected.
    const FontStyles italic = FontStyle::Italic;
    const FontStyles boldUnderline = FontStyle::Bold | FontStyle::Underline;
    struct Case {
        FontStyle style;
        bool on;
        FontStyles first;
        FontStyles second;
    };
    // Each case gives the command and the expected styles of "ab" then of "cd".
    const Case cases[] = {
        {FontStyle::StrikeOut, true, italic | FontStyle::StrikeOut,
         boldUnderline | FontStyle::StrikeOut},
        {FontStyle::Bold, true, italic | FontStyle::Bold, boldUnderline},
        {FontStyle::Bold, false, italic, FontStyle::Underline},
        {FontStyle::Italic, false, {}, boldUnderline},
        {FontStyle::Underline, true, italic | FontStyle::Underline, boldUnderline},
        {FontStyle::StrikeOut, false, italic, boldUnderline},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << static_cast<int>(c.style) << " on " << c.on);
        Editors s;
        RichDocument& body = s.ws.RTF_BODY;
        body.SetText(QStringLiteral("abcd"));
        select(body, 0, 2);
        // SetStyle replaces the characters' whole style set, so the two runs start with distinct,
        // known flags.
        body.SelAttributes().SetStyle(italic);
        select(body, 2, 2);
        body.SelAttributes().SetStyle(boldUnderline);
        // No focus and no entered editor are set, so the focus rule sends the command to the body.
        body.SelectAll();

        s.commands.setStyle(c.style, c.on);

        EXPECT_EQ(stylesPerCharacter(body),
                  (std::vector<FontStyles>{c.first, c.first, c.second, c.second}));
    }
}

// The first selected line decides: if it has bullets, bullets are removed from every selected
// line; otherwise every selected line gets bullets, numbering included. The unselected third line
// stays plain.
TEST(EditingCommandsTest, BulletsRemoveBulletsAndReplaceNumbering) {
    struct Case {
        const char* name;
        std::vector<Numbering> before; // of the two lines, both selected
        Numbering after;
    };
    // "first line decides" goes from bullet and none to none on both; "first plain" goes from none
    // and bullet to bullet on both.
    const Case cases[] = {
        {"plain", {Numbering::None, Numbering::None}, Numbering::Bullet},
        {"bulleted", {Numbering::Bullet, Numbering::Bullet}, Numbering::None},
        {"numbered", {Numbering::Arabic, Numbering::Arabic}, Numbering::Bullet},
        {"first line decides", {Numbering::Bullet, Numbering::None}, Numbering::None},
        {"first plain", {Numbering::None, Numbering::Bullet}, Numbering::Bullet},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Editors s;
        RichDocument& body = s.ws.RTF_BODY;
        body.SetText(QStringLiteral("one\r\ntwo\r\nthree"));
        // The caret is moved to each line's start so Paragraph() reaches that line's paragraph.
        for (int line = 0; line < 2; ++line) {
            body.SetSelStart(body.Lines().Start(line));
            body.Paragraph().SetNumbering(c.before[line]);
        }
        // The selection runs one character into the second line, so two paragraphs are touched and
        // "three" is not.
        select(body, 0, body.Lines().Start(1) + 1);

        s.commands.toggleBullets();

        const auto paragraphs = paragraphsOf(body.document());
        ASSERT_EQ(paragraphs.size(), 3u);
        EXPECT_EQ(paragraphs[0].attributes.numbering, c.after);
        EXPECT_EQ(paragraphs[1].attributes.numbering, c.after);
        EXPECT_EQ(paragraphs[2].attributes.numbering, Numbering::None);
    }
}

// number() always ends with Arabic numbers in plain style from 1, replacing bullets or other
// settings, and a second call keeps numbering instead of turning it off.
TEST(EditingCommandsTest, NumberingGivesPlainArabicNumbersFromOneAndDoesNotToggle) {
    struct Case {
        const char* name;
        std::function<void(RichDocument&)> prepare;
        int times;
    };
    // The last case starts from Arabic, period style and start 5, and after two calls all three
    // are back to the defaults checked below.
    const Case cases[] = {
        {"plain", [](RichDocument&) {}, 1},
        {"plain, twice", [](RichDocument&) {}, 2},
        {"bulleted", [](RichDocument& d) { d.Paragraph().SetNumbering(Numbering::Bullet); }, 1},
        {"numbered from 5 with periods",
         [](RichDocument& d) {
             d.Paragraph().SetNumbering(Numbering::Arabic);
             d.Paragraph().SetNumberingStyle(NumberingStyle::Period);
             d.Paragraph().SetNumberingStart(5);
         },
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Editors s;
        RichDocument& body = s.ws.RTF_BODY;
        c.prepare(body);
        for (int i = 0; i < c.times; ++i)
            s.commands.number();
        EXPECT_EQ(body.Paragraph().Numbering(), Numbering::Arabic);
        EXPECT_EQ(body.Paragraph().NumberingStyle(), NumberingStyle::Plain);
        EXPECT_EQ(body.Paragraph().NumberingStart(), 1);
    }
}

TEST(EditingCommandsTest, AlignmentGoesToTheSelectedLinesOnly) {
    for (const Alignment alignment :
         {Alignment::Left, Alignment::Center, Alignment::Right, Alignment::Justify}) {
        SCOPED_TRACE(static_cast<int>(alignment));
        Editors s;
        RichDocument& body = s.ws.RTF_BODY;
        body.SetText(QStringLiteral("one\r\ntwo\r\nthree\r\nfour"));
        select(body, 0, body.Lines().Start(3));
        body.Paragraph().SetAlignment(Alignment::Right);
        select(body, body.Lines().Start(1) + 1, 4); // "wo" and the start of "three"

        s.commands.align(alignment);

        const auto paragraphs = paragraphsOf(body.document());
        ASSERT_EQ(paragraphs.size(), 4u);
        EXPECT_EQ(paragraphs[0].attributes.alignment, Alignment::Right);
        EXPECT_EQ(paragraphs[1].attributes.alignment, alignment);
        EXPECT_EQ(paragraphs[2].attributes.alignment, alignment);
        EXPECT_EQ(paragraphs[3].attributes.alignment, Alignment::Left);
    }
}

// The field replaces the header's selection, or is inserted at the caret when the length is 0, as
// the caption inside angle brackets with every ampersand dropped.
TEST(EditingCommandsTest, InsertFieldReplacesTheHeadersSelection) {
    struct Case {
        QString header;
        int start;
        int length;
        QString caption;
        QString expected;
    };
    // In "ab\r\ncd", selecting 3 characters from 1 removes "b", the line break and "c", giving
    // "a<VILLE>d", so the break counts as one position here.
    const Case cases[] = {
        {"Le DATE ici", 3, 4, "DATE", "Le <DATE> ici"},  {"Dr X", 0, 0, "&NOM", "<NOM>Dr X"},
        {"Dr X", 4, 0, "SUIVI_&PAR", "Dr X<SUIVI_PAR>"}, {"", 0, 0, "&&TEL&1&", "<TEL1>"},
        {"ab\r\ncd", 1, 3, "VILLE", "a<VILLE>d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        Editors s;
        s.ws.RTF_HEAD.SetText(c.header);
        select(s.ws.RTF_HEAD, c.start, c.length);
        // Whatever the focus and the last editor entered, the field goes to the header.
        s.view.focused = &s.ws.RTF_BODY;
        s.commands.editorEntered(s.ws.RTF_BODY);
        // Recorded to show the body keeps its text even though it holds the focus and was entered
        // last.
        const QString body = s.ws.RTF_BODY.Text();

        s.commands.insertField(c.caption);

        EXPECT_EQ(s.ws.RTF_HEAD.Text(), c.expected);
        EXPECT_EQ(s.ws.RTF_BODY.Text(), body);
    }
}

// Each "NAME=value" field adds a line "<NAME>" to the end of the header; a break is added first
// only when the header does not already end with one, and an existing empty last line is kept.
TEST(EditingCommandsTest, InsertAllFieldsAppendsOneLinePerField) {
    const QStringList fields{"CIVILITE=M.", "NOM=Dupont", "PRENOM=Jean"};
    const QStringList markers{"<CIVILITE>", "<NOM>", "<PRENOM>"};
    struct Case {
        const char* name;
        QString header;
        QStringList fields;
        QStringList lines;
    };
    // Repeated names give repeated lines, and an empty field list leaves the header's lines as
    // they were.
    const Case cases[] = {
        {"empty header", "", fields, markers},
        {"header without a final break", "Dr X\r\nParis", fields,
         QStringList{"Dr X", "Paris"} + markers},
        {"header with a final break", "Dr X\r\n", fields, QStringList{"Dr X"} + markers},
        {"header ending with an empty line", "Dr X\r\n\r\n", fields,
         QStringList{"Dr X", ""} + markers},
        {"names repeat", "Dr X", {"NOM=A", "NOM=B"}, {"Dr X", "<NOM>", "<NOM>"}},
        {"no fields", "Dr X\r\n", {}, {"Dr X"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Editors s;
        s.ws.RTF_HEAD.SetText(c.header);
        s.ws.fields.assign(c.fields);
        s.view.focused = &s.ws.RTF_BODY;
        const QString body = s.ws.RTF_BODY.Text();

        s.commands.insertAllFields();

        // Joined, so that a failure shows the lines as text.
        EXPECT_EQ(s.ws.RTF_HEAD.Lines().All().join(u'\n').toStdString(),
                  c.lines.join(u'\n').toStdString());
        EXPECT_EQ(s.ws.RTF_BODY.Text(), body);
    }
}

// The header holds the focus and was entered last, so every command, whichever rule it follows,
// acts on the header.
TEST(EditingCommandsTest, OneUndoTakesACommandBackWhole) {
    struct Command {
        const char* name;
        std::function<void(EditingCommands&)> run;
    };
    const Command commands[] = {
        {"bold", [](EditingCommands& c) { c.setStyle(FontStyle::Bold, true); }},
        {"bullets", [](EditingCommands& c) { c.toggleBullets(); }},
        {"numbering", [](EditingCommands& c) { c.number(); }},
        {"centre", [](EditingCommands& c) { c.align(Alignment::Center); }},
        {"colour", [](EditingCommands& c) { c.setColor(Qt::red); }},
        {"size", [](EditingCommands& c) { c.setFontSize(16); }},
        {"one field", [](EditingCommands& c) { c.insertField("NOM"); }},
        {"all fields", [](EditingCommands& c) { c.insertAllFields(); }},
    };
    for (const Command& command : commands) {
        SCOPED_TRACE(command.name);
        Editors s;
        s.ws.fields.assign({"CIVILITE=M.", "NOM=Dupont", "PRENOM=Jean"});
        s.view.focused = &s.ws.RTF_HEAD;
        s.commands.editorEntered(s.ws.RTF_HEAD);
        QTextDocument& header = s.ws.RTF_HEAD.document();
        // Cleared so that every undo step afterwards comes from the command alone.
        header.clearUndoRedoStacks();
        const std::vector<Paragraph> before = paragraphsOf(header);

        command.run(s.commands);
        // Guards the check below: a command that changed nothing would let the undo comparison
        // pass trivially.
        ASSERT_NE(paragraphsOf(header), before);
        header.undo();

        EXPECT_EQ(paragraphsOf(header), before);
        // With nothing left to undo, the command must have made exactly one undo step.
        EXPECT_FALSE(header.isUndoAvailable());
    }
}

TEST(EditingCommandsTest, EmptyFieldListLeavesTheHeaderAsItWas) {
    Editors s;
    s.ws.RTF_HEAD.SetText(QStringLiteral("Dr X\r\nParis"));
    // RTF bytes are compared rather than text, so even a format-only change or an added empty line
    // would fail.
    const QByteArray before = s.ws.RTF_HEAD.Rtf();
    s.commands.insertAllFields();
    EXPECT_EQ(s.ws.RTF_HEAD.Rtf(), before);
}

// The dialog is shown once; its answer, with the highlight cleared, becomes the font of both
// editors, and both sliders take the size limited to the slider's range and rounded: 24 gives
// maximum, 6 minimum, 10.5 gives 11.
TEST(EditingCommandsTest, ChosenBaseFontGoesToBothEditorsWhereverTheFocusIs) {
    const CharAttributes chosen{QStringLiteral("Courier New"), 14, QColor(Qt::blue),
                                QColor(Qt::yellow), FontStyle::Bold | FontStyle::Italic};
    struct Case {
        Place focus;
        Place entered;
        double size;
        int slider;
    };
    // Each case gives the focus, the editor entered, the size the dialog answers and the slider
    // value expected.
    const Case cases[] = {
        {Place::Header, Place::Header, 14, 14},
        {Place::Body, Place::Body, 14, 14},
        {Place::Nowhere, Place::Header, 24, FontSizeSlider::maximum},
        {Place::Header, Place::Header, 6, FontSizeSlider::minimum},
        {Place::Body, Place::Body, 10.5, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "focus " << static_cast<int>(c.focus) << ", size " << c.size);
        Editors s;
        s.ws.RTF_BODY.SetFont({QStringLiteral("Arial"), 9, QColor(Qt::red), {}, {}});
        s.ws.RTF_HEAD.SetFont({QStringLiteral("Tahoma"), 12, {}, {}, FontStyle::Underline});
        s.view.focused = documentAt(s.ws, c.focus);
        if (const RichDocument* entered = documentAt(s.ws, c.entered))
            s.commands.editorEntered(*entered);
        CharAttributes answer = chosen;
        answer.size = c.size;
        // The fake dialog answers with queued fonts in order, and records in fontsShown the font
        // each dialog opened on.
        s.dialogs.fonts.push_back(answer);

        s.commands.chooseBaseFont();

        EXPECT_EQ(s.dialogs.fontsShown.size(), 1u);
        CharAttributes expected = answer;
        expected.backColor = QColor(); // a base font has no highlight
        EXPECT_EQ(s.ws.RTF_BODY.Font(), expected);
        EXPECT_EQ(s.ws.RTF_HEAD.Font(), expected);
        // Both sliders move together, since the base font goes to both editors.
        EXPECT_EQ(s.ws.bodyFontSize.value, c.slider);
        EXPECT_EQ(s.ws.headFontSize.value, c.slider);
    }
}

// The header holds the focus and was entered last, yet the dialog starts from the body's font.
TEST(EditingCommandsTest, FontDialogOpensOnTheBodysBaseFont) {
    Editors s;
    const CharAttributes body{QStringLiteral("Arial"), 9, QColor(Qt::red), {}, FontStyle::Bold};
    s.ws.RTF_BODY.SetFont(body);
    s.ws.RTF_HEAD.SetFont({QStringLiteral("Tahoma"), 12, {}, {}, {}});
    s.view.focused = &s.ws.RTF_HEAD;
    s.commands.editorEntered(s.ws.RTF_HEAD);
    s.commands.chooseBaseFont();
    ASSERT_EQ(s.dialogs.fontsShown.size(), 1u);
    EXPECT_EQ(s.dialogs.fontsShown[0], body);
}

// A null answer stands for a cancelled dialog: fonts, sliders and both documents' RTF must all
// stay as they were.
TEST(EditingCommandsTest, CancelledFontDialogChangesNothing) {
    Editors s;
    const CharAttributes body{QStringLiteral("Arial"), 9, QColor(Qt::red), {}, FontStyle::Bold};
    const CharAttributes head{QStringLiteral("Tahoma"), 12, {}, {}, {}};
    s.ws.RTF_BODY.SetFont(body);
    s.ws.RTF_HEAD.SetFont(head);
    s.ws.headFontSize.value = 12;
    s.ws.bodyFontSize.value = 9;
    const QByteArray bodyRtf = s.ws.RTF_BODY.Rtf();
    const QByteArray headRtf = s.ws.RTF_HEAD.Rtf();
    s.dialogs.fonts.push_back(std::nullopt);

    s.commands.chooseBaseFont();

    EXPECT_EQ(s.dialogs.fontsShown.size(), 1u);
    EXPECT_EQ(s.ws.RTF_BODY.Font(), body);
    EXPECT_EQ(s.ws.RTF_HEAD.Font(), head);
    EXPECT_EQ(s.ws.headFontSize.value, 12);
    EXPECT_EQ(s.ws.bodyFontSize.value, 9);
    EXPECT_EQ(s.ws.RTF_BODY.Rtf(), bodyRtf);
    EXPECT_EQ(s.ws.RTF_HEAD.Rtf(), headRtf);
}

// Each base size setter changes only the size in its own editor's font and its own slider, keeping
// name, colour and style.
TEST(EditingCommandsTest, BaseSizeChangesOnlyTheSizeOfItsEditorsFont) {
    struct Case {
        bool header;
        int points;
    };
    const Case cases[] = {{true, 8}, {true, 18}, {false, 11}, {false, 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.header ? "header " : "body ") << c.points);
        Editors s;
        const CharAttributes head{
            QStringLiteral("Tahoma"), 10, QColor(Qt::blue), {}, FontStyle::Italic};
        const CharAttributes body{
            QStringLiteral("Arial"), 12, QColor(Qt::red), {}, FontStyle::Bold};
        s.ws.RTF_HEAD.SetFont(head);
        s.ws.RTF_BODY.SetFont(body);
        s.ws.headFontSize.value = 10;
        s.ws.bodyFontSize.value = 12;
        // The focus is on the editor that should not change, so the outcome cannot come from the
        // focus rule.
        s.view.focused = c.header ? &s.ws.RTF_BODY : &s.ws.RTF_HEAD;

        if (c.header)
            s.commands.setHeadBaseSize(c.points);
        else
            s.commands.setBodyBaseSize(c.points);

        CharAttributes changed = c.header ? head : body;
        changed.size = c.points;
        EXPECT_EQ(s.ws.RTF_HEAD.Font(), c.header ? changed : head);
        EXPECT_EQ(s.ws.RTF_BODY.Font(), c.header ? body : changed);
        EXPECT_EQ(s.ws.headFontSize.value, c.header ? c.points : 10);
        EXPECT_EQ(s.ws.bodyFontSize.value, c.header ? 12 : c.points);
    }
}

// bodySelectionLook reads from the body even while the header holds the focus, and leaves the
// body's selection and both documents as they were.
TEST(EditingCommandsTest, SelectionLookIsReadFromTheBodyAndChangesNothing) {
    Editors s;
    RichDocument& body = s.ws.RTF_BODY;
    body.SetText(QStringLiteral("ab\r\ncd"));
    select(body, 0, 1);
    // Size 10.6 is reported as 11 below, so the look gives a whole size.
    body.SelAttributes().SetAll({QStringLiteral("Arial"), 10.6, QColor(Qt::red), QColor(Qt::yellow),
                                 FontStyle::Bold | FontStyle::StrikeOut});
    select(body, 1, 1);
    body.SelAttributes().SetAll(
        {QStringLiteral("Courier New"), 14, QColor(Qt::blue), {}, FontStyle::Underline});
    body.SetSelStart(body.Lines().Start(1));
    body.Paragraph().SetAlignment(Alignment::Center);
    body.Paragraph().SetNumbering(Numbering::Bullet);
    // The header, which holds the focus, looks like none of the body's characters.
    s.ws.RTF_HEAD.SelectAll();
    s.ws.RTF_HEAD.SelAttributes().SetAll(
        {QStringLiteral("Tahoma"), 20, QColor(Qt::green), {}, FontStyle::Italic});
    s.view.focused = &s.ws.RTF_HEAD;
    s.commands.editorEntered(s.ws.RTF_HEAD);

    // The expected look lists, in order, style, alignment, whether bulleted, size, font name,
    // colour and highlight.
    struct Case {
        int start;
        int length;
        SelectionLook look;
    };
    // Selecting 5 from 0 spans characters with differing looks and two paragraphs, yet reports the
    // first character and Left; characters never given attributes report Tahoma at 8 with no
    // colours.
    const Case cases[] = {
        {0,
         1,
         {FontStyle::Bold | FontStyle::StrikeOut, Alignment::Left, false, 11,
          QStringLiteral("Arial"), QColor(Qt::red), QColor(Qt::yellow)}},
        {1,
         1,
         {FontStyle::Underline, Alignment::Left, false, 14, QStringLiteral("Courier New"),
          QColor(Qt::blue), QColor()}},
        {0,
         5,
         {FontStyle::Bold | FontStyle::StrikeOut, Alignment::Left, false, 11,
          QStringLiteral("Arial"), QColor(Qt::red), QColor(Qt::yellow)}},
        {3, 1, {{}, Alignment::Center, true, 8, QStringLiteral("Tahoma"), QColor(), QColor()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << "+" << c.length);
        select(body, c.start, c.length);
        const auto bodyBefore = paragraphsOf(body.document());
        const auto headBefore = paragraphsOf(s.ws.RTF_HEAD.document());

        // Selection and paragraphs are checked after the call, so reading the look must not leave
        // the selection moved or any attribute changed.
        EXPECT_EQ(s.commands.bodySelectionLook(), c.look);

        EXPECT_EQ(paragraphsOf(body.document()), bodyBefore);
        EXPECT_EQ(paragraphsOf(s.ws.RTF_HEAD.document()), headBefore);
        EXPECT_EQ(body.SelStart(), c.start);
        EXPECT_EQ(body.SelLength(), c.length);
    }
}

} // namespace
} // namespace tavelorn
