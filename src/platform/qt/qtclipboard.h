#pragma once

#include "platform/clipboard.h"
#include "platform/qt/clipboardaccess.h"

#include <QMetaObject>
#include <QObject>
#include <memory>

class QMimeData;

namespace tavelorn {

/// The system clipboard. Rich text travels as RTF: under the MIME types `text/rtf` and
/// `text/richtext` on X11 and as the "Rich Text Format" clipboard format on Windows.
class QtClipboard : public Clipboard {
public:
    QtClipboard();
    ~QtClipboard() override;

    ClipboardContent read() const override;
    quint64 revision() const override { return revision_; }
    void write(const QByteArray& rtf, const QString& plainText) override;
    void whenHandedOver(std::function<void()> then) override;
    void whenAvailable(std::function<void()> then) override;

private:
    void offer();

    QObject changes_; ///< where the changes are counted: the counting ends with this object
    quint64 revision_ = 0;
    ClipboardAccess access_;
    bool released_; ///< the clipboard may be read: what waited for it runs next
    ClipboardContent written_;
    std::unique_ptr<QObject> userInput_; ///< where a copy needs an input of the user
    QMetaObject::Connection handOver_;
};

/// Rich text and plain text as the desktop exchanges them (clipboard, drag and drop).
QMimeData* toMimeData(const QByteArray& rtf, const QString& plainText);
/// What `data` holds: its RTF under any of the names programs use, and its plain text.
ClipboardContent fromMimeData(const QMimeData* data);

} // namespace tavelorn
