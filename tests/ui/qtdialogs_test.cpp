/*
 * Runs the real Qt font and colour dialogs, with a zero-delay timer closing each one, and checks
 * what chooseFont and chooseColor give back when accepted and when cancelled.
 */
#include "platform/qt/qtdialogs.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <gtest/gtest.h>

namespace tavelorn {
namespace {

/// Answers the next modal dialog as soon as it shows.
void answerNextDialog(bool accept) {
    // A zero-delay single shot fires only once the event loop runs, which here is the dialog's own
    // modal loop, so it must be queued before the call that opens the dialog.
    QTimer::singleShot(0, [accept] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // Inside the lambda a failed ASSERT only returns from the lambda; the test records the
        // failure but does not stop.
        ASSERT_NE(dialog, nullptr);
        accept ? dialog->accept() : dialog->reject();
    });
}

TEST(QtDialogs, TheFontDialogGivesBackTheFontItShowsAndKeepsTheColour) {
    QtDialogs dialogs;
    CharAttributes current{QStringLiteral("DejaVu Sans"),
                           14,
                           QColor(Qt::red),
                           {},
                           FontStyle::Bold | FontStyle::Underline};
    answerNextDialog(true);
    const std::optional<CharAttributes> chosen = dialogs.chooseFont(current);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->name, QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(chosen->size, 14);
    EXPECT_EQ(chosen->style, FontStyle::Bold | FontStyle::Underline);
    EXPECT_EQ(chosen->color, QColor(Qt::red));
}

// Each timer fires once, so a fresh answer is queued before each dialog; accepting the colour
// dialog unchanged gives back the starting colour.
TEST(QtDialogs, CancellingAFontOrColourDialogChoosesNothing) {
    QtDialogs dialogs;
    answerNextDialog(false);
    EXPECT_FALSE(dialogs.chooseFont({QStringLiteral("DejaVu Sans"), 10, {}, {}, {}}).has_value());
    answerNextDialog(false);
    EXPECT_FALSE(dialogs.chooseColor(Qt::blue).has_value());
    answerNextDialog(true);
    EXPECT_EQ(dialogs.chooseColor(Qt::blue), QColor(Qt::blue));
}

} // namespace
} // namespace tavelorn
