/*
 * Composes a result without a window. readResult takes the bytes from a file or from standard
 * input. HeadlessComposition::compose loads the configuration into a workspace, puts the bytes
 * into its body and drives a Composer with console dialogs, a view that has no editors, and no
 * clipboard. The settings are loaded before the body is filled and before the composer is built on
 * that workspace.
 */
#include "headlesscomposition.h"

#include "app/composer.h"
#include "app/configuration.h"
#include "app/headlessports.h"
#include "app/workspace.h"
#include "pipeline/filewriting.h"
#include "pipeline/usererror.h"

#include <QFile>

namespace tavelorn {

QByteArray readResult(const QString& path) {
    QFile file(path);
    const bool fromInput = path.isEmpty() || path == QLatin1String("-");
    const bool opened =
        fromInput ? file.open(stdin, QIODevice::ReadOnly) : file.open(QIODevice::ReadOnly);
    const QByteArray data = opened ? file.readAll() : QByteArray();
    // A read error after a successful open also throws, so a file that was only partly read is
    // never handed on as a result.
    if (!opened || file.error() != QFileDevice::NoError)
        throw UserError(QStringLiteral("Impossible de lire le contenu « %1 » : %2")
                            .arg(fromInput ? QStringLiteral("entrée standard") : path,
                                 readFailureReason(file)));
    return data;
}

void HeadlessComposition::compose(Workspace& workspace, const QByteArray& result,
                                  const Clock& clock) const {
    ConsoleDialogs dialogs;
    HeadlessView view;
    NoClipboard clipboard;
    // The program's own files, so that the composer sees what the window sees.
    const QString program = QStringLiteral("tavelorn");
    // When a folder is given, the configuration is read from there; otherwise it is read from the
    // program's own files beside it.
    const FileLocations locations =
        configurationFolder ? FileLocations::forProgramFile(program, *configurationFolder, true, {})
                            : FileLocations::ofProgramBeside(program);
    Configuration(workspace, locations, dialogs, clock).loadSettings();
    workspace.RTF_BODY.Lines().LoadFromData(result);
    // With recording on, the body is kept as it arrived before any rule changes it, so that the
    // changes can be shown against it.
    if (recording)
        workspace.received.receive(workspace.RTF_BODY);
    Composer composer(workspace, clipboard, view, dialogs, clock);
    composer.setRecording(recording);
    // The body-only path assigns the split fields to the workspace itself, while the full path
    // passes the raw argument to start.
    if (bodyOnly) {
        workspace.fields.assign(FieldList::splitArgument(fields));
        composer.composeBodyOnly();
    } else {
        composer.start(fields);
        if (fields.isEmpty())
            composer.DoCompose(); // the program composes on request; here it is the request
    }
}

} // namespace tavelorn
