#include "documentutils.h"

#include "richdocument.h"
#include "textutils.h"

#include <vector>

namespace tavelorn {

void ReplaceAll(RichDocument& document, const QString& search, const QString& replacement,
                const std::function<void(int position, int length)>& onFound) {
    if (search.isEmpty())
        return;
    // Every occurrence is found before anything changes and replaced from the right, so
    // that positions stay valid: the same result as replacing left to right and resuming
    // after each inserted text, without searching the document again after every change.
    const int searchLength = LengthInDocument(search); // a CR LF matches one line break
    const int bound = document.TextLength();
    std::vector<int> found;
    for (int p = document.FindText(search, 0, bound); p != -1;
         p = document.FindText(search, p + searchLength, bound))
        found.push_back(p);
    if (found.empty())
        return;
    if (onFound) {
        for (const int position : found)
            onFound(position, searchLength);
    }

    document.BeginUpdate();
    int insertedLength = 0;
    for (auto it = found.rbegin(); it != found.rend(); ++it) {
        document.SetSelStart(*it);
        document.SetSelLength(searchLength);
        document.SetSelText(replacement);
        insertedLength = document.SelStart() - *it;
    }
    const int shift = (insertedLength - searchLength) * static_cast<int>(found.size() - 1);
    document.SetSelStart(found.back() + shift + insertedLength);
    document.EndUpdate();
}

void AppendRichText(const RichDocument& source, RichDocument& target) {
    // The copy holds what the document's RTF holds, without making and reading the RTF text
    // (a third of a composition's time).
    target.ReplaceSelectionWithCopy(source, true);
}

void DeleteTrailingEmptyLines(RichDocument& document) {
    auto lines = document.Lines();
    for (int i = lines.Count() - 1; i >= 1 && lines[i].isEmpty(); --i)
        lines.Delete(i);
}

void MoveToTop(RichDocument& document) {
    document.SetSelStart(0);
    document.ShowCaret();
}

} // namespace tavelorn
