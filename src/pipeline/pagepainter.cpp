#include "pagepainter.h"

#include <QAbstractTextDocumentLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextDocument>
#include <QTextOption>
#include <memory>

namespace tavelorn {

std::unique_ptr<QTextDocument> printableCopy(const QTextDocument& document,
                                             QPagedPaintDevice& device, const QRect& pageRect) {
    // A copy laid out for the device: the document on screen keeps its own layout.
    std::unique_ptr<QTextDocument> copy(document.clone());
    QFont base = copy->defaultFont();
    base.setStyleStrategy(QFont::PreferDefault);
    copy->setDefaultFont(base);
    copy->documentLayout()->setPaintDevice(&device);
    copy->setDocumentMargin(0);
    copy->setPageSize(pageRect.size());
    // The preview may run long lines on to the right; on paper every line wraps at the
    // page's width, and a word wider than the page (a long address) breaks where it must.
    QTextOption option = copy->defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    copy->setDefaultTextOption(option);
    return copy;
}

bool paintPages(const QTextDocument& document, QPagedPaintDevice& device, const QRect& pageRect) {
    const std::unique_ptr<QTextDocument> copy = printableCopy(document, device, pageRect);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const int pages = copy->pageCount();
    const int height = pageRect.height();
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            device.newPage();
        painter.save();
        painter.translate(pageRect.left(), pageRect.top() - page * height);
        // Lines touching the page's edges belong to the pages beside it: a clip that only
        // touches them would still write their text, hidden, into a PDF.
        copy->drawContents(&painter,
                           QRectF(0, page * height + 0.5, pageRect.width(), height - 1.0));
        painter.restore();
    }
    return painter.end();
}

} // namespace tavelorn
