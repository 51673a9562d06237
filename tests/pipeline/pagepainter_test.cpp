#include "pipeline/pagepainter.h"
#include "pipeline/richdocument.h"
#include "tempfolder.h"

#include <QAbstractTextDocumentLayout>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <gtest/gtest.h>

namespace tavelorn {
namespace {

// The width the first line takes, laid out as the document's fonts say.
qreal firstLineWidth(QTextDocument& document) {
    document.documentLayout()->documentSize();
    return document.firstBlock().layout()->lineAt(0).naturalTextWidth();
}

TEST(PrintableCopy, IsShapedWhereTheScreenIsNot) {
    // Kerning pairs: shaped, "AV" stands closer than its two letters side by side.
    RichDocument document;
    document.SetText(QStringLiteral("AVAVAVAVAVAVAVAVAVAVAVAVAVAVAV"));
    EXPECT_TRUE(document.document().defaultFont().styleStrategy() & QFont::PreferNoShaping);
    TempFolder folder;
    QPdfWriter writer(folder.path("page.pdf"));
    const std::unique_ptr<QTextDocument> printed =
        printableCopy(document.document(), writer, QRect(0, 0, 100000, 100000));
    const qreal shaped = firstLineWidth(*printed);
    QFont screenFont = printed->defaultFont();
    screenFont.setStyleStrategy(QFont::PreferNoShaping);
    printed->setDefaultFont(screenFont);
    EXPECT_LT(shaped, firstLineWidth(*printed));
}

} // namespace
} // namespace tavelorn
