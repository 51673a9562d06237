/*
 * Runs the same cut, copy, paste, delete, undo and select-all checks through textCommandAvailable
 * and runTextCommand on a QTextEdit, a QPlainTextEdit and a QLineEdit. Each kind is wrapped in a
 * Control whose functions build the widget holding "abc", read its text, select a range and make
 * it read-only, so each parameterized test drives every kind through the same calls. A separate
 * test checks that a null widget and a plain QWidget report no command available. The tests share
 * the application clipboard, and the first test relies on its own Cut having filled it before
 * Paste runs.
 */
#include "ui/textcontrolcommands.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace tavelorn {
namespace {

/// A text control of one kind, driven the same way for every kind.
struct Control {
    // Name of the widget class, also used by the instantiation below as the suffix of each test
    // case's name.
    const char* kind;
    // Builds a fresh widget holding "abc", which each test owns through the returned unique_ptr.
    std::function<std::unique_ptr<QWidget>()> make;
    std::function<QString(const QWidget&)> text;
    // Selects from start to end as character positions, end excluded: (1, 2) selects the "b" of
    // "abc".
    std::function<void(QWidget&, int, int)> select;
    std::function<void(QWidget&)> setReadOnly;
};

// QTextEdit and QPlainTextEdit share toPlainText, textCursor and setReadOnly, so one template
// covers both; each cast assumes the widget came from this Control's own make.
template <typename Edit> Control documentControl(const char* kind) {
    return {kind, [] { return std::make_unique<Edit>(QStringLiteral("abc")); },
            [](const QWidget& widget) { return static_cast<const Edit&>(widget).toPlainText(); },
            [](QWidget& widget, int start, int end) {
                auto& edit = static_cast<Edit&>(widget);
                QTextCursor cursor = edit.textCursor();
                // Setting the position and then moving it with KeepAnchor leaves the anchor at
                // start and the cursor at end, which selects the range; the cursor is a copy, so
                // it must be set back on the edit to take effect.
                cursor.setPosition(start);
                cursor.setPosition(end, QTextCursor::KeepAnchor);
                edit.setTextCursor(cursor);
            },
            [](QWidget& widget) { static_cast<Edit&>(widget).setReadOnly(true); }};
}

Control lineEditControl() {
    return {"QLineEdit", [] { return std::make_unique<QLineEdit>(QStringLiteral("abc")); },
            [](const QWidget& widget) { return static_cast<const QLineEdit&>(widget).text(); },
            [](QWidget& widget, int start, int end) {
                // QLineEdit takes a start and a length, so the range (1, 2) becomes
                // setSelection(1, 1).
                static_cast<QLineEdit&>(widget).setSelection(start, end - start);
            },
            [](QWidget& widget) { static_cast<QLineEdit&>(widget).setReadOnly(true); }};
}

class TextControlCommandsTest : public testing::TestWithParam<Control> {};

TEST_P(TextControlCommandsTest, CutPasteDeleteUndoAndSelectAll) {
    const Control& control = GetParam();
    const std::unique_ptr<QWidget> widget = control.make();
    EXPECT_FALSE(textCommandAvailable(widget.get(), TextCommand::Cut)); // nothing selected
    EXPECT_FALSE(textCommandAvailable(widget.get(), TextCommand::Copy));
    // Selects "b", so Cut leaves "ac" and puts "b" on the clipboard; Paste then inserts it at the
    // cursor left at position 1, giving "abc" again.
    control.select(*widget, 1, 2);
    runTextCommand(widget.get(), TextCommand::Cut);
    EXPECT_EQ(control.text(*widget), QStringLiteral("ac"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("b"));
    runTextCommand(widget.get(), TextCommand::Paste);
    EXPECT_EQ(control.text(*widget), QStringLiteral("abc"));
    control.select(*widget, 0, 1);
    // Delete removes the selected "a" without using the clipboard; Undo must then find that
    // deletion on the undo stack to give back "abc".
    runTextCommand(widget.get(), TextCommand::Delete);
    EXPECT_EQ(control.text(*widget), QStringLiteral("bc"));
    ASSERT_TRUE(textCommandAvailable(widget.get(), TextCommand::Undo));
    runTextCommand(widget.get(), TextCommand::Undo);
    EXPECT_EQ(control.text(*widget), QStringLiteral("abc"));
    // Only after SelectAll is there a selection again, which is what makes Copy available.
    runTextCommand(widget.get(), TextCommand::SelectAll);
    EXPECT_TRUE(textCommandAvailable(widget.get(), TextCommand::Copy));
}

TEST_P(TextControlCommandsTest, AReadOnlyControlOnlyCopies) {
    const Control& control = GetParam();
    const std::unique_ptr<QWidget> widget = control.make();
    // The control is made read-only before selecting, and the clipboard holds "x" so that Paste
    // would have something to insert if it ran.
    control.setReadOnly(*widget);
    control.select(*widget, 0, 3);
    QApplication::clipboard()->setText(QStringLiteral("x"));
    EXPECT_TRUE(textCommandAvailable(widget.get(), TextCommand::Copy));
    // Each editing command must report unavailable and, when run anyway, leave the text "abc"
    // unchanged.
    for (TextCommand command : {TextCommand::Cut, TextCommand::Delete, TextCommand::Paste}) {
        EXPECT_FALSE(textCommandAvailable(widget.get(), command));
        runTextCommand(widget.get(), command);
    }
    EXPECT_EQ(control.text(*widget), QStringLiteral("abc"));
}

INSTANTIATE_TEST_SUITE_P(Controls, TextControlCommandsTest,
                         testing::Values(documentControl<QTextEdit>("QTextEdit"),
                                         documentControl<QPlainTextEdit>("QPlainTextEdit"),
                                         lineEditControl()),
                         [](const testing::TestParamInfo<Control>& param) {
                             // The kind becomes each case's name suffix, so it must stay a valid
                             // test name with no spaces.
                             return std::string(param.param.kind);
                         });

// Every command must report unavailable for a null widget and for a QWidget that is not a text
// control, and running any command on null must return without effect.
TEST(TextControlCommands, NoControlOrAnotherWidgetRunsNothing) {
    QWidget plain;
    for (TextCommand command : {TextCommand::Cut, TextCommand::Copy, TextCommand::Paste,
                                TextCommand::Delete, TextCommand::SelectAll, TextCommand::Undo}) {
        EXPECT_FALSE(textCommandAvailable(nullptr, command));
        EXPECT_FALSE(textCommandAvailable(&plain, command));
        runTextCommand(nullptr, command);
    }
}

} // namespace
} // namespace tavelorn
