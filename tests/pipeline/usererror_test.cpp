/*
 * Runs each failing operation for real and catches whatever std::exception it throws. The test
 * then compares the text messageOf gives for it with the expected message, path and reason
 * included.
 */
#include "config/lists.h"
#include "config/settingsstore.h"
#include "pipeline/richdocument.h"
#include "pipeline/usererror.h"
#include "tempfolder.h"

#include <QDir>
#include <functional>
#include <gtest/gtest.h>
#include <new>
#include <vector>

namespace tavelorn {
namespace {

// Each failure as the window's or the command line's handler shows it: the exact French
// message of the place that failed, and never the English text of an exception.
TEST(UserError, EveryFailureReachesTheUserInFrench) {
    TempFolder folder;
    // A folder named "held" makes every attempt to write a file at that path fail.
    QDir(folder.folder()).mkdir("held");
    // Messages show the path with native separators, so the expected text is built the same way.
    const QString held = QDir::toNativeSeparators(folder.path("held"));
    RichDocument document;
    document.SetText(QStringLiteral("compte rendu"));
    struct Case {
        const char* what;
        std::function<void()> fail;
        QString shown;
    };
    // One case loads an RTF header followed by 100000 opening braces, which is deeper nesting than
    // the loader accepts.
    const Case cases[] = {
        {"a setting written where a folder stands",
         [&] { SettingsStore(folder.path("held")).WriteString("RTF", "MARGE", "20"); },
         QStringLiteral("Impossible d'écrire dans %1 : c'est un dossier").arg(held)},
        {"a list written where a folder stands",
         [&] {
             writeListFile(folder.path("held"), {{"x"}, {}});
         },
         QStringLiteral("Impossible de créer le fichier \"%1\" : c'est un dossier").arg(held)},
        {"a document saved where a folder stands",
         [&] { document.Lines().SaveToFile(folder.path("held")); },
         QStringLiteral("Erreur à l'enregistrement du flux dans \"%1\" : c'est un dossier")
             .arg(held)},
        {"a document loaded from RTF nested too deep",
         [&] { document.Lines().LoadFromData("{\\rtf1 " + QByteArray(100000, '{')); },
         QStringLiteral("Erreur au chargement du flux : groupes imbriqués trop profondément.")},
        {"a lookup of something the program does not have",
         [] {
             // at on an empty vector throws std::out_of_range, a library exception with no French
             // text of its own.
             const std::vector<int> none;
             (void)none.at(0);
         },
         QStringLiteral("L'opération a échoué : erreur interne du programme.")},
        {"a memory that runs out", [] { throw std::bad_alloc(); },
         QStringLiteral("L'opération a échoué : mémoire insuffisante.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.fail();
            // This line is reached only if the operation returned normally, and that fails the
            // case.
            ADD_FAILURE() << "no error";
        } catch (const std::exception& error) {
            EXPECT_EQ(messageOf(error).toStdString(), c.shown.toStdString());
        }
    }
}

} // namespace
} // namespace tavelorn
