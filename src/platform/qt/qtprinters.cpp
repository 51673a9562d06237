#include "qtprinters.h"

#include "pipeline/usererror.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>
#include <memory>

namespace tavelorn {

namespace {

std::unique_ptr<QPrinter> printerNamed(const QString& name) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setPrinterName(name);
    printer->setFullPage(true);
    return printer;
}

} // namespace

QtPrinters::QtPrinters()
    : current_(QtPrinters::defaultName()) {}

QStringList QtPrinters::names() const {
    return QPrinterInfo::availablePrinterNames();
}

QString QtPrinters::defaultName() const {
    return QPrinterInfo::defaultPrinterName();
}

bool QtPrinters::select(const QString& name) {
    if (!names().contains(name))
        return false;
    current_ = name;
    return true;
}

PrintableArea QtPrinters::printableArea() const {
    const auto printer = printerNamed(current_);
    PrintableArea area;
    area.dotsPerInchX = printer->logicalDpiX();
    area.dotsPerInchY = printer->logicalDpiY();
    area.paper = printer->paperRect(QPrinter::DevicePixel).toRect();
    area.printable = printer->pageRect(QPrinter::DevicePixel).toRect();
    return area;
}

void QtPrinters::print(const QTextDocument& document, const QRect& pageRect,
                       const QString& jobTitle) {
    if (!names().contains(current_))
        throw UserError(QStringLiteral("L'imprimante \"%1\" est introuvable.").arg(current_));
    const auto printer = printerNamed(current_);
    printer->setDocName(jobTitle);
    // The document is laid out at the printer's resolution, one page rectangle per sheet.
    std::unique_ptr<QTextDocument> copy(document.clone());
    copy->documentLayout()->setPaintDevice(printer.get());
    copy->setPageSize(pageRect.size());
    QPainter painter;
    if (!painter.begin(printer.get()))
        throw UserError(QStringLiteral("Impossible d'imprimer sur \"%1\".").arg(current_));
    const int pages = copy->pageCount();
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            printer->newPage();
        painter.save();
        painter.translate(pageRect.topLeft());
        painter.translate(0, -page * pageRect.height());
        const QRect visible(0, page * pageRect.height(), pageRect.width(), pageRect.height());
        copy->drawContents(&painter, visible);
        painter.restore();
    }
    painter.end();
}

} // namespace tavelorn
