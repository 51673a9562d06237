#include "config/inivalues.h"
#include "config/settingsstore.h"
#include "expectusererror.h"
#include "filesizelimit.h"
#include "qtprinters.h"
#include "tempfolder.h"

#include <QDir>
#include <QLocale>
#include <gtest/gtest.h>

namespace tavelorn {
namespace {

QByteArray utf16le(const QString& text) {
    QByteArray bytes("\xFF\xFE", 2);
    bytes.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    return bytes;
}

// Files as the original Windows program and hand edits leave them.
struct ReadCase {
    const char* name;
    QByteArray file;
    const char* section;
    const char* key;
    const char* expected; ///< nullptr: the default
};

TEST(SettingsStoreRead, ReadsFilesAsWindowsDoes) {
    const QByteArray longValue(5000, 'x');
    const ReadCase cases[] = {
        {"crlf", "[RTF]\r\nMARGE=20\r\n", "RTF", "MARGE", "20"},
        {"case-insensitive names", "[font]\r\nfont.color=255\r\n", "FONT", "FONT.COLOR", "255"},
        {"blanks around", "[S]\r\n  KEY  =  12  \r\n", "S", "key", "12"},
        {"tabs are blanks", "[S]\r\n\tKEY\t=\tv\t\r\n", "S", "key", "v"},
        {"non-breaking space is text", "[S]\r\nK=\xA0v\r\n", "S", "K", "\u00A0v"},
        {"double quotes removed", "[S]\r\nK=\"  quoted  \"\r\n", "S", "K", "  quoted  "},
        {"single quotes removed", "[S]\r\nK='q'\r\n", "S", "K", "q"},
        {"mismatched quotes stay", "[S]\r\nK=\"q'\r\n", "S", "K", "\"q'"},
        {"one quote stays", "[S]\r\nK=\"\r\n", "S", "K", "\""},
        {"empty quotes", "[S]\r\nK=\"\"\r\n", "S", "K", ""},
        {"empty value is empty", "[S]\r\nK=\r\n", "S", "K", ""},
        {"blank value is empty", "[S]\r\nK=   \r\n", "S", "K", ""},
        {"missing key", "[S]\r\nK=1\r\n", "S", "X", nullptr},
        {"missing section", "[S]\r\nK=1\r\n", "T", "K", nullptr},
        {"empty file", "", "S", "K", nullptr},
        {"windows-1252 accents", "[S]\r\nK=\xE9t\xE9 \x9C\x80\r\n", "S", "K", "été œ€"},
        {"windows-1252 undefined byte", "[S]\r\nK=\x81\r\n", "S", "K", "\u0081"},
        {"utf-8 without mark", "[S]\r\nK=\xC3\xA9t\xC3\xA9\r\n", "S", "K", "été"},
        {"utf-8 with mark", "\xEF\xBB\xBF[S]\r\nK=\xE2\x89\xA5\r\n", "S", "K", "≥"},
        {"utf-16le with mark", utf16le(QStringLiteral("[S]\r\nK=€ œ\r\n")), "S", "K", "€ œ"},
        {"first duplicate key wins", "[S]\r\nK=1\r\nk=2\r\n", "S", "K", "1"},
        {"only the first section block", "[S]\r\nA=1\r\n[T]\r\n[S]\r\nB=2\r\n", "S", "B", nullptr},
        {"keys before any section", "K=top\r\n[S]\r\nK=in\r\n", "", "K", "top"},
        {"blank lines", "\r\n[S]\r\n\r\n\r\nK=v\r\n\r\n", "S", "K", "v"},
        {"lone LF and CR line ends", "[S]\nA=1\rK=v", "S", "K", "v"},
        {"split at the first equals", "[S]\r\nk==v=w\r\n", "S", "k", "=v=w"},
        {"comment line", "[S]\r\n;K=hidden\r\n", "S", "K", nullptr},
        {"indented comment", "[S]\r\n  ;K=hidden\r\n", "S", "K", nullptr},
        {"hash is not a comment", "[S]\r\n#K=1\r\n", "S", "#K", "1"},
        {"no comment after a value", "[S]\r\nK=v ; c\r\n", "S", "K", "v ; c"},
        {"header up to the last bracket", "[[T]]\r\nK=1\r\n", "[T]", "K", "1"},
        {"text after the header", "[S] junk\r\nK=1\r\n", "S", "K", "1"},
        {"unclosed bracket is no header", "[S]\r\n[T\r\nK=1\r\n", "S", "K", "1"},
        {"spaces inside names count", "[My  Sec]\r\nK=1\r\n", "My Sec", "K", nullptr},
        {"spaces around section names do not", "[  S  ]\r\nK=1\r\n", "S", "K", "1"},
        {"NUL ends a value", QByteArray("[S]\r\nK=ab\0cd\r\n", 14), "S", "K", "ab"},
        {"line without equals is no key", "[S]\r\nK\r\n", "S", "K", nullptr},
    };
    TempFolder folder;
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        folder.write(QStringLiteral("case.ini"), c.file);
        const SettingsStore store(folder.path(QStringLiteral("case.ini")));
        const QString value = store.ReadString(QString::fromUtf8(c.section),
                                               QString::fromUtf8(c.key), QStringLiteral("<def>"));
        EXPECT_EQ(value, c.expected ? QString::fromUtf8(c.expected) : QStringLiteral("<def>"));
    }
}

TEST(SettingsStoreRead, ALongValueIsReadWhole) {
    TempFolder folder;
    const QByteArray value(5000, 'x');
    folder.write(QStringLiteral("long.ini"), "[S]\r\nK=" + value + "\r\n");
    const SettingsStore store(folder.path(QStringLiteral("long.ini")));
    EXPECT_EQ(store.ReadString(QStringLiteral("S"), QStringLiteral("K"), {}).size(), 5000);
}

TEST(SettingsStoreRead, NumbersAndFlags) {
    struct Case {
        const char* value;
        int integer; ///< with default -7
        bool flag;   ///< with default true
    };
    const Case cases[] = {
        {"12", 12, true},
        {"  12  ", 12, true},
        {"-16777207", -16777207, true},
        {"0x1F", 31, true},
        {"0X1f", 31, true},
        {"$1F", 31, true},
        {"$FFFFFFFF", -1, true},
        {"0", 0, false},
        {"True", -7, true},
        {"", -7, true},
        {"12abc", -7, true},
        {"0x", -7, true},
        {"99999999999", -7, true},
        {"+5", 5, true},
        {"1.5", -7, true},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        folder.write(QStringLiteral("n.ini"), QByteArray("[S]\r\nK=") + c.value + "\r\n");
        const SettingsStore store(folder.path(QStringLiteral("n.ini")));
        EXPECT_EQ(store.ReadInteger(QStringLiteral("S"), QStringLiteral("K"), -7), c.integer);
        EXPECT_EQ(store.ReadBool(QStringLiteral("S"), QStringLiteral("K"), true), c.flag);
    }
}

TEST(SettingsStoreRead, FloatsFollowTheRegionalSettings) {
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    TempFolder folder;
    const SettingsStore store(folder.path(QStringLiteral("f.ini")));
    IniValues values;
    values.setFloat(QStringLiteral("RTF"), QStringLiteral("MARGE"), 20);
    values.setFloat(QStringLiteral("RTF"), QStringLiteral("HALF"), 12.5);
    store.write(values);
    EXPECT_EQ(folder.read(QStringLiteral("f.ini")), "[RTF]\r\nMARGE=20\r\nHALF=12,5\r\n");
    EXPECT_EQ(store.ReadFloat(QStringLiteral("RTF"), QStringLiteral("HALF"), 0), 12.5);
    store.WriteString(QStringLiteral("RTF"), QStringLiteral("BAD"), QStringLiteral("vingt"));
    EXPECT_EQ(store.ReadFloat(QStringLiteral("RTF"), QStringLiteral("BAD"), 3), 3);
    EXPECT_EQ(store.ReadFloat(QStringLiteral("RTF"), QStringLiteral("NONE"), 4), 4);
    QLocale::setDefault(saved);
}

struct WriteCase {
    const char* name;
    QByteArray before;
    const char* section;
    const char* key;
    const char* value;
    QByteArray after;
};

TEST(SettingsStoreWrite, ChangesOneLineAndLeavesTheRest) {
    const WriteCase cases[] = {
        {"new file", "", "S", "K", "v", "[S]\r\nK=v\r\n"},
        {"replace in place keeping the spelling", "[s]\r\n; note\r\nKey=1\r\nB=2\r\n", "S", "KEY",
         "2", "[s]\r\n; note\r\nKey=2\r\nB=2\r\n"},
        {"new key after the section's last line", "[S]\r\nA=1\r\n\r\n[T]\r\nB=2\r\n", "S", "C", "3",
         "[S]\r\nA=1\r\nC=3\r\n\r\n[T]\r\nB=2\r\n"},
        {"new section at the end", "[S]\r\nA=1\r\n", "T", "B", "2", "[S]\r\nA=1\r\n[T]\r\nB=2\r\n"},
        {"missing final line end is added", "[S]\r\nA=1", "S", "B", "2", "[S]\r\nA=1\r\nB=2\r\n"},
        {"other line ends stay", "[S]\nA=1\nB=2\n", "S", "A", "9", "[S]\nA=9\nB=2\n"},
        {"leading blanks dropped", "", "S", "K", "  v ", "[S]\r\nK=v \r\n"},
        {"quotes written as given", "", "S", "K", "\"q\"", "[S]\r\nK=\"q\"\r\n"},
        {"empty value", "[S]\r\nK=1\r\n", "S", "K", "", "[S]\r\nK=\r\n"},
        {"only the first block", "[S]\r\nA=1\r\n[S]\r\nK=old\r\n", "S", "K", "new",
         "[S]\r\nA=1\r\nK=new\r\n[S]\r\nK=old\r\n"},
        {"keys before any section", "A=1\r\n[S]\r\n", "", "B", "2", "A=1\r\nB=2\r\n[S]\r\n"},
        {"a line break cannot inject keys", "", "S", "K", "a\r\n[T]\r\nX=1",
         "[S]\r\nK=a  [T]  X=1\r\n"},
    };
    TempFolder folder;
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(folder.path(QStringLiteral("w.ini")));
        if (!c.before.isEmpty())
            folder.write(QStringLiteral("w.ini"), c.before);
        const SettingsStore store(folder.path(QStringLiteral("w.ini")));
        store.WriteString(QString::fromUtf8(c.section), QString::fromUtf8(c.key),
                          QString::fromUtf8(c.value));
        EXPECT_EQ(folder.read(QStringLiteral("w.ini")), c.after);
    }
}

TEST(SettingsStoreWrite, KeepsTheFilesEncodingOrLosesNothing) {
    struct Case {
        const char* name;
        QByteArray before;
        const char* value;
        QByteArray after;
    };
    const Case cases[] = {
        {"windows-1252 stays", "[S]\r\nA=\xE9\r\n", "œ", "[S]\r\nA=\xE9\r\nK=\x9C\r\n"},
        {"utf-8 stays", "[S]\r\nA=\xC3\xA9\r\n", "œ", "[S]\r\nA=\xC3\xA9\r\nK=\xC5\x93\r\n"},
        {"a character outside windows-1252 turns the file to utf-8 with a mark",
         "[S]\r\nA=\xE9\r\n", "≥", "\xEF\xBB\xBF[S]\r\nA=\xC3\xA9\r\nK=\xE2\x89\xA5\r\n"},
        {"a new file with such a character", "", "≥ 5", "\xEF\xBB\xBF[S]\r\nK=\xE2\x89\xA5 5\r\n"},
        {"utf-16le stays", utf16le(QStringLiteral("[S]\r\n")), "é≥",
         utf16le(QStringLiteral("[S]\r\nK=é≥\r\n"))},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(folder.path(QStringLiteral("e.ini")));
        if (!c.before.isEmpty())
            folder.write(QStringLiteral("e.ini"), c.before);
        const SettingsStore store(folder.path(QStringLiteral("e.ini")));
        store.WriteString(QStringLiteral("S"), QStringLiteral("K"), QString::fromUtf8(c.value));
        EXPECT_EQ(folder.read(QStringLiteral("e.ini")), c.after);
    }
}

TEST(SettingsStoreWrite, AnEmptyFileNameMeansTheMainFile) {
    TempFolder folder;
    const SettingsStore store(folder.path(QStringLiteral("Main.INI")));
    IniValues values;
    values.setInteger(QStringLiteral("S"), QStringLiteral("N"), -5, QString());
    values.setBool(QStringLiteral("S"), QStringLiteral("B"), true);
    store.write(values);
    EXPECT_EQ(folder.read(QStringLiteral("Main.INI")), "[S]\r\nN=-5\r\nB=1\r\n");
    EXPECT_EQ(store.ReadInteger(QStringLiteral("S"), QStringLiteral("N"), 0,
                                folder.path(QStringLiteral("Main.INI"))),
              -5);
}

TEST(SettingsStoreWrite, AFailedWriteNamesTheFileAndDestroysNothing) {
    TempFolder folder;
    folder.write(QStringLiteral("afile"), "content");
    folder.write(QStringLiteral("kept.ini"), "[S]\r\nK=1\r\n");
    const QString inFolderThatIsAFile = folder.path(QStringLiteral("afile/STYLES.INI"));
    const QString inMissingFolder = folder.path(QStringLiteral("missing/STYLES.INI"));
    const QString aFolder = folder.path(QString());
    for (const QString& bad : {inFolderThatIsAFile, inMissingFolder}) {
        SCOPED_TRACE(bad.toStdString());
        const SettingsStore store(bad);
        expectUserError([&] { store.WriteString(QStringLiteral("S"), QStringLiteral("K"), {}); },
                        QStringLiteral("Impossible d'écrire dans %1 : dossier introuvable")
                            .arg(QDir::toNativeSeparators(bad)));
        EXPECT_EQ(store.ReadString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("d")),
                  QStringLiteral("d"));
    }
    const SettingsStore onFolder(QDir(aFolder).absolutePath());
    expectUserError([&] { onFolder.WriteString(QStringLiteral("S"), QStringLiteral("K"), {}); },
                    QStringLiteral("Impossible d'écrire dans %1 : c'est un dossier")
                        .arg(QDir::toNativeSeparators(QDir(aFolder).absolutePath())));
    EXPECT_EQ(folder.read(QStringLiteral("afile")), "content");
    EXPECT_EQ(folder.read(QStringLiteral("kept.ini")), "[S]\r\nK=1\r\n");
}

TEST(SettingsStoreWrite, AFullDiskKeepsTheWholeFileAndSaysSo) {
#ifndef Q_OS_UNIX
    GTEST_SKIP() << "size limits are POSIX";
#else
    TempFolder folder;
    QByteArray settings;
    for (int i = 0; i < 67; ++i)
        settings += "[SECTION" + QByteArray::number(i) + "]\r\nCLE=valeur\r\n";
    folder.write(QStringLiteral("tavelorn.INI"), settings);
    const SettingsStore store(folder.path(QStringLiteral("tavelorn.INI")));
    {
        const FileSizeLimit disk(256);
        expectUserError(
            [&] { store.WriteString(QStringLiteral("OPTIONS"), QStringLiteral("FROM"), "a@b.fr"); },
            QStringLiteral("Impossible d'écrire dans %1 : fichier trop grand")
                .arg(QDir::toNativeSeparators(folder.path(QStringLiteral("tavelorn.INI")))));
    }
    EXPECT_EQ(folder.read(QStringLiteral("tavelorn.INI")), settings);
#endif
}

TEST(SettingsStoreWrite, ValuesAreWrittenFileByFileEachReadAndWrittenOnce) {
    TempFolder folder;
    folder.write("main.INI", "[S]\r\nA=1\r\n");
    const SettingsStore store(folder.path("main.INI"));
    IniValues values;
    values.setString("S", "A", "2");
    values.setString("T", "B", "x", folder.path("other.INI"));
    values.setString("S", "C", "3", folder.path("main.INI"));
    store.write(values);
    EXPECT_EQ(folder.read("main.INI"), "[S]\r\nA=2\r\nC=3\r\n");
    EXPECT_EQ(folder.read("other.INI"), "[T]\r\nB=x\r\n");
    EXPECT_NO_THROW(SettingsStore(folder.path("missing/x.INI")).write(IniValues()))
        << "nothing to write: no file, no lock";
}

TEST(SettingsStoreWrite, WritesWaitForTheDataFolderWhileAnotherWriterHoldsIt) {
    TempFolder folder;
    const SettingsStore store(folder.path("main.INI"), std::chrono::milliseconds(50));
    {
        const DataFolderLock other(folder.folder(), std::chrono::milliseconds(0));
        EXPECT_THROW(store.WriteString("S", "K", "v"), UserError);
        EXPECT_FALSE(folder.exists("main.INI"));
    }
    store.WriteString("S", "K", "v");
    EXPECT_EQ(folder.read("main.INI"), "[S]\r\nK=v\r\n");
}

TEST(SettingsStoreWrite, AFileThatCannotBeReadIsNotReplaced) {
    TempFolder folder;
    folder.write("main.INI", "[S]\r\nA=1\r\n");
    QFile::setPermissions(folder.path("main.INI"), QFileDevice::WriteOwner);
    if (QFile(folder.path("main.INI")).open(QIODevice::ReadOnly))
        GTEST_SKIP() << "this user reads files whatever their mode";
    const SettingsStore store(folder.path("main.INI"));
    expectUserError([&] { store.WriteString("S", "K", "v"); },
                    QStringLiteral("Impossible d'écrire dans %1 : accès refusé")
                        .arg(QDir::toNativeSeparators(folder.path("main.INI"))));
    QFile::setPermissions(folder.path("main.INI"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(folder.read("main.INI"), "[S]\r\nA=1\r\n");
}

TEST(SettingsStoreRead, BinaryFileGivesDefaultsOrItsText) {
    TempFolder folder;
    QByteArray binary;
    for (int i = 0; i < 4096; ++i)
        binary.append(static_cast<char>((i * 7919) & 0xFF));
    folder.write(QStringLiteral("bin.ini"), binary);
    const SettingsStore store(folder.path(QStringLiteral("bin.ini")));
    EXPECT_EQ(store.ReadInteger(QStringLiteral("RTF"), QStringLiteral("MARGE"), 20), 20);
    store.WriteString(QStringLiteral("RTF"), QStringLiteral("MARGE"), QStringLiteral("25"));
    EXPECT_EQ(store.ReadInteger(QStringLiteral("RTF"), QStringLiteral("MARGE"), 20), 25);
}

} // namespace
} // namespace tavelorn
