#pragma once

#include <QColor>
#include <QtGlobal>

namespace tavelorn {

/// A colour as the configuration stores it: RGB as 0x00BBGGRR, a colour of the desktop's
/// scheme as 0xFF0000nn, or the default colour 0x20000000.
using ColorValue = qint32;

namespace colors {
constexpr ColorValue defaultColor = 0x20000000;
constexpr ColorValue system(int index) {
    return static_cast<ColorValue>(0xFF000000u | index);
}
constexpr ColorValue activeCaption = system(2);
constexpr ColorValue window = system(5);
constexpr ColorValue windowText = system(8);
constexpr ColorValue captionText = system(9);
} // namespace colors

/// The colour a value shows. Desktop colours come from the classic scheme, so that documents
/// look the same whatever the desktop's theme; the default colour is invalid (automatic).
QColor resolveColor(ColorValue value);

/// The stored value of an RGB colour.
ColorValue colorValue(const QColor& color);

} // namespace tavelorn
