/*
 * Drives MISE_EN_STYLE over a RichDocument with LineStyleRules. A line that is exactly a title,
 * compared without case, gets the title style; with wrapTitles it also gets an empty line before
 * and after it. A paragraph word is moved to a line of its own. A highlight word gets the
 * highlight style. Each test sets the text, adjusts the rules, runs the styling once, then reads
 * back the text or the format at chosen positions.
 */
#include "pipeline/linestyles.h"
#include "pipeline/richdocument.h"
#include "qtprinters.h"

#include <gtest/gtest.h>

namespace tavelorn {
namespace {

// Every style is bold 12-point Tahoma and differs only in background, so a test tells which style
// a character got from its BackColor alone.
StyleRecord look(ColorValue background) {
    StyleRecord style;
    style.font = {"Tahoma", 12, 16777215, true, false, false, false};
    style.background = background;
    return style;
}

LineStyleRules defaultRules() {
    LineStyleRules rules;
    rules.titleStyle = look(16711680);
    rules.subtitleStyle = look(8421504);
    rules.highlightStyle = look(65535);
    return rules;
}

TEST(LineStyles, TitlesAreStyledAndWrappedWhenTheyBeginALine) {
    // Matching ignores case but the text keeps its capitals. A line holding more than the title is
    // left as it is, even when it starts with the title. A title listed twice is wrapped once, and
    // an empty title changes nothing.
    const std::tuple<const char*, QStringList, bool, const char*> cases[] = {
        {"x\r\nBIOLOGIE\r\ny", {"biologie"}, true, "x\r\n\r\nBIOLOGIE\r\n\r\ny"},
        {"x\r\nBIOLOGIE\r\ny", {"biologie"}, false, "x\r\nBIOLOGIE\r\ny"},
        {"Un Examen\r\nExamen complet", {"Examen"}, true, "Un Examen\r\nExamen complet"},
        {"BIOLOGIE", {"BIOLOGIE", "BIOLOGIE"}, true, "\r\n\r\nBIOLOGIE\r\n\r\n"},
        {"x", {""}, true, "x"},
    };
    for (const auto& [text, titles, wrap, expected] : cases) {
        SCOPED_TRACE(text);
        RichDocument body;
        body.SetText(QString::fromUtf8(text));
        LineStyleRules rules = defaultRules();
        rules.titles = titles;
        rules.wrapTitles = wrap;
        MISE_EN_STYLE(body, rules);
        EXPECT_EQ(body.Text(), QString::fromUtf8(expected));
    }
}

TEST(LineStyles, TheTitleTakesItsStyleAndKeepsItsCapitals) {
    RichDocument body;
    body.SetText("x\r\nBIOLOGIE\r\ny");
    LineStyleRules rules = defaultRules();
    rules.titles = {"biologie"};
    MISE_EN_STYLE(body, rules);
    // A look at the first character of the title shows the title style's background and size. A
    // look at the first character of the text shows it has no background.
    body.SetSelStart(body.FindText("BIOLOGIE", 0, 100));
    body.SetSelLength(1);
    EXPECT_EQ(body.SelAttributes().BackColor(), QColor(0, 0, 255));
    EXPECT_EQ(body.SelAttributes().Size(), 12);
    body.SetSelStart(0);
    body.SetSelLength(1);
    EXPECT_FALSE(body.SelAttributes().BackColor().isValid());
}

TEST(LineStyles, ParagraphsSplitTheirLineAndHighlightsStayInPlace) {
    RichDocument body;
    body.SetText("Conclusion : normal\r\nprise de sang");
    LineStyleRules rules = defaultRules();
    rules.paragraphs = {"Conclusion"};
    rules.highlights = {"sang"};
    MISE_EN_STYLE(body, rules);
    // The paragraph word gets a break before and after it, so the rest of its line, " : normal",
    // starts a new line. The highlight is still found on "sang" after the text before it has
    // grown.
    EXPECT_EQ(body.Text(), "\r\nConclusion\r\n : normal\r\nprise de sang");
    body.SetSelStart(body.FindText("sang", 0, 100));
    body.SetSelLength(4);
    EXPECT_EQ(body.SelAttributes().BackColor(), QColor(255, 255, 0));
}

TEST(LineStyles, AWindowBackgroundRemovesTheHighlight) {
    RichDocument body;
    body.SetText("sang");
    body.SelectAll();
    body.SelAttributes().SetBackColor(Qt::green);
    LineStyleRules rules = defaultRules();
    // A highlight style whose background is the window colour takes away any background rather
    // than painting one. The green set beforehand is gone afterwards.
    rules.highlightStyle = look(colors::window);
    rules.highlights = {"sang"};
    MISE_EN_STYLE(body, rules);
    body.SelectAll();
    EXPECT_FALSE(body.SelAttributes().BackColor().isValid());
}

} // namespace
} // namespace tavelorn
