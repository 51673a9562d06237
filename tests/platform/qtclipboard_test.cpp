/*
 * Exercises QtClipboard against the application's real clipboard. It checks what write offers and
 * under which MIME types, and what read gives for plain text alone and for RTF put there by
 * another program. It also covers the hand-over callback and a round trip through CopyToClipboard
 * and PasteFromClipboard that must keep character formatting.
 */
#include "app/documentclipboard.h"
#include "pipeline/richdocument.h"
#include "platform/qt/qtclipboard.h"
#include "qtprinters.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <gtest/gtest.h>

namespace tavelorn {
namespace {

TEST(QtClipboard, OffersRtfUnderTheNamesOtherProgramsReadAndPlainText) {
    QtClipboard clipboard;
    clipboard.write("{\\rtf1 x}", "x");
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
#ifndef Q_OS_WIN
    // Off Windows, the same RTF bytes must sit under both names other programs read.
    EXPECT_EQ(data->data("text/rtf"), "{\\rtf1 x}");
    EXPECT_EQ(data->data("text/richtext"), "{\\rtf1 x}");
#endif
    EXPECT_EQ(data->text(), "x");
    const ClipboardContent content = clipboard.read();
    EXPECT_EQ(content.rtf, "{\\rtf1 x}");
    EXPECT_EQ(content.plainText, "x");
}

TEST(QtClipboard, IsHandedOverAtOnceWhereTheSystemKeepsTheContent) {
    QtClipboard clipboard;
    clipboard.write("{\\rtf1 x}", "x");
    // If the program still serves the clipboard, the immediate callback cannot be checked here;
    // the test only runs where the system has already taken the content.
    if (QGuiApplication::clipboard()->ownsClipboard())
        GTEST_SKIP() << "this display serves the clipboard from the program (the desktop test "
                        "checks the hand-over there)";
    int runs = 0;
    clipboard.whenHandedOver([&runs] { ++runs; });
    // The callback must have run exactly once before whenHandedOver returned.
    EXPECT_EQ(runs, 1);
}

TEST(QtClipboard, ReadsPlainTextAloneAndRtfFromAnotherProgram) {
    QtClipboard clipboard;
    QGuiApplication::clipboard()->setText("plain only");
    EXPECT_TRUE(clipboard.read().rtf.isEmpty());
    EXPECT_EQ(clipboard.read().plainText, "plain only");

    // setMimeData takes ownership of the QMimeData, so it is not deleted here.
    auto* offered = new QMimeData;
    offered->setData("application/rtf", "{\\rtf1 {\\b gras} normal}");
    QGuiApplication::clipboard()->setMimeData(offered);
    RichDocument body;
    // The RTF arrives under application/rtf, a name QtClipboard did not write itself, and the bold
    // group must survive the paste.
    PasteFromClipboard(body, clipboard);
    EXPECT_EQ(body.Text(), "gras normal");
    body.SetSelStart(0);
    body.SetSelLength(1);
    EXPECT_TRUE(body.SelAttributes().Style().testFlag(FontStyle::Bold));
}

TEST(QtClipboard, ADocumentCopiedComesBackWithItsFormatting) {
    RichDocument document;
    document.SetText("Hématies : 4,52 T/l");
    document.SelectAll();
    document.SelAttributes().SetColor(Qt::red);
    QtClipboard clipboard;
    CopyToClipboard(document, clipboard);
    RichDocument pasted;
    PasteFromClipboard(pasted, clipboard);
    EXPECT_EQ(pasted.Text(), "Hématies : 4,52 T/l");
    pasted.SelectAll();
    EXPECT_EQ(pasted.SelAttributes().Color(), QColor(Qt::red));
}

} // namespace
} // namespace tavelorn
