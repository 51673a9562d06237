#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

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

    /// Empty until the clipboard is available (see `whenAvailable`).
    virtual ClipboardContent read() const = 0;
    /// A number that changes whenever the clipboard's content does, whoever changed it: it
    /// tells whether a content set aside is still there without fetching it again.
    virtual quint64 revision() const = 0;
    /// Offers the document both as RTF and as plain text.
    virtual void write(const QByteArray& rtf, const QString& plainText) = 0;
    /// Runs `then` once what was written last no longer needs this program: at once where the
    /// system keeps the clipboard's content itself, else (X11, Wayland: the program that offers
    /// the content serves it) when another program has taken the clipboard over; at once too
    /// when the system refused the copy.
    virtual void whenHandedOver(std::function<void()> then) = 0;
    /// Runs `then` once this program can read and write the clipboard: at once on most systems;
    /// a Wayland client sees the clipboard only once one of its windows has had the keyboard
    /// focus, and may not copy before.
    virtual void whenAvailable(std::function<void()> then) = 0;
};

} // namespace tavelorn
