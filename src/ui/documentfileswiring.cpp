/*
 * Binds each save, word-processor and reload command of DocumentFiles to its action through the
 * runner's onCommand. Each lambda keeps only a reference to `files`, so `files` must outlive the
 * actions it is wired to.
 */
#include "documentfileswiring.h"

#include "commandrunner.h"
#include "output/documentfiles.h"

namespace tavelorn {

void wireDocumentFiles(const CommandActions& actions, DocumentFiles& files,
                       const CommandRunner& runner) {
    runner.onCommand(actions, "saveDocument", [&files] { files.saveDocument(); });
    // Each key is spelled exactly as the method it calls, mixed case and underscores included.
    runner.onCommand(actions, "HEAD_SAVE", [&files] { files.HEAD_SAVE(); });
    runner.onCommand(actions, "BODY_SAVE", [&files] { files.BODY_SAVE(); });
    runner.onCommand(actions, "saveAllRtf", [&files] { files.saveAllRtf(); });
    runner.onCommand(actions, "editHeaderInWordProcessor",
                     [&files] { files.editHeaderInWordProcessor(); });
    runner.onCommand(actions, "editBodyInWordProcessor",
                     [&files] { files.editBodyInWordProcessor(); });
    runner.onCommand(actions, "openInWordProcessor", [&files] { files.openInWordProcessor(); });
    runner.onCommand(actions, "reloadHeader", [&files] { files.reloadHeader(); });
    runner.onCommand(actions, "reloadBody", [&files] { files.reloadBody(); });
}

} // namespace tavelorn
