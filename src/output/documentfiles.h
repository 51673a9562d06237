#pragma once

#include "pipeline/filewriting.h"

#include <QString>

namespace tavelorn {

class Configuration;
class Dialogs;
class RichDocument;
class Shell;
class View;
class Workspace;

/// The documents in files: the final document saved under a name, the header and the body
/// saved beside the configuration, sent to a word processor and read back from there.
class DocumentFiles {
public:
    /// `desktopFolder` is the folder first proposed for saving, empty when unknown.
    DocumentFiles(Workspace& workspace, const Configuration& configuration, Dialogs& dialogs,
                  Shell& shell, View& view, QString desktopFolder);

    /// "Enregistrer": the final document as RTF under a name the user chooses (".RTF" added
    /// when the name has no extension), or as PDF when the name ends in ".pdf"; its folder is
    /// proposed the next time.
    void saveDocument();
    void HEAD_SAVE();
    void BODY_SAVE();
    /// The header, then the body.
    void saveAllRtf();

    /// The header or the body replaces its file (the earlier one goes to the trash) and opens
    /// in the program the desktop associates with RTF documents.
    void editHeaderInWordProcessor();
    void editBodyInWordProcessor();
    /// The same for the header while it holds the focus, else the body, in the basic word
    /// processor: LibreOffice Writer where installed, else the associated program.
    void openInWordProcessor();

    /// The header or the body replaced by its file, when there is one.
    void reloadHeader();
    void reloadBody();

private:
    struct DocumentFile {
        RichDocument& document;
        QString path;
        NewFileAccess access;
    };

    DocumentFile header() const;
    DocumentFile body() const;
    static void write(const DocumentFile& file);
    void replaceForEditing(const DocumentFile& file);
    /// False when there is no file to reload.
    static bool reload(const DocumentFile& file);

    Workspace& workspace_;
    const Configuration& configuration_;
    Dialogs& dialogs_;
    Shell& shell_;
    View& view_;
    QString desktopFolder_;
};

} // namespace tavelorn
