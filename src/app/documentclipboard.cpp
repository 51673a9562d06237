/*
 * Moves a document's selection to and from a clipboard. Copying writes the selection as RTF and as
 * plain text together. Pasting hands the clipboard's content to PasteContent, which tries the RTF
 * first and falls back to the plain text.
 */
#include "documentclipboard.h"

#include "pipeline/richdocument.h"
#include "pipeline/rtf/rtfreader.h"
#include "pipeline/textutils.h"
#include "platform/clipboard.h"

namespace tavelorn {

void CopyToClipboard(const RichDocument& document, Clipboard& clipboard) {
    clipboard.write(document.SelectionRtf(), document.SelectionPlainText());
}

void PasteFromClipboard(RichDocument& document, const Clipboard& clipboard) {
    PasteContent(document, clipboard.read());
}

void PasteContent(RichDocument& document, const ClipboardContent& content,
                  const std::function<void(const QString& reason)>& unreadableRtf) {
    if (rtf::looksLikeRtf(content.rtf)) {
        try {
            document.ReplaceSelectionWithRtf(content.rtf, false);
            return;
        } catch (const UnreadableRtf& error) {
            // The program that offered this RTF offered its plain text too, as a rule.
            if (unreadableRtf)
                unreadableRtf(error.message());
        }
    }
    // Reached when the content is not RTF or its RTF could not be read. Control characters are
    // taken out before the text replaces the selection.
    document.SetSelText(WithoutControlCharacters(content.plainText));
}

} // namespace tavelorn
