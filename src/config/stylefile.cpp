/*
 * Moves one style record between its named section of a styles file and a StyleRecord. Loading
 * reads each key through the SettingsStore at once, while saving only sets the keys in IniValues
 * for a later write.
 */
#include "stylefile.h"

#include "inivalues.h"
#include "settingsstore.h"

namespace tavelorn {

void loadStyle(const SettingsStore& store, const QString& stylesFile, const QString& name,
               StyleRecord& style) {
    // Each read passes the record's current value as the default, so a key that is missing or
    // unparsable leaves that field as it was.
    StyleFont& font = style.font;
    // Colours go through ReadInteger, so a stored hexadecimal such as "$FFFFFFFF" reads as -1.
    font.color = store.ReadInteger(name, QStringLiteral("font.color"), font.color, stylesFile);
    font.size = store.ReadInteger(name, QStringLiteral("font.Size"), font.size, stylesFile);
    font.name = store.ReadString(name, QStringLiteral("font.Name"), font.name, stylesFile);
    style.background =
        store.ReadInteger(name, QStringLiteral("color"), style.background, stylesFile);
    font.bold = store.ReadBool(name, QStringLiteral("fsBold"), font.bold, stylesFile);
    font.italic = store.ReadBool(name, QStringLiteral("fsItalic"), font.italic, stylesFile);
    font.underline =
        store.ReadBool(name, QStringLiteral("fsUnderline"), font.underline, stylesFile);
    font.strikeOut =
        store.ReadBool(name, QStringLiteral("fsStrikeOut"), font.strikeOut, stylesFile);
}

void saveStyle(IniValues& values, const QString& stylesFile, const QString& name,
               const StyleRecord& style, FontKeySpelling spelling) {
    // Only the three font keys follow the spelling, giving "Font.color" or "font.color"; the
    // background key and the four fs keys are always written as shown.
    const QString font =
        spelling == FontKeySpelling::Capital ? QStringLiteral("Font") : QStringLiteral("font");
    values.setInteger(name, font + QStringLiteral(".color"), style.font.color, stylesFile);
    values.setInteger(name, font + QStringLiteral(".Size"), style.font.size, stylesFile);
    values.setInteger(name, QStringLiteral("color"), style.background, stylesFile);
    values.setString(name, font + QStringLiteral(".Name"), style.font.name, stylesFile);
    values.setBool(name, QStringLiteral("fsBold"), style.font.bold, stylesFile);
    values.setBool(name, QStringLiteral("fsItalic"), style.font.italic, stylesFile);
    values.setBool(name, QStringLiteral("fsUnderline"), style.font.underline, stylesFile);
    values.setBool(name, QStringLiteral("fsStrikeOut"), style.font.strikeOut, stylesFile);
}

} // namespace tavelorn
