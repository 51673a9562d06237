#pragma once

#include "app/catalogue.h"
#include "app/clipboardreader.h"
#include "pipeline/linestyles.h"

#include <QString>
#include <functional>

namespace tavelorn {

class ChangeRecord;
class Clipboard;
class Clock;
class Dialogs;
class Printers;
class View;
class Workspace;

/// What the status bar and the copy button show after a tick of the one-second timer.
struct TimerStatus {
    QString printerName;
    QString clipboard;    ///< "+" when the clipboard is read automatically, else "-"
    QString autoPrint;    ///< "+" / "-"
    QString printAndQuit; ///< "+" / "-"
    bool copyButtonVisible = false;
};

/// The run driver: the command line, the clipboard read and the composition of the final
/// document from the header and the body, by the Workspace's rules.
class Composer {
public:
    Composer(Workspace& workspace, Clipboard& clipboard, View& view, Dialogs& dialogs,
             const Clock& clock);

    /// What the start does once the window is shown: the title "Korvil_" + date and time,
    /// the known titles, the clipboard read, then the command line.
    void start(const QString& argument);

    /// Fills the field list from the command line's argument and composes; an empty
    /// argument does nothing.
    void COMMANDE(const QString& argument);
    /// Fills the field list from the argument and shows it as the command line, without
    /// composing; false when the argument is empty.
    bool readArgument(const QString& argument);
    /// Pastes the clipboard into an empty body when the option allows (see ClipboardReader);
    /// with "Impression directe à l'ouverture", composes the result just read and prints it.
    void ClipBoard_READ();
    /// What prints the final document for "Impression directe à l'ouverture".
    void setDirectPrint(std::function<void()> print) { directPrint_ = std::move(print); }

    /// Empties the final document and runs the header, body and final steps; an error in a
    /// step ends the composition there, leaving what was done.
    void DoCompose();
    void DoCompoze_HEAD();
    void DoCompoze_BODY();
    void DoCompoze_FinalRTF();
    /// The composition without the header, as the copy command makes it.
    void composeBodyOnly();
    /// Puts the result received back in the body, in place of what the rules (or the user)
    /// made of it, and composes it: what a changed rule list does to the result, on its own.
    void composeFromReceived();

    /// Adds a title (the title box's own text when `title` is empty) to the known titles,
    /// saying so when `notify`.
    bool AddTitleToList(const QString& title, bool notify);

    /// What runs each time the record of changes is replaced: after every composition, however
    /// it ends, and after Escape forgot it.
    void setChangesRenewed(std::function<void()> renewed) { changesRenewed_ = std::move(renewed); }

    /// Whether the compositions note their changes in the Workspace's record (they do unless
    /// told not to).
    void setRecording(bool on) { recording_ = on; }

    /// The work of a timer tick.
    TimerStatus tick(const Printers& printers);
    /// Escape: shows the edit page, empties the body and forgets the result received and its
    /// changes, for the next result to arrive.
    void escape();

private:
    /// Pastes the clipboard into an empty body when the option allows; true when it did.
    bool readClipboard();
    void printDirectly();
    void receiveUnlessReceived();
    void startRecord();
    void tellChangesRenewed() const;
    /// The record the steps note their changes in, or none.
    ChangeRecord* record();
    QStringList lines(LineListId list) const;
    void cleanBody();
    void DoRegEx();
    LineStyleRules lineStyleRules() const;

    Workspace& workspace_;
    ClipboardReader clipboardReader_;
    View& view_;
    Dialogs& dialogs_;
    const Clock& clock_;
    std::function<void()> directPrint_;
    std::function<void()> changesRenewed_;
    bool recording_ = true;
};

} // namespace tavelorn
