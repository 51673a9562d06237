#pragma once

#include <QRect>

class QPagedPaintDevice;
class QTextDocument;

namespace tavelorn {

/// Paints `document` on `device` page after page inside `pageRect` (device dots from the
/// sheet's top left corner), laid out at the device's resolution; nothing is added (no page
/// number, header or footer). False when the device cannot be painted on.
bool paintPages(const QTextDocument& document, QPagedPaintDevice& device, const QRect& pageRect);

} // namespace tavelorn
