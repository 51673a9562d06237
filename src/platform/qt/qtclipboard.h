#pragma once

#include "platform/clipboard.h"

namespace tavelorn {

/// The system clipboard. Rich text travels as RTF: under the MIME types `text/rtf` and
/// `text/richtext` on X11 and as the "Rich Text Format" clipboard format on Windows.
class QtClipboard : public Clipboard {
public:
    ClipboardContent read() const override;
    void write(const QByteArray& rtf, const QString& plainText) override;
};

} // namespace tavelorn
