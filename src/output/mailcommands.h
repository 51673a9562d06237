#pragma once

#include <QString>

namespace tavelorn {

class Clipboard;
class Clock;
class Dialogs;
class Configuration;
class Shell;
class Workspace;

/// The link that opens a new message in the mail program: `mailto:?FROM=…&TO=…&SUBJECT=…`,
/// every value percent-encoded in UTF-8.
QString mailtoLink(const QString& from, const QString& to, const QString& subject);
/// The same link with the document's text after `&BODY=`, its lines joined by "%0D%0A".
QString mailtoLink(const QString& from, const QString& to, const QString& subject,
                   const QString& body);

/// The e-mail channel: sending the final document to the user's mail program, the list of
/// recipients and its editing, and the choice of the mail program.
class MailCommands {
public:
    MailCommands(Workspace& workspace, const Configuration& configuration, Dialogs& dialogs,
                 Shell& shell, Clipboard& clipboard, const Clock& clock);

    /// Opens a new message to the selected recipient holding the final document's text; asks
    /// the sender's address first while none is stored. A document too long for a link goes
    /// on the clipboard instead, for the user to paste into the message.
    void DoEmail();

    /// "Ajouter": an address typed by the user, duplicates allowed.
    void addRecipient();
    /// "Modifier": the selected address, changed in place.
    void changeRecipient();
    /// "Supprimer": the selected address, after confirmation.
    void removeRecipient();
    /// Adds an address unless the list holds it in any letter case, and says which it did;
    /// an empty address is never added. True when added.
    bool addRecipientUnlessPresent(const QString& address);

    /// Opens the desktop's page for choosing the default mail program, or says how to choose
    /// it where the desktop has none.
    void associateMailto();

private:
    void insertSorted(const QString& address);

    Workspace& workspace_;
    const Configuration& configuration_;
    Dialogs& dialogs_;
    Shell& shell_;
    Clipboard& clipboard_;
    const Clock& clock_;
};

} // namespace tavelorn
