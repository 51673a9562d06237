/*
 * Serves the printing side with one QPrinter. It is created for the system's default printer on
 * first use, and select or the set-up dialog can replace it. printableAreaOf measures the sheet
 * and the printer's minimum margins in device dots. print checks that the printer still exists,
 * then paints the document through paintPages and reports failures as UserError.
 */
#include "qtprinters.h"

#include "pipeline/pagepainter.h"
#include "pipeline/usererror.h"
#include "printersetupdialog.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace tavelorn {

namespace {

std::unique_ptr<QPrinter> printerNamed(const QString& name) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!name.isEmpty())
        printer->setPrinterName(name);
    // The page loop places the text itself, from the sheet's corner.
    printer->setFullPage(true);
    return printer;
}

} // namespace

PrintableArea printableAreaOf(const QPrinter& printer) {
    PrintableArea area;
    area.dotsPerInchX = printer.logicalDpiX();
    area.dotsPerInchY = printer.logicalDpiY();
    area.paper = printer.paperRect(QPrinter::DevicePixel).toRect();
    QPageLayout layout = printer.pageLayout();
    // The minimum margins are read in points and converted to dots at the printer's resolution:
    // for example, 18 pt at 600 dpi is qRound(18 × 600 / 72) = 150 dots.
    layout.setUnits(QPageLayout::Point);
    const QMarginsF border = layout.minimumMargins();
    const auto dots = [](qreal points, int dpi) { return qRound(points * dpi / 72.0); };
    area.printable = area.paper.adjusted(
        dots(border.left(), area.dotsPerInchX), dots(border.top(), area.dotsPerInchY),
        -dots(border.right(), area.dotsPerInchX), -dots(border.bottom(), area.dotsPerInchY));
    return area;
}

QtPrinters::QtPrinters(QWidget* parent)
    : parent_(parent) {}

QtPrinters::~QtPrinters() = default;

// printer_ is created on the first use even from const methods, so every query sees the same
// printer.
QPrinter& QtPrinters::printer() const {
    if (!printer_)
        printer_ = printerNamed(QPrinterInfo::defaultPrinterName());
    return *printer_;
}

QStringList QtPrinters::names() const {
    return QPrinterInfo::availablePrinterNames();
}

QString QtPrinters::defaultName() const {
    return QPrinterInfo::defaultPrinterName();
}

QString QtPrinters::currentName() const {
    return printer().printerName();
}

bool QtPrinters::select(const QString& name) {
    // Qt would print on the default printer in place of one it does not know.
    if (!names().contains(name))
        return false;
    printer_ = printerNamed(name);
    return true;
}

PrintableArea QtPrinters::printableArea() const {
    return printableAreaOf(printer());
}

void QtPrinters::print(const QTextDocument& document, const QRect& pageRect,
                       const QString& jobTitle) {
    const QString name = currentName();
    // The printer may have been removed since it was chosen.
    if (!names().contains(name))
        throw UserError(QStringLiteral("L'imprimante \"%1\" est introuvable.").arg(name));
    printer().setDocName(jobTitle);
    // The whole document prints, whatever range the dialog offered.
    printer().setPrintRange(QPrinter::AllPages);
    const PrintableArea area = printableArea();
    // Full-page mode puts the origin at the paper's corner, so pageRect is shifted by the
    // printable area's offset on the sheet: a printable area starting at (150, 150) moves the
    // rectangle by (150, 150).
    const QRect onSheet = pageRect.translated(area.printable.topLeft() - area.paper.topLeft());
    if (!paintPages(document, printer(), onSheet))
        throw UserError(QStringLiteral("Impossible d'imprimer sur \"%1\".").arg(name));
}

bool QtPrinters::printDialog() {
    QPrintDialog dialog(&printer(), parent_);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    // A page range can be entered in the dialog, but print always resets the range to all pages.
    dialog.setMinMax(1, 9999);
    return dialog.exec() == QDialog::Accepted;
}

bool QtPrinters::setupDialog() {
    PrinterSetupDialog dialog(names(), currentName(), parent_);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    std::unique_ptr<QPrinter> chosen = dialog.takePrinter();
    if (!chosen)
        return false;
    // Matches printerNamed, so the page rectangle in print lines up with the sheet's corner the
    // same way whichever path made the printer.
    chosen->setFullPage(true);
    printer_ = std::move(chosen);
    return true;
}

} // namespace tavelorn
