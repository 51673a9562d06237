#pragma once

#include <QString>
#include <functional>

namespace tavelorn {

class RichDocument;

/// Replaces every occurrence of `search` (any letter case, anywhere) by `replacement`, left
/// to right; the inserted text takes the attributes of the first character it replaces.
/// `found`, when given, hears of every occurrence (position, length) before anything changes.
void ReplaceAll(RichDocument& document, const QString& search, const QString& replacement,
                const std::function<void(int position, int length)>& found = {});

/// Inserts the whole of `source`, with the attributes its RTF carries, at the selection of
/// `target`; every line of the source arrives followed by a line break.
void AppendRichText(const RichDocument& source, RichDocument& target);

/// Deletes empty lines at the end, never the first line.
void DeleteTrailingEmptyLines(RichDocument& document);

/// Puts the caret at the start and brings it into view.
void MoveToTop(RichDocument& document);

} // namespace tavelorn
