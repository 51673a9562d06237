/*
 * Checks that Appliquer_Style gives the selected run of a RichDocument the size, style flags, text
 * colour and background of a StyleRecord, while the font name comes out as "Tahoma" rather than
 * the record's "Courier New". Each case changes only the two colours, from plain RGB numbers to
 * system colour constants, and the text outside the selection must stay unstyled.
 */
#include "pipeline/richdocument.h"
#include "pipeline/stylerecord.h"
#include "qtprinters.h"

#include <gtest/gtest.h>

namespace tavelorn {
namespace {

TEST(AppliquerStyle, PutsTheLookOnTheSelectionButNotTheFontName) {
    struct Case {
        const char* name;
        ColorValue fontColor;
        ColorValue background;
        QColor text;
        QColor back;
    };
    // In the "rgb" case 255 gives QColor(255, 0, 0) and 65535 gives QColor(255, 255, 0), so the
    // lowest byte of a ColorValue is read as red and the next as green.
    const Case cases[] = {
        {"rgb", 65535, 255, QColor(255, 255, 0), QColor(255, 0, 0)},
        {"window text and window", colors::windowText, colors::window, QColor(), QColor()},
        {"default colours", colors::defaultColor, colors::defaultColor, QColor(), QColor()},
        {"title bar colours", colors::captionText, colors::activeCaption, QColor(Qt::black),
         QColor(153, 180, 209)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RichDocument document;
        document.SetText("before styled after");
        document.SetSelStart(7);
        document.SetSelLength(6);
        document.SelAttributes().SetBackColor(Qt::green); // a background the style removes
        document.SelAttributes().SetStyle(FontStyle::Italic, true);
        StyleRecord style;
        style.font = {"Courier New", 14, c.fontColor, true, false, true, false};
        style.background = c.background;
        Appliquer_Style(document, style);

        const CharAttributes styled = document.SelAttributes().All();
        EXPECT_EQ(styled.name, "Tahoma");
        EXPECT_EQ(styled.size, 14);
        // Italic was set on the selection before the call, so the style must replace the flags,
        // not add to them.
        EXPECT_EQ(styled.style, FontStyle::Bold | FontStyle::Underline);
        EXPECT_EQ(styled.color, c.text);
        EXPECT_EQ(styled.backColor, c.back);
        document.SetSelLength(0);
        document.SetSelStart(2);
        document.SetSelLength(1);
        EXPECT_EQ(document.SelAttributes().Style(), FontStyles()) << "outside the selection";
    }
}

} // namespace
} // namespace tavelorn
