#include "output/pdfdocument.h"
#include "pipeline/richdocument.h"
#include "tempfolder.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace tavelorn {
namespace {

constexpr double pointsPerMillimetre = 72 / 25.4;

/// What poppler reads of a PDF file: its text, and the words with their left edges.
struct PdfReading {
    QString text;
    std::vector<double> wordLefts; ///< in points from the page's left edge
    int pages = 0;
};

PdfReading readPdf(const QString& path) {
    PdfReading reading;
    QProcess text;
    text.start(QStringLiteral("pdftotext"),
               {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    text.waitForFinished();
    reading.text = QString::fromUtf8(text.readAllStandardOutput());
    QProcess boxes;
    boxes.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    boxes.waitForFinished();
    const QString html = QString::fromUtf8(boxes.readAllStandardOutput());
    static const QRegularExpression word(QStringLiteral("<word xMin=\"([0-9.]+)\""));
    for (auto match = word.globalMatch(html); match.hasNext();)
        reading.wordLefts.push_back(match.next().captured(1).toDouble());
    reading.pages = static_cast<int>(html.count(QStringLiteral("<page ")));
    return reading;
}

class PdfDocumentTest : public testing::Test {
protected:
    void SetUp() override {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            GTEST_SKIP()
                << "pdftotext is not installed (scripts/install-deps installs poppler-utils)";
    }

    QString write(const RichDocument& document, int margin) {
        const QString path = folder.path(QStringLiteral("document.pdf"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(pdfOf(document, margin));
        return path;
    }

    TempFolder folder;
};

TEST_F(PdfDocumentTest, HoldsTheDocumentsTextFromTheMarginOn) {
    RichDocument document;
    document.SetText(
        QStringLiteral("FROTTIS CERVICO-VAGINAL\nCellularité : 12 %\nRésultat 4,52 €"));
    for (int margin : {0, 20, 35}) {
        SCOPED_TRACE(margin);
        const PdfReading reading = readPdf(write(document, margin));
        EXPECT_EQ(reading.text.simplified(),
                  QStringLiteral("FROTTIS CERVICO-VAGINAL Cellularité : 12 % Résultat 4,52 €"));
        ASSERT_FALSE(reading.wordLefts.empty());
        const double left = *std::min_element(reading.wordLefts.begin(), reading.wordLefts.end());
        EXPECT_NEAR(left, margin * pointsPerMillimetre, pointsPerMillimetre);
    }
}

TEST_F(PdfDocumentTest, ALongDocumentRunsOnPagesWithEveryLine) {
    RichDocument document;
    QStringList lines;
    for (int line = 1; line <= 300; ++line)
        lines << QStringLiteral("ligne %1").arg(line);
    document.SetText(lines.join(QLatin1Char('\n')));
    const PdfReading reading = readPdf(write(document, 20));
    EXPECT_GT(reading.pages, 3);
    const QStringList read = reading.text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QStringList printed;
    for (const QString& line : read) {
        if (!line.trimmed().isEmpty() && !line.startsWith(QLatin1Char('\f')))
            printed << line.trimmed();
        else if (line.startsWith(QLatin1Char('\f')) && line.size() > 1)
            printed << line.mid(1).trimmed();
    }
    EXPECT_EQ(printed, lines) << "no line lost or cut between pages, nothing added";
}

} // namespace
} // namespace tavelorn
