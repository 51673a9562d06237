#include "config/filelocations.h"
#include "qtprinters.h"
#include "tempfolder.h"

#include <QDir>
#include <gtest/gtest.h>

namespace tavelorn {
namespace {

TEST(FileLocations, NamesComeFromTheProgramFile) {
    struct Case {
        const char* program;
        const char* name;
        const char* iniName;
    };
    const Case cases[] = {
        {"/opt/app/tavelorn", "tavelorn", "tavelorn.INI"},
        {"/opt/app/Tavelorn.exe", "Tavelorn", "Tavelorn.INI"},
        {"/opt/app/my.tool.bin", "my.tool", "my.tool.INI"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        const FileLocations locations =
            FileLocations::forProgramFile(c.program, {}, true, QStringLiteral("/home/u/.config/t"));
        EXPECT_EQ(locations.ProgramName(), c.name);
        EXPECT_EQ(locations.ProgramFolder(), QDir::toNativeSeparators("/opt/app/"));
        EXPECT_EQ(locations.MainIniFile(), QDir::toNativeSeparators("/opt/app/") + c.iniName);
        EXPECT_EQ(locations.file("STYLES.INI"), QDir::toNativeSeparators("/opt/app/STYLES.INI"));
    }
}

TEST(FileLocations, TheEnvironmentOrAnUnwritableFolderMovesTheData) {
    const FileLocations overridden = FileLocations::forProgramFile(
        "/usr/bin/tavelorn", "/srv/cabinet", false, QStringLiteral("/home/u/.config/tavelorn"));
    EXPECT_EQ(overridden.ProgramFolder(), QDir::toNativeSeparators("/srv/cabinet/"));
    EXPECT_EQ(overridden.MainIniFile(), QDir::toNativeSeparators("/srv/cabinet/tavelorn.INI"));

    const FileLocations installed = FileLocations::forProgramFile(
        "/usr/bin/tavelorn", {}, false, QStringLiteral("/home/u/.config/tavelorn"));
    EXPECT_EQ(installed.ProgramFolder(), QDir::toNativeSeparators("/home/u/.config/tavelorn/"));
    EXPECT_EQ(installed.MainIniFile(),
              QDir::toNativeSeparators("/home/u/.config/tavelorn/tavelorn.INI"));
}

TEST(FileLocations, AnInstalledProgramsFolderNeverHoldsTheDataEvenWhenWritable) {
    const TempFolder build;
    EXPECT_TRUE(FileLocations::programFolderHoldsData(build.folder())) << "a build folder";
    const TempFolder prefix;
    QDir().mkpath(prefix.path("bin"));
    QDir().mkpath(prefix.path("share/tavelorn"));
    EXPECT_FALSE(FileLocations::programFolderHoldsData(prefix.path("bin")))
        << "bin/ beside share/tavelorn, as root may write /usr/bin";
}

TEST(FileLocations, TheRunningProgramHonoursTavelornDir) {
    TempFolder folder;
    const QByteArray saved = qgetenv("TAVELORN_DIR");
    qputenv("TAVELORN_DIR", folder.path("data").toUtf8());
    const FileLocations locations = FileLocations::ofThisProgram();
    qputenv("TAVELORN_DIR", saved);
    EXPECT_EQ(locations.ProgramFolder(), QDir::toNativeSeparators(folder.path("data") + u'/'));
    EXPECT_TRUE(QDir(folder.path("data")).exists()) << "the data folder is made when missing";
    EXPECT_EQ(locations.MainIniFile(), locations.ProgramFolder() + "tavelorn_tests.INI");
}

} // namespace
} // namespace tavelorn
