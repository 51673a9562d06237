// RTF written by real word processors, with the plain text that a word processor extracts.
#include "documentsnapshot.h"
#include "pipeline/richdocument.h"
#include "pipeline/rtf/codepages.h"
#include "pipeline/rtf/rtfreader.h"
#include "pipeline/rtf/rtfwriter.h"
#include "pipeline/usererror.h"
#include "qtprinters.h"
#include "tempfolder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextBlock>
#include <QUrl>
#include <gtest/gtest.h>
#include <iostream>

namespace tavelorn {
namespace {

QDir corpusFolder() {
    return QDir(QStringLiteral(TAVELORN_CORPUS_DIR "/rtf"));
}

QStringList corpusFiles() {
    return corpusFolder().entryList({QStringLiteral("*.rtf")}, QDir::Files, QDir::Name);
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Both sides are compared without what only the extractor adds or drops: blank lines, white
// space around lines, and the width of white space within them (the extractor pads runs of
// spaces with narrow spaces). Symbol-font characters are kept by the extractor at their
// private-use code points, where the reader gives their Unicode equivalents; both sides are
// brought to the latter. Where the extractor sets list markers in front of items, the reader
// keeps them as paragraph attributes: unless both sides show them, they are removed.
enum class ListMarkers { Removed, Kept };

QStringList comparableLines(const QString& text, ListMarkers markers = ListMarkers::Removed) {
    static const QRegularExpression listMarker(
        QStringLiteral("^\\s*(?:[\\x{2022}\\x{25E6}\\x{25AA}\\x{25CF}\\x{F0B7}\\x{2013}o-]|"
                       "(?:\\d+|[a-zA-Z]|[ivxlcIVXLC]+)[.)])\\s+"));
    QStringList lines;
    for (QString line : text.split(u'\n')) {
        for (QChar& c : line) {
            if (c.unicode() >= 0xF020 && c.unicode() <= 0xF0FF)
                c = QChar(rtf::symbolToUnicode(c.unicode()));
        }
        if (markers == ListMarkers::Removed)
            line.remove(listMarker);
        line = line.simplified();
        if (!line.isEmpty())
            lines << line;
    }
    return lines;
}

// The document's lines as a word processor shows them: each item after its list marker.
QString shownText(const QTextDocument& document) {
    QStringList lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const ParagraphAttributes paragraph = paragraphAttributes(block);
        QString marker;
        if (paragraph.numbering == Numbering::Bullet) {
            marker = QStringLiteral("\u2022 ");
        } else if (paragraph.numbering == Numbering::Arabic) {
            const char* suffix = paragraph.numberingStyle == NumberingStyle::Period        ? ". "
                                 : paragraph.numberingStyle == NumberingStyle::Parenthesis ? ") "
                                                                                           : " ";
            marker = QString::number(listItemNumber(block)) + QLatin1String(suffix);
        }
        lines << marker + block.text();
    }
    return lines.join(u'\n');
}

QString documentText(RichDocument& document) {
    QString text = document.Text();
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}

// The extractor shows hidden text (`\v`), which word processors and the reader hide.
QString withoutHiddenText(const QString& name, QString text) {
    static const QMap<QString, QString> hidden = {
        {QStringLiteral("word_formatting.rtf"), QStringLiteral("secret")},
        {QStringLiteral("wordmac_inline_mix.rtf"), QStringLiteral("hidden")},
    };
    if (const auto it = hidden.constFind(name); it != hidden.constEnd()) {
        EXPECT_EQ(text.count(*it), 1) << "the hidden text is no longer where it was";
        text.remove(*it);
    }
    return text;
}

TEST(RtfCorpus, EveryFileReadsAsTheWordProcessorsText) {
    const QStringList files = corpusFiles();
    if (files.isEmpty())
        GTEST_SKIP() << "no corpus at " << TAVELORN_CORPUS_DIR;
    int compared = 0;
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        const QString path = corpusFolder().filePath(name);
        const QString expectedPath = path.chopped(4) + QStringLiteral(".expected.txt");
        RichDocument document;
        if (!QFile::exists(expectedPath)) {
            // A file no word processor could open: it is read, or refused with the message.
            try {
                document.Lines().LoadFromFile(path);
            } catch (const UserError& error) {
                EXPECT_EQ(error.message(), QStringLiteral("Erreur au chargement du flux"));
            }
            continue;
        }
        document.Lines().LoadFromFile(path);
        const QString expected = withoutHiddenText(name, QString::fromUtf8(readFile(expectedPath)));
        EXPECT_EQ(comparableLines(documentText(document)), comparableLines(expected));
        ++compared;
    }
    EXPECT_GT(compared, 0);
}

TEST(RtfCorpus, EveryFileSurvivesWriteAndReadRunByRun) {
    const QStringList files = corpusFiles();
    if (files.isEmpty())
        GTEST_SKIP() << "no corpus at " << TAVELORN_CORPUS_DIR;
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        const QByteArray original = readFile(corpusFolder().filePath(name));
        if (!rtf::looksLikeRtf(original))
            continue;
        QTextDocument first;
        rtf::read(original, first);
        QTextDocument second;
        rtf::read(rtf::write(first), second);
        EXPECT_EQ(second.toRawText(), first.toRawText());
        EXPECT_TRUE(paragraphsOf(second) == paragraphsOf(first));
    }
}

QString libreOffice() {
    for (const char* name : {"libreoffice", "soffice"}) {
        const QString path = QStandardPaths::findExecutable(QLatin1String(name));
        if (!path.isEmpty())
            return path;
    }
    return {};
}

// What we write must read in LibreOffice as it reads in our program: the same lines, and the
// same numbers and bullets in front of list items.
TEST(RtfCorpus, EveryRewrittenFileReadsInLibreOfficeAsWeReadIt) {
    const QString office = libreOffice();
    if (office.isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed (Debian's libreoffice-writer-nogui brings "
                        "it): the rewritten corpus files are not read back by it";
    const QStringList files = corpusFiles();
    if (files.isEmpty())
        GTEST_SKIP() << "no corpus at " << TAVELORN_CORPUS_DIR;
    const TempFolder folder;
    QMap<QString, QString> ours;
    QStringList written;
    for (const QString& name : files) {
        RichDocument document;
        try {
            document.Lines().LoadFromFile(corpusFolder().filePath(name));
        } catch (const UserError&) {
            continue; // a robustness case that we refuse
        }
        folder.write(name, rtf::write(document.document()));
        ours[name] = shownText(document.document());
        written << folder.path(name);
    }
    QProcess converter;
    converter.start(
        office,
        QStringList{QStringLiteral("--headless"), QStringLiteral("--norestore"),
                    QStringLiteral("-env:UserInstallation=") +
                        QUrl::fromLocalFile(folder.path(QStringLiteral("profile"))).toString(),
                    QStringLiteral("--convert-to"), QStringLiteral("txt:Text (encoded):UTF8"),
                    QStringLiteral("--outdir"), folder.path(QStringLiteral("text"))} +
            written);
    ASSERT_TRUE(converter.waitForFinished(10 * 60 * 1000)) << "LibreOffice did not finish";

    int agreeing = 0;
    for (auto it = ours.cbegin(); it != ours.cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        const QByteArray text =
            folder.read(QStringLiteral("text/") + it.key().chopped(4) + QStringLiteral(".txt"));
        if (text.isEmpty()) {
            ADD_FAILURE() << "LibreOffice did not convert it";
            continue;
        }
        const QStringList expected = comparableLines(it.value(), ListMarkers::Kept);
        const QStringList theirs =
            comparableLines(QString::fromUtf8(text).remove(u'\uFEFF'), ListMarkers::Kept);
        EXPECT_EQ(theirs, expected);
        agreeing += theirs == expected;
    }
    std::cout << "LibreOffice reads " << agreeing << " of " << ours.size()
              << " rewritten corpus files as we read them\n";
}

} // namespace
} // namespace tavelorn
