#include "config/datafolderlock.h"
#include "expectusererror.h"
#include "tempfolder.h"

#include <QDir>
#include <gtest/gtest.h>

namespace tavelorn {
namespace {

using std::chrono::milliseconds;

TEST(DataFolderLock, OneHolderAtATime) {
    TempFolder folder;
    {
        const DataFolderLock held(folder.folder(), milliseconds(0));
        expectUserError([&] { DataFolderLock(folder.folder(), milliseconds(50)); },
                        QStringLiteral("Le dossier \"%1\" est occupé par un autre enregistrement "
                                       "de la configuration (une autre fenêtre ou un autre "
                                       "poste). Réessayez dans un instant.")
                            .arg(QDir::toNativeSeparators(QDir(folder.folder()).absolutePath())));
    }
    EXPECT_NO_THROW(DataFolderLock(folder.folder(), milliseconds(0))) << "released with its holder";
    EXPECT_TRUE(QDir(folder.folder()).isEmpty()) << "the lock file goes with its holder";
}

TEST(DataFolderLock, AFolderThatCannotHoldItLeavesTheWritesToSayWhy) {
    TempFolder folder;
    folder.write("afile", "x");
    for (const char* name : {"missing", "afile"}) {
        SCOPED_TRACE(name);
        EXPECT_NO_THROW(DataFolderLock(folder.path(name), milliseconds(50)));
    }
}

} // namespace
} // namespace tavelorn
