/*
 * Builds mailto links and runs the e-mail commands on the workspace's recipient list. DoEmail
 * takes the stored sender address, asking for one while none is stored, and then takes the
 * selected recipient and the final document's text. It opens the resulting link through the shell,
 * or sends the document by the clipboard when the link is longer than the shell accepts. The
 * recipient commands edit workspace_.recipients.lines in place and keep
 * workspace_.selectedRecipient on the same address, with insertSorted placing new addresses by
 * clock_.compare. associateMailto picks a settings program from a fixed table.
 */
#include "mailcommands.h"

#include "app/configuration.h"
#include "app/documentclipboard.h"
#include "app/workspace.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/shell.h"

#include <QUrl>
#include <algorithm>

namespace tavelorn {

namespace {

const QString senderReminder = QStringLiteral(
    "Adresse de l'expéditeur enregistrée\r\n\r\n"
    "N'oubliez pas d'associer votre programme de Messagerie habituelle au protocole MAILTO\r\n\r\n"
    "=> MENU OUTILS / Associer Protocole Mailto ");
const QString recipientPrompt = QStringLiteral("EMAIL");
const QString documentTooLong =
    QStringLiteral("Le document est trop long pour un lien e-mail : il est dans le "
                   "presse-papiers, collez-le dans le message (Ctrl+V).");
const QString noSettingsPage =
    QStringLiteral("Ce bureau n'a pas de page de réglage des applications par défaut.\r\n\r\n"
                   "Pour que les liens MAILTO ouvrent votre programme de messagerie, tapez dans un "
                   "terminal :\r\n\r\n"
                   "xdg-mime default NOM.desktop x-scheme-handler/mailto\r\n\r\n"
                   "où NOM est le nom du programme de messagerie (par exemple thunderbird).");

// The desktops' own pages for choosing default programs, the page of the running desktop
// preferred.
struct SettingsPage {
    const char* desktop;
    const char* program;
    QStringList arguments;
};

// Entries are tried in table order, so for a desktop with two entries (KDE here) the first one
// installed wins: systemsettings is preferred to kcmshell5.
const SettingsPage defaultProgramPages[] = {
    {"GNOME", "gnome-control-center", {QStringLiteral("default-apps")}},
    {"KDE", "systemsettings", {QStringLiteral("kcm_componentchooser")}},
    {"KDE", "kcmshell5", {QStringLiteral("componentchooser")}},
    {"XFCE", "xfce4-mime-settings", {}},
};

// QUrl::toPercentEncoding encodes the UTF-8 bytes and leaves only unreserved ASCII as is, so the
// result is pure ASCII and fromLatin1 loses nothing: "é" becomes "%C3%A9", and "\r\n" becomes
// "%0D%0A".
QString encoded(const QString& value) {
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

} // namespace

// All three values are encoded, so an "&" or "=" inside a subject cannot break the parameter
// structure; empty values still appear as "FROM=" and so on.
QString mailtoLink(const QString& from, const QString& to, const QString& subject) {
    return QStringLiteral("mailto:?FROM=%1&TO=%2&SUBJECT=%3")
        .arg(encoded(from), encoded(to), encoded(subject));
}

QString mailtoLink(const QString& from, const QString& to, const QString& subject,
                   const QString& body) {
    return mailtoLink(from, to, subject) + QStringLiteral("&BODY=") + encoded(body);
}

MailCommands::MailCommands(Workspace& workspace, const Configuration& configuration,
                           Dialogs& dialogs, Shell& shell, Clipboard& clipboard, const Clock& clock)
    : workspace_(workspace)
    , configuration_(configuration)
    , dialogs_(dialogs)
    , shell_(shell)
    , clipboard_(clipboard)
    , clock_(clock) {}

// The sender address is asked for only once: after it is stored, later calls go straight to the
// link; cancelling the input sends nothing and stores nothing.
void MailCommands::DoEmail() {
    QString from = configuration_.senderAddress();
    if (from.isEmpty()) {
        const std::optional<QString> entered = dialogs_.input(
            QStringLiteral("Entrez votre adresse EMAIL"), QStringLiteral("FROM = "), QString());
        if (!entered)
            return;
        from = *entered;
        configuration_.setSenderAddress(from);
        dialogs_.message(MessageKind::Information, QString(), senderReminder);
    }
    // QStringList::value returns an empty string when no recipient is selected (-1) or the index
    // is out of range, so the message opens with an empty TO.
    const QString to = workspace_.recipients.lines.value(workspace_.selectedRecipient);
    RichDocument& document = workspace_.RTF;
    const QString link = mailtoLink(from, to, workspace_.title, document.Text());
    // The link is all ASCII after encoding, so its UTF-16 size equals its length in characters,
    // which is what is compared with the shell's limit.
    if (link.size() <= shell_.longestLink()) {
        shell_.open(QUrl(link));
        return;
    }
    // A link the system would refuse reaches no mail program: the document goes by the
    // clipboard, as the copy puts it there.
    document.SelectAll();
    CopyToClipboard(document, clipboard_);
    // The second link has no BODY, so it is short enough to open; the dialog then tells the user
    // to paste.
    shell_.open(QUrl(mailtoLink(from, to, workspace_.title)));
    dialogs_.message(MessageKind::Information, QString(), documentTooLong);
}

void MailCommands::addRecipient() {
    if (const std::optional<QString> address =
            dialogs_.input(QStringLiteral("Ajouter un destinataire"), recipientPrompt, QString()))
        insertSorted(*address);
}

// Nothing happens when no valid line is selected; the changed address stays at its place, whatever
// its new spelling.
void MailCommands::changeRecipient() {
    QStringList& addresses = workspace_.recipients.lines;
    const int selected = workspace_.selectedRecipient;
    if (selected < 0 || selected >= addresses.size())
        return;
    if (const std::optional<QString> address = dialogs_.input(
            QStringLiteral("Modifier un destinataire"), recipientPrompt, addresses[selected]))
        addresses[selected] = *address;
}

void MailCommands::removeRecipient() {
    QStringList& addresses = workspace_.recipients.lines;
    const int selected = workspace_.selectedRecipient;
    if (selected < 0 || selected >= addresses.size())
        return;
    const QString question = addresses[selected] + QStringLiteral("\r\n\r\n") + QString(40, u'*') +
                             QStringLiteral("\r\n\r\nSupprimer un destinataire ?");
    // Only an explicit Ok deletes; any other answer leaves the list untouched.
    if (dialogs_.confirm(Question::OkCancel, QString(), question) != Answer::Ok)
        return;
    addresses.removeAt(selected);
    // After removeAt, the old index would name the next address, so the selection is cleared
    // instead.
    workspace_.selectedRecipient = -1;
}

bool MailCommands::addRecipientUnlessPresent(const QString& address) {
    if (address.isEmpty())
        return false;
    const QStringList& addresses = workspace_.recipients.lines;
    const bool present = std::any_of(addresses.begin(), addresses.end(), [&](const QString& entry) {
        return entry.compare(address, Qt::CaseInsensitive) == 0;
    });
    if (!present)
        insertSorted(address);
    dialogs_.message(MessageKind::Information, QString(),
                     (present ? QStringLiteral("\"%1\" est déjà dans la liste")
                              : QStringLiteral("\"%1\" ajouté à la liste"))
                         .arg(address));
    return !present;
}

// upper_bound puts the new address after every entry that does not compare greater, so an equal
// address goes after the existing ones; the place is meaningful when the list already follows
// clock_.compare order.
void MailCommands::insertSorted(const QString& address) {
    QStringList& addresses = workspace_.recipients.lines;
    const auto place = std::upper_bound(
        addresses.begin(), addresses.end(), address,
        [this](const QString& a, const QString& b) { return clock_.compare(a, b) < 0; });
    // For example, with ["a", "c"] and "b", index is 1; if "c" was selected (1), the selection
    // moves to 2.
    const auto index = static_cast<int>(place - addresses.begin());
    addresses.insert(index, address);
    // The selected address stays selected.
    if (workspace_.selectedRecipient >= index)
        ++workspace_.selectedRecipient;
}

// Two passes over the table: first an entry for a running desktop whose program is installed, then
// any installed entry; the advice message appears only when no program in the table is installed.
void MailCommands::associateMailto() {
    const QStringList desktops = shell_.currentDesktops();
    // The generic lambda takes the desktop test, while the installed-program test is shared by
    // both passes.
    const auto find = [this](auto&& suits) {
        return std::find_if(std::begin(defaultProgramPages), std::end(defaultProgramPages),
                            [&](const SettingsPage& page) {
                                return suits(page) &&
                                       shell_.isInstalled(QLatin1String(page.program));
                            });
    };
    const SettingsPage* page = find([&desktops](const SettingsPage& candidate) {
        return desktops.contains(QLatin1String(candidate.desktop), Qt::CaseInsensitive);
    });
    if (page == std::end(defaultProgramPages))
        page = find([](const SettingsPage&) { return true; });
    if (page != std::end(defaultProgramPages))
        shell_.start(QLatin1String(page->program), page->arguments);
    else
        dialogs_.message(MessageKind::Information, QString(), noSettingsPage);
}

} // namespace tavelorn
