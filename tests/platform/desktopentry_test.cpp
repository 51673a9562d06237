/*
 * Checks DesktopEntry, which reads a freedesktop .desktop file and builds the command that opens a
 * given file with it. read parses the file's [Desktop Entry] group, and commandFor expands the
 * Exec line's field codes and quoting. find looks an entry up by its id in the XDG data folders.
 * DataFolders points those folders at temporary ones, so the test does not depend on the machine.
 */
#include "platform/qt/desktopentry.h"
#include "qtprinters.h"
#include "tempfolder.h"

#include <QDir>
#include <gtest/gtest.h>

namespace tavelorn {
namespace {

/// XDG_DATA_HOME and XDG_DATA_DIRS pointed at a temporary folder while the test runs.
class DataFolders {
public:
    // The previous values are saved before the variables are changed, so the destructor can put
    // them back.
    DataFolders()
        : home_(qgetenv("XDG_DATA_HOME"))
        , dirs_(qgetenv("XDG_DATA_DIRS")) {
        QDir().mkpath(user.path("applications"));
        QDir().mkpath(system.path("applications"));
        qputenv("XDG_DATA_HOME", QFile::encodeName(user.path(QString())));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(system.path(QString())));
    }
    ~DataFolders() {
        restore("XDG_DATA_HOME", home_);
        restore("XDG_DATA_DIRS", dirs_);
    }
    DataFolders(const DataFolders&) = delete;
    DataFolders& operator=(const DataFolders&) = delete;

    TempFolder user;
    TempFolder system;

private:
    // qgetenv gives a null array for an unset variable, so such a variable is unset again instead
    // of being set to an empty value.
    static void restore(const char* name, const QByteArray& value) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }

    QByteArray home_;
    QByteArray dirs_;
};

// The Name and Icon written here are what %c and %i expand to in the cases below.
QByteArray entryWith(const QByteArray& exec) {
    return "[Desktop Entry]\nType=Application\nName=Editeur\nIcon=editeur\nExec=" + exec +
           "\nMimeType=text/plain;\n";
}

TEST(DesktopEntry, TheExecLineGivesTheProgramAndItsArgumentsWithTheFile) {
    struct Case {
        const char* what;
        QByteArray exec;
        QStringList command; ///< FILE stands for the file, ENTRY for the entry's own file
    };
    // In "a value's escapes come first", the key-file escapes first turn echo\s\\$0 into echo \$0.
    // The quoting rules then turn \$ into $, which leaves "echo $0". %i expands to two arguments,
    // --icon and the icon name; %k expands to the entry file's path, and %% to one percent sign.
    const Case cases[] = {
        {"the file in place of %f", "gedit %f", {"gedit", "FILE"}},
        {"a list or a link code takes the one file", "kate -b %U", {"kate", "-b", "FILE"}},
        {"a line without a file code takes it last", "mousepad", {"mousepad", "FILE"}},
        {"a code inside a word is expanded there", "editor --file=%u", {"editor", "--file=FILE"}},
        {"quotes hold blanks and escaped quotes",
         R"("/opt/mon éditeur/bin" "a \"b\"" %f)",
         {"/opt/mon éditeur/bin", "a \"b\"", "FILE"}},
        {"a value's escapes come first",
         R"(sh -c "echo\s\\$0" %f)",
         {"sh", "-c", "echo $0", "FILE"}},
        {"the icon, the name, the entry and a percent",
         "ed %i --title=%c %k 100%% %f",
         {"ed", "--icon", "editeur", "--title=Editeur", "ENTRY", "100%", "FILE"}},
        {"deprecated codes leave nothing", "ed %d %m %f", {"ed", "FILE"}},
        {"a quote left open is malformed", R"("ed %f)", {}},
        {"an empty line starts nothing", "  ", {}},
    };
    const TempFolder folder;
    // The name holds a blank and capitals, so each expansion must keep it as one unchanged
    // argument.
    const QString file = QStringLiteral("/home/cabinet/NOTES tavelorn.TXT");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        folder.write("editeur.desktop", entryWith(c.exec));
        const std::optional<DesktopEntry> entry =
            DesktopEntry::read(folder.path("editeur.desktop"));
        // A blank Exec gives no entry at all. An open quote, by contrast, still gives an entry,
        // but its command is empty.
        if (c.exec.trimmed().isEmpty()) {
            EXPECT_FALSE(entry.has_value());
            continue;
        }
        ASSERT_TRUE(entry.has_value());
        QStringList expected = c.command;
        expected.replaceInStrings(QStringLiteral("FILE"), file);
        // replaceInStrings also replaces inside words, so "--file=FILE" becomes "--file=" followed
        // by the path.
        expected.replaceInStrings(QStringLiteral("ENTRY"), folder.path("editeur.desktop"));
        EXPECT_EQ(entry->commandFor(file), expected);
    }
}

TEST(DesktopEntry, OnlyTheDesktopEntryGroupCounts) {
    const TempFolder folder;
    // The Exec keys in the action groups before and after must be ignored, and blanks around "="
    // are allowed.
    folder.write("editeur.desktop",
                 "# comment\n[Desktop Action new]\nExec=wrong --new\n\n[Desktop Entry]\n"
                 "Name[fr]=Éditeur\nName = Editeur\nExec = right %f\n"
                 "[Desktop Action other]\nExec=wrong --other\n");
    const std::optional<DesktopEntry> entry = DesktopEntry::read(folder.path("editeur.desktop"));
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry->commandFor("notes.txt"), (QStringList{"right", "notes.txt"}));
}

TEST(DesktopEntry, IsFoundInTheUsersDataFolderFirstThenTheSystems) {
    const DataFolders folders;
    folders.system.write("applications/editeur.desktop", entryWith("system %f"));
    folders.system.write("applications/cache.desktop", entryWith("cache %f"));
    folders.user.write("applications/editeur.desktop", entryWith("user %f"));
    QDir().mkpath(folders.system.path("applications/kde4"));
    folders.system.write("applications/kde4/kate.desktop", entryWith("kate %f"));
    folders.user.write("applications/hidden.desktop", entryWith("hidden %f") + "Hidden=true\n");
    folders.user.write("applications/vim.desktop", entryWith("vim %F") + "Terminal=true\n");

    // Both folders hold editeur.desktop, and the copy in the user's folder wins.
    const std::optional<DesktopEntry> editor = DesktopEntry::find("editeur.desktop");
    ASSERT_TRUE(editor.has_value());
    EXPECT_EQ(editor->commandFor("a"), (QStringList{"user", "a"}));
    const std::optional<DesktopEntry> cache = DesktopEntry::find("cache.desktop");
    ASSERT_TRUE(cache.has_value());
    EXPECT_EQ(cache->commandFor("a"), (QStringList{"cache", "a"}));
    // An entry in a subfolder is found by an id that joins the folder name and the file name with
    // a hyphen.
    const std::optional<DesktopEntry> inFolder = DesktopEntry::find("kde4-kate.desktop");
    ASSERT_TRUE(inFolder.has_value()) << "an entry in a vendor's folder";
    EXPECT_EQ(inFolder->commandFor("a"), (QStringList{"kate", "a"}));
    // Entries marked Hidden, or that need a terminal, are not returned. An empty id, or one
    // containing "..", finds nothing.
    EXPECT_FALSE(DesktopEntry::find("hidden.desktop").has_value());
    EXPECT_FALSE(DesktopEntry::find("vim.desktop").has_value()) << "it would have no terminal";
    EXPECT_FALSE(DesktopEntry::find("missing.desktop").has_value());
    EXPECT_FALSE(DesktopEntry::find(QString()).has_value());
    EXPECT_FALSE(DesktopEntry::find("../applications/editeur.desktop").has_value());
}

} // namespace
} // namespace tavelorn
