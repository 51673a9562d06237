#pragma once

#include <QByteArray>
#include <QString>

namespace tavelorn {

/// What the clipboard holds: rich text (RTF) when some program offered it, and plain text.
struct ClipboardContent {
    QByteArray rtf;
    QString plainText;
};

/// The system clipboard.
class Clipboard {
public:
    virtual ~Clipboard() = default;

    virtual ClipboardContent read() const = 0;
    /// Offers the document both as RTF and as plain text.
    virtual void write(const QByteArray& rtf, const QString& plainText) = 0;
};

} // namespace tavelorn
