#pragma once

#include <QByteArray>

class QTextDocument;

namespace tavelorn::rtf {

/// Writes the characters from position `from` up to `to` (-1: the end) of a document as
/// RTF with a Windows-1252 code page, a font and a colour table, and lists as word processors
/// write them (a list table, with each marker in `\listtext` for readers without lists).
QByteArray write(const QTextDocument& document, int from = 0, int to = -1);

} // namespace tavelorn::rtf
