#pragma once

#include <QByteArrayView>
#include <QString>

namespace tavelorn {

/// Decodes a text file as the practice's programs leave them: by its byte-order mark when it
/// has one, else as UTF-8 when the bytes are valid UTF-8, else as Windows-1252.
QString decodeText(QByteArrayView bytes);

} // namespace tavelorn
