#pragma once

#include <QRect>
#include <memory>

class QPagedPaintDevice;
class QTextDocument;

namespace tavelorn {

/// Paints `document` on `device` page after page inside `pageRect` (device dots from the
/// sheet's top left corner), laid out at the device's resolution; nothing is added (no page
/// number, header or footer). False when the device cannot be painted on.
bool paintPages(const QTextDocument& document, QPagedPaintDevice& device, const QRect& pageRect);

/// The copy of `document` that `paintPages` lays out on `device`: every line wraps within
/// `pageRect`, and the text is shaped (kerning, ligatures) as the screen does not.
std::unique_ptr<QTextDocument> printableCopy(const QTextDocument& document,
                                             QPagedPaintDevice& device, const QRect& pageRect);

} // namespace tavelorn
