/*
 * Exercises copying a RichDocument selection to a FakeClipboard and pasting back from it. The RTF
 * and plain-text offers must survive a round trip with their formatting. Plain text is used when
 * no RTF is offered or the RTF cannot be read, and control characters and pictures never reach the
 * document.
 */
#include "app/documentclipboard.h"
#include "fakes/fakeclipboard.h"
#include "pipeline/richdocument.h"
#include "qtprinters.h"

#include <gtest/gtest.h>

namespace tavelorn {
namespace {

TEST(DocumentClipboard, CopyOffersTheSelectionAsRtfAndPlainText) {
    RichDocument document;
    document.SetText(QStringLiteral("keep\r\nBold line\r\nrest"));
    // Offsets count the \r\n break as one character: 5 lands on B, length 9 covers "Bold line" for
    // the bold style, and length 10 adds the break, copied out as \n.
    document.SetSelStart(5);
    document.SetSelLength(9);
    document.SelAttributes().SetStyle(FontStyle::Bold, true);
    document.SetSelLength(10);

    FakeClipboard clipboard;
    CopyToClipboard(document, clipboard);
    EXPECT_EQ(clipboard.writes, 1);
    EXPECT_EQ(clipboard.content.plainText, QStringLiteral("Bold line\n"));
    EXPECT_TRUE(clipboard.content.rtf.startsWith("{\\rtf1"));

    RichDocument pasted;
    PasteFromClipboard(pasted, clipboard);
    EXPECT_EQ(pasted.Text(), QStringLiteral("Bold line\r\n"));
    pasted.SetSelStart(0);
    pasted.SetSelLength(1);
    EXPECT_TRUE(pasted.SelAttributes().Style().testFlag(FontStyle::Bold));
}

TEST(DocumentClipboard, PasteReplacesTheSelectionWithPlainTextWhenNoRtfIsOffered) {
    RichDocument document;
    document.SetText(QStringLiteral("a XX b"));
    document.SetSelStart(2);
    document.SetSelLength(2);
    FakeClipboard clipboard;
    clipboard.content.plainText = QStringLiteral("line1\r\nline2");
    PasteFromClipboard(document, clipboard);
    EXPECT_EQ(document.Text(), QStringLiteral("a line1\r\nline2 b"));
}

TEST(DocumentClipboard, PasteDropsControlCharacters) {
    using namespace Qt::StringLiterals;
    const std::pair<const char*, ClipboardContent> offers[] = {
        {"plain text", {{}, u"Fer\u0000 s\u00E9rique\u001B\tnormal"_s}},
        {"rtf", {"{\\rtf1\\ansi Fer\\'00 s\\'e9rique\\u27 ?\\tab normal}", {}}},
    };
    for (const auto& [name, content] : offers) {
        SCOPED_TRACE(name);
        RichDocument document;
        FakeClipboard clipboard;
        clipboard.content = content;
        PasteFromClipboard(document, clipboard);
        EXPECT_EQ(document.Text(), QStringLiteral("Fer sérique\tnormal"));
    }
}

TEST(DocumentClipboard, PasteLeavesPicturesOutAndFallsBackOnUnreadableRtf) {
    RichDocument document;
    FakeClipboard clipboard;
    clipboard.content.rtf = "{\\rtf1 text{\\pict\\pngblip 89504e47} after}";
    PasteFromClipboard(document, clipboard);
    EXPECT_EQ(document.Text(), QStringLiteral("text after"));

    document.Clear();
    // A hundred thousand unclosed groups make the RTF unreadable, so the plain-text offer is used
    // instead.
    clipboard.content.rtf = "{\\rtf1 " + QByteArray(100000, '{');
    clipboard.content.plainText = QStringLiteral("plain");
    PasteFromClipboard(document, clipboard);
    EXPECT_EQ(document.Text(), QStringLiteral("plain"));
}

} // namespace
} // namespace tavelorn
