#pragma once

#include <QByteArrayView>
#include <QString>
#include <stdexcept>

class QTextDocument;

namespace tavelorn::rtf {

/// Why a piece of RTF could not be read.
class ReadError : public std::runtime_error {
public:
    enum class Reason { NotRtf, NestedTooDeep };

    explicit ReadError(Reason reason);

    /// The reason in the user's words, in French ("ce n'est pas du RTF"); `what()` gives it
    /// in English for developers.
    QString userReason() const;

private:
    Reason reason_;
};

/// Whether the bytes are RTF at all (a `{\rtf` group, after optional white space).
bool looksLikeRtf(QByteArrayView data);

/// Reads RTF into an empty document: the text with its character and paragraph attributes.
/// Lenient with what word processors leave behind (unknown control words, unbalanced or
/// truncated groups); throws ReadError when the data is not RTF or nests too deep to read.
void read(QByteArrayView rtf, QTextDocument& document);

} // namespace tavelorn::rtf
