#include "config/lists.h"
#include "expectusererror.h"
#include "qtprinters.h"
#include "tempfolder.h"

#include <QDir>
#include <gtest/gtest.h>

namespace tavelorn {
namespace {

TEST(ListFile, EveryLineEndEndsAnEntryAndAFinalOneAddsNone) {
    struct Case {
        const char* name;
        QByteArray file;
        QStringList lines;
    };
    const Case cases[] = {
        {"crlf", "a\r\nb\r\n", {"a", "b"}},
        {"lf", "a\nb\n", {"a", "b"}},
        {"cr", "a\rb\r", {"a", "b"}},
        {"no final line end", "a\r\nb", {"a", "b"}},
        {"empty lines inside are entries", "a\r\n\r\n\r\nb\r\n", {"a", "", "", "b"}},
        {"a final empty line", "a\r\n\r\n", {"a", ""}},
        {"empty file", "", {}},
        {"only a line end", "\r\n", {""}},
        {"mixed", "a\rb\nc\r\nd", {"a", "b", "c", "d"}},
        {"entries keep their blanks", "  a  \r\n", {"  a  "}},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder.write(QStringLiteral("L.TXT"), c.file);
        const std::optional<LineList> list = readListFile(folder.path(QStringLiteral("L.TXT")));
        ASSERT_TRUE(list);
        EXPECT_EQ(list->lines, c.lines);
    }
    EXPECT_FALSE(readListFile(folder.path(QStringLiteral("missing.TXT"))));
    EXPECT_FALSE(readListFile(folder.folder()));
}

TEST(ListFile, IsWrittenBackInTheEncodingItWasReadIn) {
    struct Case {
        const char* name;
        QByteArray file;
        const char* added;
        QByteArray written;
    };
    const Case cases[] = {
        {"windows-1252", "cr\xE9\x61tinine\r\n", "œdème", "cr\xE9\x61tinine\r\n\x9C\x64\xE8me\r\n"},
        {"utf-8", "cr\xC3\xA9\x61tinine\r\n", "œ", "cr\xC3\xA9\x61tinine\r\n\xC5\x93\r\n"},
        {"utf-8 with mark", "\xEF\xBB\xBFx\r\n", "y", "\xEF\xBB\xBFx\r\ny\r\n"},
        {"utf-8 with a stray windows-1252 byte",
         "\xC3\xA9t\xC3\xA9 \xC3\xA9t\xC3\xA9 \xC3\xA9t\xC3\xA9 \xC3\xA9t\xC3\xA9\r\nfi\xE8vre\r\n",
         "œ",
         "\xC3\xA9t\xC3\xA9 \xC3\xA9t\xC3\xA9 \xC3\xA9t\xC3\xA9 "
         "\xC3\xA9t\xC3\xA9\r\nfi\xEF\xBF\xBDvre\r\n\xC5\x93\r\n"},
        {"utf-16le", QByteArray("\xFF\xFEx\0\r\0\n\0", 8), "é",
         QByteArray("\xFF\xFEx\0\r\0\n\0\xE9\0\r\0\n\0", 14)},
        {"windows-1252 that cannot hold the new entry", "\xE9\r\n", "≥ 10",
         "\xEF\xBB\xBF\xC3\xA9\r\n\xE2\x89\xA5 10\r\n"},
        {"lf files are written with crlf", "a\nb", "c", "a\r\nb\r\nc\r\n"},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.path(QStringLiteral("L.TXT"));
        folder.write(QStringLiteral("L.TXT"), c.file);
        LineList list = *readListFile(path);
        list.lines << QString::fromUtf8(c.added);
        writeListFile(path, list);
        EXPECT_EQ(folder.read(QStringLiteral("L.TXT")), c.written);
    }
}

TEST(ListFile, ANewListIsWindows1252AndAnEmptyOneAnEmptyFile) {
    TempFolder folder;
    writeListFile(folder.path(QStringLiteral("new.TXT")), {{"é", "x"}, {}});
    EXPECT_EQ(folder.read(QStringLiteral("new.TXT")), "\xE9\r\nx\r\n");
    writeListFile(folder.path(QStringLiteral("empty.TXT")), {});
    EXPECT_TRUE(folder.exists(QStringLiteral("empty.TXT")));
    EXPECT_EQ(folder.read(QStringLiteral("empty.TXT")), QByteArray());
}

TEST(ListFile, AFailedWriteSaysWhichFileAndWhy) {
    TempFolder folder;
    folder.write(QStringLiteral("afile"), "kept");
    const QString path = folder.path(QStringLiteral("afile/MEMO_TITRES.TXT"));
    expectUserError(
        [&] {
            writeListFile(path, {{"x"}, {}});
        },
        QStringLiteral("Impossible de créer le fichier \"%1\" : dossier introuvable")
            .arg(QDir::toNativeSeparators(path)));
    EXPECT_EQ(folder.read(QStringLiteral("afile")), "kept");
}

TEST(ListFile, ABigFileIsReadWhole) {
    TempFolder folder;
    QByteArray line = QByteArray(99, 'x') + '\n';
    QByteArray big;
    big.reserve(50 * 1024 * 1024);
    while (big.size() < 50 * 1024 * 1024)
        big.append(line);
    folder.write(QStringLiteral("big.TXT"), big);
    const std::optional<LineList> list = readListFile(folder.path(QStringLiteral("big.TXT")));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->lines.size(), big.size() / line.size());
}

TEST(ListFile, ABinaryFileIsReadAsTextAndWrittenBackWithoutLoss) {
    TempFolder folder;
    QByteArray binary;
    for (int i = 0; i < 256; ++i)
        binary.append(static_cast<char>(i == '\r' || i == '\n' ? ' ' : i));
    binary.append("\r\n");
    folder.write(QStringLiteral("bin.TXT"), binary);
    const std::optional<LineList> list = readListFile(folder.path(QStringLiteral("bin.TXT")));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->lines.size(), 1);
    writeListFile(folder.path(QStringLiteral("bin.TXT")), *list);
    EXPECT_EQ(folder.read(QStringLiteral("bin.TXT")), binary);
}

TEST(PairList, SplitsAtTheFirstEqualsAndLooksUpIgnoringCase) {
    const PairList list = PairList::fromLines(
        {"****FIN****= ^", "Endo=col", "a=b=c", "ENDO=second", "no equals here", "="});
    ASSERT_EQ(list.rows.size(), 6u);
    EXPECT_EQ(list.rows[0].key(), "****FIN****");
    EXPECT_EQ(list.rows[0].value(), " ^");
    EXPECT_EQ(list.rows[2].key(), "a");
    EXPECT_EQ(list.rows[2].value(), "b=c");
    EXPECT_EQ(list.rows[4].key(), "");
    EXPECT_EQ(list.rows[4].value(), "");
    EXPECT_EQ(list.value("endo"), "col");
    EXPECT_EQ(list.value("missing"), "");
}

TEST(PairList, WritesRowsBackAndKeepsALineWithoutEqualsUntilItIsEdited) {
    PairList list = PairList::fromLines({"k=v", "typo without equals", "="});
    EXPECT_EQ(list.lines(), (QStringList{"k=v", "typo without equals", "="}));
    list.rows[1].setKey("fixed");
    EXPECT_EQ(list.lines(), (QStringList{"k=v", "fixed=", "="}));
}

} // namespace
} // namespace tavelorn
