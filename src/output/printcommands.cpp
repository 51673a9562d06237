/*
 * Converts a margin in millimetres into a page rectangle within a printer's printable area, and
 * runs the print and printer-choice commands on the workspace. Printing checks the body, shows the
 * print dialog, then prints the final document inside the margin. Printer choice goes through
 * Printers::select, and a name the system does not know is reported as a UserError.
 */
#include "printcommands.h"

#include "app/workspace.h"
#include "pipeline/usererror.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/printers.h"

#include <cmath>

namespace tavelorn {

namespace {

// Millimetres to device dots, the product in whole numbers and halves to the even neighbour.
int dots(int millimetres, int dotsPerInch) {
    // Example: 20 mm at 600 dpi gives 20*600/25.4 = 472.44, so 472 dots.
    return static_cast<int>(std::nearbyint(millimetres * dotsPerInch / 25.4));
}

} // namespace

// The unprintable border already counts toward the margin, so it is subtracted: with a 50-dot
// border, a 472-dot margin leaves 422 dots of inset. The right and bottom insets mirror the left
// and top ones. For a 4800 by 6800 printable area this gives (422,422) to (4377,6377).
QRect PageRectangle(const PrintableArea& area, int margin) {
    const QPoint offset = area.printable.topLeft() - area.paper.topLeft();
    const int left = std::max(dots(margin, area.dotsPerInchX) - offset.x(), 0);
    const int top = std::max(dots(margin, area.dotsPerInchY) - offset.y(), 0);
    const int right = area.printable.width() - left;
    const int bottom = area.printable.height() - top;
    if (left >= right || top >= bottom)
        return {};
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

PrintCommands::PrintCommands(Workspace& workspace, Printers& printers, Dialogs& dialogs,
                             const Clock& clock)
    : workspace_(workspace)
    , printers_(printers)
    , dialogs_(dialogs)
    , clock_(clock) {}

// The emptiness check is on the body, but what is printed is the final document; the margin is
// rounded to whole millimetres.
void PrintCommands::DoPrint() {
    if (workspace_.RTF_BODY.Text().isEmpty()) {
        dialogs_.message(MessageKind::Plain, QString(),
                         QStringLiteral("Ce document n'a pas de contenu !"));
        return;
    }
    if (!printers_.printDialog())
        return;
    PrintWithMargin(workspace_.RTF, PrintJobTitle(),
                    static_cast<int>(std::lround(workspace_.margin)));
}

// Fields past the list's end give empty strings, which leaves double spaces in the title rather
// than failing.
QString PrintCommands::PrintJobTitle() const {
    const FieldList& fields = workspace_.fields;
    const auto field = [&fields](int index) {
        return index < fields.count() ? fields.value(fields.name(index)) : QString();
    };
    return QStringLiteral("%1 %2 %3 [%4] %5")
        .arg(field(0), field(1), field(2), workspace_.title,
             clock_.now().date().toString(QStringLiteral("yyyyMMdd")));
}

void PrintCommands::PrintWithMargin(const RichDocument& document, const QString& title,
                                    int margin) {
    const PrintableArea area = printers_.printableArea();
    QRect pageRect = PageRectangle(area, margin);
    // The fallback begins at the printable area's own origin, with its full size.
    if (pageRect.isEmpty())
        pageRect = QRect(QPoint(), area.printable.size());
    printers_.print(document.document(), pageRect, title);
}

bool PrintCommands::HasPrinters() const {
    return !printers_.names().isEmpty();
}

QString PrintCommands::CurrentPrinterName() const {
    return printers_.currentName();
}

void PrintCommands::SelectPrinterByName(const QString& name) {
    if (!printers_.select(name))
        throw UserError(
            QString::fromUtf16(u"L'imprimante \"%1\" n'est pas installée sur ce poste.\r\n\r\n"
                               u"Rien n'a été imprimé.")
                .arg(name));
}

void PrintCommands::showSetupDialog() {
    printers_.setupDialog();
}

// An empty selection returns quietly. A failed select refreshes the list before throwing; indexOf
// gives -1 when the current printer is not listed.
void PrintCommands::selectListedPrinter() {
    const QString listed = workspace_.printers.selectedName();
    if (listed.isEmpty() || printers_.select(listed))
        return;
    // Removed since the list was filled: the list shows the installed printers again, the
    // current one selected, as the status bar names it.
    PrinterSettings& settings = workspace_.printers;
    settings.names = printers_.names();
    settings.selected = static_cast<int>(settings.names.indexOf(printers_.currentName()));
    throw UserError(
        QString::fromUtf16(u"L'imprimante \"%1\" n'est plus installée sur ce poste.").arg(listed));
}

// The name is stored before selecting, so it stays stored even when SelectPrinterByName throws.
void PrintCommands::designateDefaultPrinter() {
    const QString name = workspace_.printers.selectedName();
    if (name.isEmpty())
        return;
    const Answer answer = dialogs_.confirm(
        Question::OkCancel, QString(),
        QStringLiteral("Remettre l'imprimante \"PAR DEFAUT\" :\r\n\r\n\"") + name +
            QStringLiteral("\r\n\r\nPour désigner une imprimante vous devez d'abord la "
                           "selectionner dans la liste des imprimantes disponibles"));
    if (answer != Answer::Ok)
        return;
    workspace_.printers.defaultPrinterName = name;
    SelectPrinterByName(name);
}

} // namespace tavelorn
