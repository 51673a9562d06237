// RTF written by real word processors, with the plain text that a word processor extracts.
#include "documentsnapshot.h"
#include "pipeline/richdocument.h"
#include "pipeline/rtf/codepages.h"
#include "pipeline/rtf/rtfreader.h"
#include "pipeline/rtf/rtfwriter.h"
#include "pipeline/usererror.h"
#include "qtprinters.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextBlock>
#include <gtest/gtest.h>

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

// Both sides are compared without what only the extractor adds or drops: list markers in
// front of items, blank lines, white space around lines, and the width of white space
// within them (the extractor pads runs of spaces with narrow spaces). Symbol-font characters are
// kept by the extractor at their private-use code points, where the reader gives their Unicode
// equivalents; both sides are brought to the latter.
QStringList comparableLines(const QString& text) {
    static const QRegularExpression listMarker(
        QStringLiteral("^\\s*(?:[\\x{2022}\\x{25E6}\\x{25AA}\\x{25CF}\\x{F0B7}\\x{2013}o-]|"
                       "(?:\\d+|[a-zA-Z]|[ivxlcIVXLC]+)[.)])\\s+"));
    QStringList lines;
    for (QString line : text.split(u'\n')) {
        for (QChar& c : line) {
            if (c.unicode() >= 0xF020 && c.unicode() <= 0xF0FF)
                c = QChar(rtf::symbolToUnicode(c.unicode()));
        }
        line.remove(listMarker);
        line = line.simplified();
        if (!line.isEmpty())
            lines << line;
    }
    return lines;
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

} // namespace
} // namespace tavelorn
