#pragma once

#include <QByteArray>

namespace tavelorn {

class RichDocument;

/// The document as a PDF file's content: A4 pages with a margin of `margin` millimetres on
/// every side, laid out as a print of it would be.
QByteArray pdfOf(const RichDocument& document, int margin);

} // namespace tavelorn
