#pragma once

#include <QString>

namespace tavelorn {

class Clipboard;
class Composer;
class Dialogs;
class View;
class Workspace;

/// The commands that put the final document on the clipboard for the records program: the
/// copy that ends the program, the automatic copy at start, and copying the document as it is.
class CopyCommands {
public:
    CopyCommands(Workspace& workspace, Composer& composer, Clipboard& clipboard, Dialogs& dialogs,
                 View& view);

    /// "Copier": composes the body alone again, copies it and, once the user agrees (or at once
    /// without dialogs), ends the program.
    void DoCopy();
    /// The automatic copy at start: the clipboard's result composed with the particulars of
    /// `argument` goes back to the clipboard, and the program ends.
    void DoAutoCOPY(const QString& argument);
    /// "Copier tout": the final document as it stands.
    void copyAll();
    /// The "Mode auto copie" item: asks whether the automatic copy is on.
    void setAutoCopyMode();

private:
    void copyFinalDocument();
    void endProgram();

    Workspace& workspace_;
    Composer& composer_;
    Clipboard& clipboard_;
    Dialogs& dialogs_;
    View& view_;
};

} // namespace tavelorn
