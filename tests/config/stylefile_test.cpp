/*
 * Checks that a style is written to an INI file as eight keys in a fixed order and read back over
 * a record's current values. The local save helper fills an IniValues through saveStyle and then
 * writes it through the SettingsStore, so the test reads back what actually reached the disk.
 */
#include "config/inivalues.h"
#include "config/settingsstore.h"
#include "config/stylefile.h"
#include "qtprinters.h"
#include "tempfolder.h"

#include <gtest/gtest.h>

namespace tavelorn {
namespace {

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
    save(store, file, "STYLE_TITRE", style, FontKeySpelling::Capital);
    EXPECT_EQ(folder.read("STYLES.INI"),
              "[STYLE_TITRE]\r\nFont.color=16777215\r\nFont.Size=12\r\n"
              "color=255\r\nFont.Name=Arial\r\nfsBold=1\r\nfsItalic=0\r\n"
              "fsUnderline=1\r\nfsStrikeOut=0\r\n");
    style.font.size = 9;
    save(store, file, "STYLE_TITRE", style, FontKeySpelling::Lower);
    EXPECT_TRUE(folder.read("STYLES.INI").contains("Font.Size=9\r\n"))
        << "keys keep their spelling";
    // A section that does not exist yet takes the spelling passed in, here the small-letter font
    // keys.
    save(store, file, "STYLE_NEW", style, FontKeySpelling::Lower);
    EXPECT_TRUE(folder.read("STYLES.INI").contains("[STYLE_NEW]\r\nfont.color=16777215\r\n"));

    // The section and key names differ in case from what was written, fsBold and the background
    // are valid, the size is not a number and the font name is absent.
    folder.write("STYLES.INI", "[style_titre]\r\nfsBold=0\r\nFONT.SIZE=abc\r\ncolor=-16777211\r\n");
    StyleRecord loaded;
    loaded.font = {"Tahoma", 10, 0, true, false, false, false};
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
