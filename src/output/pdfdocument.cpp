/*
 * Renders a RichDocument into an in-memory PDF on A4 portrait pages, using the same page rectangle
 * rule as printing. The printable area is taken to be the whole sheet, so the margin is measured
 * from the paper's edge.
 */
#include "pdfdocument.h"

#include "pipeline/pagepainter.h"
#include "pipeline/richdocument.h"
#include "pipeline/usererror.h"
#include "platform/printers.h"
#include "printcommands.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPdfWriter>

namespace tavelorn {

QByteArray pdfOf(const RichDocument& document, int margin) {
    QByteArray content;
    QBuffer buffer(&content);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, {}));
        // A PDF page has no unprintable border: the printable area is the whole sheet.
        PrintableArea area;
        area.dotsPerInchX = writer.resolution();
        area.dotsPerInchY = writer.resolution();
        // The sheet in the writer's own dots, so PageRectangle converts millimetres at the
        // writer's resolution.
        area.paper = writer.pageLayout().fullRectPixels(writer.resolution());
        area.printable = area.paper;
        QRect pageRect = PageRectangle(area, margin);
        // A margin too large for the sheet falls back to the whole page rather than an empty one.
        if (pageRect.isEmpty())
            pageRect = area.paper;
        // A failed paint throws, so the caller writes no file.
        if (!paintPages(document.document(), writer, pageRect))
            throw UserError(documentSaveError);
    }
    return content;
}

} // namespace tavelorn
