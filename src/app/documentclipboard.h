#pragma once

#include <QString>
#include <functional>

namespace tavelorn {

class Clipboard;
struct ClipboardContent;
class RichDocument;

/// Puts the selection on the clipboard as RTF and as plain text.
void CopyToClipboard(const RichDocument& document, Clipboard& clipboard);

/// Replaces the selection by the clipboard's content: its rich text with its formatting when
/// the clipboard holds RTF, else its plain text. Pictures and control characters are left out.
void PasteFromClipboard(RichDocument& document, const Clipboard& clipboard);

/// The same with content already taken from the clipboard or dropped. When its RTF cannot be
/// read, its plain text stands in, and `unreadableRtf` (when given) hears why, in French.
void PasteContent(RichDocument& document, const ClipboardContent& content,
                  const std::function<void(const QString& reason)>& unreadableRtf = {});

} // namespace tavelorn
