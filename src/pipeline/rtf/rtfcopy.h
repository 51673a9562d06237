#pragma once

class QTextDocument;

namespace tavelorn {
class DocumentBuilder;
}

namespace tavelorn::rtf {

/// Copies every line of `source` through `builder` as writing `source` in RTF and reading it
/// back would give it, each line followed by a line break when `breakAfterLast`, else all but
/// the last: the attributes RTF carries (sizes in half points, opaque colours, lists numbered
/// as written) and nothing else, without making or reading the RTF text.
void copyAsRtfCarries(const QTextDocument& source, DocumentBuilder& builder, bool breakAfterLast);

} // namespace tavelorn::rtf
