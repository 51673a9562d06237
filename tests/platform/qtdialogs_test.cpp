/*
 * Drives QtDialogs' modal dialogs without a user. Before calling a blocking method, each test
 * queues a zero-delay timer; the timer fires inside the dialog's own event loop, finds the dialog
 * as the active modal widget, inspects it, then accepts, rejects or sends a key. The checks cover
 * the font and colour choosers' results and cancelling, the minimum width of message, confirmation
 * and input boxes, Return choosing the positive answer under each desktop button order, Escape
 * answering No, and where the save dialog opens.
 */
#include "platform/qt/qtdialogs.h"
#include "tempfolder.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFontMetrics>
#include <QMessageBox>
#include <QProxyStyle>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace tavelorn {
namespace {

/// Answers the next modal dialog as soon as it shows.
void answerNextDialog(bool accept) {
    // Zero delay means the lambda runs from the next event loop to spin, which is the modal
    // dialog's own, so this is queued just before the blocking call.
    QTimer::singleShot(0, [accept] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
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
    // Accepting without touching anything must give back the same family, size and styles, and the
    // colour from the input, which the font dialog has no control for.
    answerNextDialog(true);
    const std::optional<CharAttributes> chosen = dialogs.chooseFont(current);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->name, QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(chosen->size, 14);
    EXPECT_EQ(chosen->style, FontStyle::Bold | FontStyle::Underline);
    EXPECT_EQ(chosen->color, QColor(Qt::red));
}

TEST(QtDialogs, CancellingAFontOrColourDialogChoosesNothing) {
    QtDialogs dialogs;
    answerNextDialog(false);
    EXPECT_FALSE(dialogs.chooseFont({QStringLiteral("DejaVu Sans"), 10, {}, {}, {}}).has_value());
    answerNextDialog(false);
    EXPECT_FALSE(dialogs.chooseColor(Qt::blue).has_value());
    // Accepting the colour dialog unchanged returns the starting colour.
    answerNextDialog(true);
    EXPECT_EQ(dialogs.chooseColor(Qt::blue), QColor(Qt::blue));
}

// A caption cut to "Modifi... ataire" or hidden behind a short text does not say what is asked.
TEST(QtDialogs, EveryBoxIsWideEnoughForItsCaption) {
    const QString caption = QStringLiteral("Modifier l'adresse e-mail du destinataire");
    const int captionWidth = QFontMetrics(QApplication::font()).horizontalAdvance(caption);
    QtDialogs dialogs;
    int shownWidth = 0;
    // The width is read while the box is showing, then the box is rejected so the blocking call
    // returns.
    const auto measureAndClose = [&shownWidth] {
        QTimer::singleShot(0, [&shownWidth] {
            auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            shownWidth = box->width();
            box->reject();
        });
    };
    // Each box gets a short body text, so only the caption can make it this wide.
    measureAndClose();
    dialogs.message(MessageKind::Information, caption, QStringLiteral("Ajouté !"));
    EXPECT_GT(shownWidth, captionWidth) << "message";
    measureAndClose();
    dialogs.confirm(Question::OkCancel, caption, QStringLiteral("Oui ?"));
    EXPECT_GT(shownWidth, captionWidth) << "confirmation";
    measureAndClose();
    dialogs.input(caption, QStringLiteral("Adresse :"), QString());
    EXPECT_GT(shownWidth, captionWidth) << "input";
}

/// A desktop's order of dialog buttons, as its platform theme would give it.
class ButtonOrder : public QProxyStyle {
public:
    // Based on Fusion, so the button layout hint is the only thing that differs between cases.
    explicit ButtonOrder(QDialogButtonBox::ButtonLayout layout)
        : QProxyStyle(QStringLiteral("Fusion"))
        , layout_(layout) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        // SH_DialogButtonLayout decides the order in which QDialogButtonBox places its buttons.
        if (hint == SH_DialogButtonLayout)
            return layout_;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }

private:
    QDialogButtonBox::ButtonLayout layout_;
};

struct ReturnCase {
    const char* desktop;
    QDialogButtonBox::ButtonLayout layout;
    Question question;
    Answer expected;
};

class ReturnInAConfirmation : public testing::TestWithParam<ReturnCase> {};

// GNOME puts "Annuler" first and gives it the focus; the practice's habit is Return for OK.
TEST_P(ReturnInAConfirmation, AnswersOkOrYesWhateverTheDesktopsButtonOrder) {
    const ReturnCase& c = GetParam();
    QStyle* saved = QApplication::style();
    const QString savedName = saved->name();
    // setStyle takes ownership of the new style and deletes the one before, so the old style is
    // restored by name rather than through the saved pointer.
    QApplication::setStyle(new ButtonOrder(c.layout));
    QtDialogs dialogs;
    QTimer::singleShot(0, [] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        // Return is sent where a user's keypress would go: the focused widget, or the box itself
        // when nothing has focus.
        QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return);
    });
    EXPECT_EQ(dialogs.confirm(c.question, QString(), QStringLiteral("Quitter ?")), c.expected);
    QApplication::setStyle(savedName);
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, ReturnInAConfirmation,
    testing::Values(
        ReturnCase{"Gnome", QDialogButtonBox::GnomeLayout, Question::OkCancel, Answer::Ok},
        ReturnCase{"Gnome", QDialogButtonBox::GnomeLayout, Question::YesNoCancel, Answer::Yes},
        ReturnCase{"Gnome", QDialogButtonBox::GnomeLayout, Question::YesNo, Answer::Yes},
        ReturnCase{"Kde", QDialogButtonBox::KdeLayout, Question::OkCancel, Answer::Ok},
        ReturnCase{"Windows", QDialogButtonBox::WinLayout, Question::YesNoCancel, Answer::Yes},
        ReturnCase{"MacOs", QDialogButtonBox::MacLayout, Question::OkCancel, Answer::Ok}),
    [](const testing::TestParamInfo<ReturnCase>& param) {
        // The name joins the desktop and the question, so each case has a distinct, non-numeric
        // name.
        const char* question = param.param.question == Question::OkCancel ? "OkOrCancel"
                               : param.param.question == Question::YesNo  ? "YesOrNo"
                                                                          : "YesNoOrCancel";
        return std::string("On") + param.param.desktop + question;
    });

TEST(QtDialogs, AYesNoQuestionHasTheseTwoButtonsAndEscapeAnswersNo) {
    QtDialogs dialogs;
    QMessageBox::StandardButtons shown;
    QTimer::singleShot(0, [&shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shown = box->standardButtons();
        QTest::keyClick(box, Qt::Key_Escape);
    });
    // Escape on a box with only Yes and No must give No, and the buttons are read before Escape
    // closes it.
    EXPECT_EQ(dialogs.confirm(Question::YesNo, QString(), QStringLiteral("Le lire quand même ?")),
              Answer::No);
    EXPECT_EQ(shown, QMessageBox::Yes | QMessageBox::No);
}

TEST(QtDialogs, TheSaveDialogOpensInTheFolderGivenWithTheNameProposed) {
    TempFolder folder;
    QtDialogs dialogs;
    QString shownFolder;
    QStringList shownFiles;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shownFolder = dialog->directory().absolutePath();
        shownFiles = dialog->selectedFiles();
        static_cast<QDialog*>(dialog)->accept();
    });
    const std::optional<QString> chosen =
        dialogs.saveFileName(QStringLiteral("Enregistrer"), folder.path(QString()),
                             QStringLiteral("FROTTIS 10-12-2026"), QString());
    // The proposed name is passed with an empty last argument, and it must come back joined
    // unchanged to the folder.
    const QString expected = QDir(folder.path(QString())).filePath("FROTTIS 10-12-2026");
    EXPECT_EQ(shownFolder, QDir(folder.path(QString())).absolutePath());
    EXPECT_EQ(shownFiles, QStringList{expected});
    EXPECT_EQ(chosen, expected);
}

} // namespace
} // namespace tavelorn
