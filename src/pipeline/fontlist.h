#pragma once

#include <QStringList>

namespace tavelorn {

enum class FontSource { Screen, Printer };

/// What a font-name combo box holds: its items and its text.
struct FontList {
    QStringList items;
    QString text;
};

/// Fills the list with the installed font names and sets its text to "Arial". Printers here
/// print with the fonts installed for the screen, so both sources give the same names.
void FillFontList(FontList& list, FontSource source);

} // namespace tavelorn
