#include "config/changesaver.h"
#include "config/settingsstore.h"
#include "expectusererror.h"
#include "tempfolder.h"

#include <QDir>
#include <gtest/gtest.h>

namespace tavelorn {
namespace {

using std::chrono::milliseconds;

// One run's view of a data folder with one INI file, two lists and a header.
class ChangeSaverTest : public testing::Test {
protected:
    ChangeSaverTest() {
        loaded.ini.setString("S", "K", "1");
        loaded.ini.setString("S", "J", "1");
        loaded.lists = {{folder.path("L.TXT"), {{"a"}, TextEncoding::Windows1252}},
                        {folder.path("M.TXT"), {{"m"}, TextEncoding::Windows1252}}};
        loaded.headerPath = folder.path("H.RTF");
        loaded.header = "{\\rtf1 loaded}";
        saver.remember(loaded, {});
    }

    QStringList files() const { return QDir(folder.folder()).entryList(QDir::Files, QDir::Name); }

    TempFolder folder;
    SettingsStore store{folder.path("main.INI"), milliseconds(50)};
    ChangeSaver saver{store};
    StoredFiles loaded;
};

TEST_F(ChangeSaverTest, ARunThatChangedNothingWritesNothing) {
    saver.save(loaded);
    EXPECT_TRUE(files().isEmpty());

    folder.write("main.INI", "[S]\r\nK=other\r\n");
    folder.write("L.TXT", "other\r\n");
    saver.save(loaded);
    EXPECT_EQ(files(), (QStringList{"L.TXT", "main.INI"}));
    EXPECT_EQ(folder.read("main.INI"), "[S]\r\nK=other\r\n");
    EXPECT_EQ(folder.read("L.TXT"), "other\r\n");
}

TEST_F(ChangeSaverTest, OnlyTheValuesThisRunChangedAreWritten) {
    folder.write("main.INI", "[S]\r\nK=1\r\nJ=set by another\r\n");
    StoredFiles now = loaded;
    now.ini.setString("S", "K", "2");
    now.ini.setString("T", "NEW", "n", folder.path("other.INI"));
    saver.save(now);
    EXPECT_EQ(folder.read("main.INI"), "[S]\r\nK=2\r\nJ=set by another\r\n");
    EXPECT_EQ(folder.read("other.INI"), "[T]\r\nNEW=n\r\n");
    EXPECT_EQ(files(), (QStringList{"main.INI", "other.INI"})) << "no list, no header";
}

TEST_F(ChangeSaverTest, AChangedListIsMergedIntoTheFileAsItIsNow) {
    folder.write("L.TXT", "a\r\nfrom another\r\n");
    StoredFiles now = loaded;
    now.lists[0].list.lines << "b";
    saver.save(now);
    EXPECT_EQ(folder.read("L.TXT"), "a\r\nfrom another\r\nb\r\n");
    EXPECT_FALSE(folder.exists("M.TXT"));
}

TEST_F(ChangeSaverTest, ASecondSaveWritesNothingNew) {
    StoredFiles now = loaded;
    now.ini.setString("S", "K", "2");
    now.lists[0].list.lines << "b";
    now.header = "{\\rtf1 edited}";
    saver.save(now);
    EXPECT_EQ(folder.read("L.TXT"), "a\r\nb\r\n");
    // Another program changes every file after this save.
    folder.write("main.INI", "[S]\r\nK=3\r\n");
    folder.write("L.TXT", "c\r\n");
    folder.write("H.RTF", "{\\rtf1 theirs}");
    saver.save(now);
    EXPECT_EQ(folder.read("main.INI"), "[S]\r\nK=3\r\n");
    EXPECT_EQ(folder.read("L.TXT"), "c\r\n");
    EXPECT_EQ(folder.read("H.RTF"), "{\\rtf1 theirs}");
}

TEST_F(ChangeSaverTest, TheHeaderIsWrittenWhenItChanged) {
    StoredFiles now = loaded;
    now.header = "{\\rtf1 edited}";
    saver.save(now);
    EXPECT_EQ(folder.read("H.RTF"), "{\\rtf1 edited}");
    EXPECT_EQ(files(), QStringList{"H.RTF"});
}

TEST_F(ChangeSaverTest, AFileThatCouldNotBeLoadedIsNeverWritten) {
    folder.write("H.RTF", "unreadable header");
    folder.write("L.TXT", "unreadable list");
    saver.remember(loaded, {folder.path("H.RTF"), folder.path("L.TXT")});
    StoredFiles now = loaded;
    now.header = "{\\rtf1 edited}";
    now.lists[0].list.lines << "b";
    now.lists[1].list.lines << "n";
    saver.save(now);
    EXPECT_EQ(folder.read("H.RTF"), "unreadable header");
    EXPECT_EQ(folder.read("L.TXT"), "unreadable list");
    EXPECT_EQ(folder.read("M.TXT"), "m\r\nn\r\n") << "the others are saved";
}

TEST_F(ChangeSaverTest, AChangedListThatCannotBeReadNowStopsTheSaveAndStaysAsItIs) {
    QDir(folder.folder()).mkdir("L.TXT");
    StoredFiles now = loaded;
    now.ini.setString("S", "K", "2");
    now.lists[0].list.lines << "b";
    now.lists[1].list.lines << "n";
    expectUserError([&] { saver.save(now); },
                    QStringLiteral("Le fichier \"%1\" n'a pas pu être lu : il ne sera pas modifié.")
                        .arg(QDir::toNativeSeparators(folder.path("L.TXT"))));
    EXPECT_TRUE(QFileInfo(folder.path("L.TXT")).isDir());
    EXPECT_TRUE(folder.exists("main.INI")) << "what came before stays written";
    EXPECT_FALSE(folder.exists("M.TXT")) << "what comes after is not written";
}

TEST_F(ChangeSaverTest, AListWrittenBeforeASaveStoppedIsNotMergedTwice) {
    folder.write("L.TXT", "a\r\nfrom another\r\n");
    QDir(folder.folder()).mkdir("M.TXT");
    StoredFiles now = loaded;
    now.lists[0].list.lines << "b";
    now.lists[1].list.lines << "n";
    EXPECT_THROW(saver.save(now), UserError);
    QDir(folder.folder()).rmdir("M.TXT");
    saver.save(now);
    EXPECT_EQ(folder.read("L.TXT"), "a\r\nfrom another\r\nb\r\n");
    EXPECT_EQ(folder.read("M.TXT"), "m\r\nn\r\n");
}

TEST_F(ChangeSaverTest, ASaveWaitsForTheFolderThenSaysItIsBusy) {
    StoredFiles now = loaded;
    now.ini.setString("S", "K", "2");
    now.lists[0].list.lines << "b";
    {
        const DataFolderLock held(folder.folder(), milliseconds(0));
        try {
            saver.save(now);
            FAIL() << "no error";
        } catch (const UserError& error) {
            EXPECT_TRUE(error.message().startsWith(
                QStringLiteral("Le dossier \"%1\" est occupé")
                    .arg(QDir::toNativeSeparators(QDir(folder.folder()).absolutePath()))))
                << error.message().toStdString();
        }
        EXPECT_EQ(files(), QStringList{"tavelorn.lock"}) << "nothing written";
    }
    saver.save(now);
    EXPECT_EQ(folder.read("L.TXT"), "a\r\nb\r\n");
}

} // namespace
} // namespace tavelorn
