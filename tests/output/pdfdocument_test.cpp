/*
 * Tests that pdfOf turns a RichDocument into a PDF whose text, margins and page breaks are right.
 * Each test writes the bytes to a temporary file and reads them back with poppler's pdftotext.
 * readPdf gathers the text and each word's horizontal edges, which the tests compare with the
 * margin converted from millimetres to points. Tests are skipped where pdftotext is not installed.
 */
#include "output/pdfdocument.h"
#include "pipeline/richdocument.h"
#include "tempfolder.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextDocument>
#include <QTextOption>
#include <gtest/gtest.h>

namespace tavelorn {
namespace {

// PDF units are points of 1/72 inch and an inch is 25.4 mm, so 20 mm is about 56.7 points.
constexpr double pointsPerMillimetre = 72 / 25.4;

// An A4 page is 210 mm wide: 210 × 72 / 25.4 gives these points.
constexpr double a4Width = 595.28; // points

/// What poppler reads of a PDF file: its text, and the words with their left and right edges.
struct PdfReading {
    QString text;
    std::vector<double> wordLefts;  ///< in points from the page's left edge
    std::vector<double> wordRights; ///< in points from the page's left edge
    int pages = 0;
};

PdfReading readPdf(const QString& path) {
    PdfReading reading;
    // The first run gives the plain text in UTF-8, with a form feed between pages. The second,
    // with -bbox, gives an HTML listing of every word's box.
    QProcess text;
    text.start(QStringLiteral("pdftotext"),
               {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    text.waitForFinished();
    reading.text = QString::fromUtf8(text.readAllStandardOutput());
    QProcess boxes;
    boxes.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    boxes.waitForFinished();
    const QString html = QString::fromUtf8(boxes.readAllStandardOutput());
    // Only xMin and xMax are captured; yMin is matched only to anchor the pattern between them.
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\""));
    for (auto match = word.globalMatch(html); match.hasNext();) {
        const QRegularExpressionMatch box = match.next();
        reading.wordLefts.push_back(box.captured(1).toDouble());
        reading.wordRights.push_back(box.captured(2).toDouble());
    }
    // Each page opens one <page element in the -bbox output.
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

    // Each call writes to the same file name, so a later write replaces the earlier one. A failed
    // open is recorded, but the path is still returned.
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
        // The leftmost word must start within one millimetre of the margin; a 20 mm margin puts it
        // near 56.7 points.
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
    // pdftotext puts a form feed before a new page's first line, so that mark is stripped from the
    // line. A line holding only the form feed is skipped.
    for (const QString& line : read) {
        if (!line.trimmed().isEmpty() && !line.startsWith(QLatin1Char('\f')))
            printed << line.trimmed();
        else if (line.startsWith(QLatin1Char('\f')) && line.size() > 1)
            printed << line.mid(1).trimmed();
    }
    EXPECT_EQ(printed, lines) << "no line lost or cut between pages, nothing added";
}

TEST_F(PdfDocumentTest, ALineWiderThanThePageWrapsInsideTheMarginsWhateverThePreviewShows) {
    RichDocument document;
    const QString conclusion =
        QStringLiteral("CONCLUSION : absence de lésion focale hépatique, voies biliaires non "
                       "dilatées, pancréas et rate sans particularité, pas d'épanchement, "
                       "aspect normal des deux reins.");
    const QString address = QStringLiteral("https://resultats.laboratoire.example/") +
                            QString(150, u'x') + QStringLiteral("/fin");
    document.SetText(conclusion + QStringLiteral("\n") + address);
    // The preview lays its document out without wrapping, and says so in the document itself.
    QTextOption unwrapped = document.document().defaultTextOption();
    unwrapped.setWrapMode(QTextOption::NoWrap);
    document.document().setDefaultTextOption(unwrapped);
    // The width the unwrapped preview needs, compared at the end to show that printing did not lay
    // out the preview's document again.
    const qreal shownWidth = document.document().idealWidth();

    const int margin = 20;
    const PdfReading reading = readPdf(write(document, margin));
    // Letters only: a word may break anywhere, and poppler reads "fi" as its ligature.
    const auto letters = [](const QString& text) {
        return text.normalized(QString::NormalizationForm_KC).simplified().remove(u' ');
    };
    EXPECT_EQ(letters(reading.text), letters(conclusion + address))
        << "every word printed, none lost past the page's edge";
    ASSERT_FALSE(reading.wordRights.empty());
    const double right = *std::max_element(reading.wordRights.begin(), reading.wordRights.end());
    // The rightmost word must end before the right margin, with one point of slack.
    EXPECT_LE(right, a4Width - margin * pointsPerMillimetre + 1);
    // With form feeds removed and the ends trimmed, the two source lines would give one line
    // break. More than two means both lines wrapped.
    EXPECT_GT(QString(reading.text).remove(u'\f').trimmed().count(u'\n'), 2)
        << "both long lines wrap:\n"
        << reading.text.toStdString();

    EXPECT_EQ(document.document().defaultTextOption().wrapMode(), QTextOption::NoWrap);
    EXPECT_EQ(document.document().idealWidth(), shownWidth) << "the preview's layout is left alone";
}

} // namespace
} // namespace tavelorn
