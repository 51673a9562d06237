/*
 * Converts between stored colour values and QColor: the default value gives an invalid colour,
 * desktop scheme values give fixed classic colours, and any other value is read as RGB bytes.
 */
#include "colorvalue.h"

namespace tavelorn {

QColor resolveColor(ColorValue value) {
    if (value == colors::defaultColor)
        return {};
    if ((static_cast<quint32>(value) & 0xFF000000u) == 0xFF000000u) {
        switch (value) {
        case colors::activeCaption:
            return QColor(153, 180, 209);
        case colors::window:
            return QColor(Qt::white);
        default: // window text, caption text and the rest of the scheme's texts
            return QColor(Qt::black);
        }
    }
    const auto rgb = static_cast<quint32>(value);
    // Red sits in the lowest byte, so 0x00336699 gives red 0x99, green 0x66 and blue 0x33.
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

ColorValue colorValue(const QColor& color) {
    return static_cast<ColorValue>(color.red() | (color.green() << 8) | (color.blue() << 16));
}

} // namespace tavelorn
