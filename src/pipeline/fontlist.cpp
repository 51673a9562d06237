/*
 * Fills the font list with installed family names, and "Arial" as its text.
 */
#include "fontlist.h"

#include <QFontDatabase>

namespace tavelorn {

void FillFontList(FontList& list, FontSource source) {
    Q_UNUSED(source);
    list.items = QFontDatabase::families();
    list.text = QStringLiteral("Arial");
}

} // namespace tavelorn
