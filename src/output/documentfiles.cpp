#include "documentfiles.h"

#include "app/configuration.h"
#include "app/workspace.h"
#include "pdfdocument.h"
#include "pipeline/filewriting.h"
#include "pipeline/usererror.h"
#include "platform/dialogs.h"
#include "platform/shell.h"
#include "platform/view.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <cmath>

namespace tavelorn {

namespace {

const QString bodyFile = QStringLiteral("@CONTENU.RTF");

// The folder of a file, without a trailing separator unless it is a root.
QString folderOf(const QString& path) {
    return QDir::toNativeSeparators(QFileInfo(path).absolutePath());
}

// The title as a file name: what no file name may hold, here or on a system the file is
// copied to ("10/12/2026" would name folders), becomes "-".
QString fileNameOf(const QString& title) {
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|\x7f");
    QString name = title;
    for (QChar& character : name) {
        if (character.unicode() < 0x20 || forbidden.contains(character))
            character = u'-';
    }
    return name;
}

} // namespace

DocumentFiles::DocumentFiles(Workspace& workspace, const Configuration& configuration,
                             Dialogs& dialogs, Shell& shell, View& view, QString desktopFolder)
    : workspace_(workspace)
    , configuration_(configuration)
    , dialogs_(dialogs)
    , shell_(shell)
    , view_(view)
    , desktopFolder_(std::move(desktopFolder)) {}

DocumentFiles::DocumentFile DocumentFiles::header() const {
    // The header is the practice's template, read by every user of the data folder.
    return {workspace_.RTF_HEAD, configuration_.headerFile(), NewFileAccess::Everyone};
}

DocumentFiles::DocumentFile DocumentFiles::body() const {
    return {workspace_.RTF_BODY, configuration_.locations().file(bodyFile),
            NewFileAccess::OwnerOnly};
}

void DocumentFiles::saveDocument() {
    // A folder gone since (a removed drive) gives way to the desktop.
    QString folder = configuration_.saveFolder(desktopFolder_);
    if (!QFileInfo(folder).isDir())
        folder = desktopFolder_;
    const std::optional<QString> chosen =
        dialogs_.saveFileName(QStringLiteral("Enregistrer le DOCUMENT sous ..."), folder,
                              fileNameOf(workspace_.title), QString());
    if (!chosen)
        return;
    QString path = *chosen;
    const QString extension = QFileInfo(path).suffix();
    if (extension.isEmpty())
        path += QStringLiteral(".RTF");
    // A practice without a PDF printer still files a PDF, laid out as a print.
    if (extension.compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0) {
        writeFileOrThrow(path,
                         pdfOf(workspace_.RTF, static_cast<int>(std::lround(workspace_.margin))),
                         NewFileAccess::OwnerOnly, documentFileError);
    } else {
        write({workspace_.RTF, path, NewFileAccess::OwnerOnly});
    }
    configuration_.setSaveFolder(folderOf(path));
}

void DocumentFiles::HEAD_SAVE() {
    write(header());
}

void DocumentFiles::BODY_SAVE() {
    write(body());
}

void DocumentFiles::saveAllRtf() {
    HEAD_SAVE();
    BODY_SAVE();
}

void DocumentFiles::editHeaderInWordProcessor() {
    const DocumentFile file = header();
    replaceForEditing(file);
    shell_.open(QUrl::fromLocalFile(file.path));
}

void DocumentFiles::editBodyInWordProcessor() {
    const DocumentFile file = body();
    replaceForEditing(file);
    shell_.open(QUrl::fromLocalFile(file.path));
}

void DocumentFiles::openInWordProcessor() {
    const DocumentFile file = view_.hasFocus(workspace_.RTF_HEAD) ? header() : body();
    replaceForEditing(file);
    if (shell_.isInstalled(QStringLiteral("lowriter")))
        shell_.start(QStringLiteral("lowriter"), {file.path});
    else if (shell_.isInstalled(QStringLiteral("libreoffice")))
        shell_.start(QStringLiteral("libreoffice"), {QStringLiteral("--writer"), file.path});
    else
        shell_.open(QUrl::fromLocalFile(file.path));
}

void DocumentFiles::reloadHeader() {
    reload(header());
}

void DocumentFiles::reloadBody() {
    if (reload(body()))
        workspace_.received.receive(workspace_.RTF_BODY);
}

void DocumentFiles::write(const DocumentFile& file) {
    file.document.Lines().SaveToFile(file.path, file.access);
}

void DocumentFiles::replaceForEditing(const DocumentFile& file) {
    // The earlier version stays recoverable; when it cannot go to the trash, the write
    // replaces it all the same.
    if (QFileInfo::exists(file.path))
        shell_.moveToTrash(file.path);
    write(file);
}

bool DocumentFiles::reload(const DocumentFile& file) {
    if (!QFileInfo::exists(file.path))
        return false;
    file.document.Lines().LoadFromFile(file.path);
    return true;
}

} // namespace tavelorn
