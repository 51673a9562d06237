#pragma once

#include <QtGlobal>
#include <optional>

namespace tavelorn {

class Clipboard;
struct ClipboardContent;
class Dialogs;
class RichDocument;

/// Reads the result the records program put on the clipboard into the body, as the start and
/// the timer do. A result large enough to hold the window up for long is read only when the
/// user agrees; RTF that cannot be read is said so, its plain text standing in. A content
/// declined, or of which nothing could be read, is left alone until the clipboard changes.
class ClipboardReader {
public:
    ClipboardReader(const Clipboard& clipboard, Dialogs& dialogs);

    /// Pastes the clipboard's result at the selection of `body`.
    void readInto(RichDocument& body);

private:
    bool userAgreesToReadLarge(const ClipboardContent& content);
    void paste(RichDocument& body, const ClipboardContent& content, quint64 revision);

    const Clipboard& clipboard_;
    Dialogs& dialogs_;
    std::optional<quint64> setAside_; ///< the clipboard's revision not to read again
    bool reading_ = false;            ///< a box is open: the timer goes on ticking behind it
};

} // namespace tavelorn
