/*
 * Checks how stored colour numbers become QColor values and how Appliquer_Style lays a style over
 * a document's selection, then runs a style's round trip through its INI section again.
 * resolveColor reads a non-negative number with red in the lowest byte, maps the negative desktop
 * colours listed and returns an invalid colour for 0x20000000; Appliquer_Style must leave the text
 * around the selection untouched.
 */
#include "config/inivalues.h"
#include "config/settingsstore.h"
#include "config/stylefile.h"
#include "pipeline/richdocument.h"
#include "qtprinters.h"
#include "tempfolder.h"

#include <gtest/gtest.h>

namespace tavelorn {
namespace {

TEST(ColorValue, ResolvesRgbDesktopAndDefaultColours) {
    EXPECT_EQ(resolveColor(255), QColor(255, 0, 0));
    EXPECT_EQ(resolveColor(16711680), QColor(0, 0, 255));
    // 4227327 is 64*65536 + 128*256 + 255, so red sits in the lowest byte and blue in the highest;
    // colorValue packs the colour back the same way.
    EXPECT_EQ(resolveColor(4227327), QColor(255, 128, 64));
    EXPECT_EQ(resolveColor(-16777214), QColor(153, 180, 209)); // active title bar
    EXPECT_EQ(resolveColor(-16777211), QColor(Qt::white));     // window
    EXPECT_EQ(resolveColor(-16777208), QColor(Qt::black));     // window text
    EXPECT_EQ(resolveColor(-16777207), QColor(Qt::black));     // title bar text
    EXPECT_FALSE(resolveColor(0x20000000).isValid());
    EXPECT_EQ(colorValue(QColor(255, 128, 64)), 4227327);
}

TEST(AppliquerStyle, PutsTheLookOnTheSelectionButNotTheFontName) {
    struct Case {
        const char* name;
        ColorValue fontColor;
        ColorValue background;
        QColor text;
        QColor back;
    };
    // Window text, window and default colours all expect an invalid QColor, so the selection keeps
    // no explicit colour and the green background set below must be gone; the title bar colours
    // resolve to fixed values instead.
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
        // Offset 7 with length 6 selects exactly "styled" between the two spaces.
        document.SetSelStart(7);
        document.SetSelLength(6);
        document.SelAttributes().SetBackColor(Qt::green); // a background the style removes
        document.SelAttributes().SetStyle(FontStyle::Italic, true);
        StyleRecord style;
        style.font = {"Courier New", 14, c.fontColor, true, false, true, false};
        style.background = c.background;
        Appliquer_Style(document, style);

        const CharAttributes styled = document.SelAttributes().All();
        // The style's font name is not applied, so the selection keeps Tahoma rather than Courier
        // New.
        EXPECT_EQ(styled.name, "Tahoma");
        EXPECT_EQ(styled.size, 14);
        // Italic, set before, is cleared: the style's four flags replace the selection's style as
        // a whole.
        EXPECT_EQ(styled.style, FontStyle::Bold | FontStyle::Underline);
        EXPECT_EQ(styled.color, c.text);
        EXPECT_EQ(styled.backColor, c.back);
        document.SetSelLength(0);
        document.SetSelStart(2);
        document.SetSelLength(1);
        EXPECT_EQ(document.SelAttributes().Style(), FontStyles()) << "outside the selection";
    }
}

void save(const SettingsStore& store, const QString& file, const QString& name,
          const StyleRecord& style, FontKeySpelling spelling) {
    IniValues values;
    saveStyle(values, file, name, style, spelling);
    store.write(values);
}

TEST(StyleRecordFile, EightKeysInOrderAndReadBackWithCurrentValuesAsDefaults) {
    TempFolder folder;
    const QString file = folder.path("STYLES.INI");
    const SettingsStore store(folder.path("main.INI"));
    StyleRecord style;
    style.font = {"Arial", 12, 16777215, true, false, true, false};
    style.background = 255;
    // Capital spelling writes Font.color, Font.Size and Font.Name, in the order colour, size,
    // background, name, then the four style flags.
    save(store, file, "STYLE_TITRE", style, FontKeySpelling::Capital);
    EXPECT_EQ(folder.read("STYLES.INI"),
              "[STYLE_TITRE]\r\nFont.color=16777215\r\nFont.Size=12\r\n"
              "color=255\r\nFont.Name=Arial\r\nfsBold=1\r\nfsItalic=0\r\n"
              "fsUnderline=1\r\nfsStrikeOut=0\r\n");
    style.font.size = 9;
    save(store, file, "STYLE_TITRE", style, FontKeySpelling::Lower);
    EXPECT_TRUE(folder.read("STYLES.INI").contains("Font.Size=9\r\n"))
        << "keys keep their spelling";
    save(store, file, "STYLE_NEW", style, FontKeySpelling::Lower);
    EXPECT_TRUE(folder.read("STYLES.INI").contains("[STYLE_NEW]\r\nfont.color=16777215\r\n"));

    folder.write("STYLES.INI", "[style_titre]\r\nfsBold=0\r\nFONT.SIZE=abc\r\ncolor=-16777211\r\n");
    StyleRecord loaded;
    loaded.font = {"Tahoma", 10, 0, true, false, false, false};
    // Only fsBold and color are usable in the rewritten section, so the size and name keep the
    // values preset here.
    loadStyle(store, file, "STYLE_TITRE", loaded);
    EXPECT_FALSE(loaded.font.bold);
    EXPECT_EQ(loaded.font.size, 10) << "not a number: the current value stays";
    EXPECT_EQ(loaded.background, colors::window);
    EXPECT_EQ(loaded.font.name, "Tahoma");

    StyleRecord absent = loaded;
    loadStyle(store, file, "STYLE_MISSING", absent);
    EXPECT_EQ(absent, loaded);
}

} // namespace
} // namespace tavelorn
