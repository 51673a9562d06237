/*
 * Turns a file dropped on the window into an offered recipient. receiveFile rejects folders and
 * unreadable files with a UserError naming the path. Otherwise it decodes at most readLimit bytes
 * and hands the text to offerSender, which asks the user about each "From:" address in turn.
 * receiveOther rejects any drop that is not a local file.
 */
#include "messagedrop.h"

#include "output/mailcommands.h"
#include "pipeline/filewriting.h"
#include "pipeline/textcodec.h"
#include "pipeline/textutils.h"
#include "pipeline/usererror.h"
#include "platform/dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace tavelorn {

namespace {

// Forty stars, used to separate the question from the address in the dialogs.
const QString stars = QString(40, QLatin1Char('*'));

} // namespace

MessageDrop::MessageDrop(MailCommands& mail, Dialogs& dialogs)
    : mail_(mail)
    , dialogs_(dialogs) {}

void MessageDrop::receiveFile(const QString& path) {
    const QString shown = QDir::toNativeSeparators(path);
    if (QFileInfo(path).isDir())
        throw UserError(QString::fromUtf16(u"« %1 » est un dossier : déposez un fichier de "
                                           u"message sur la fenêtre.")
                            .arg(shown));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw UserError(QString::fromUtf16(u"Impossible de lire « %1 » : %2")
                            .arg(shown, readFailureReason(file)));
    // Only the decoded text is kept; it is read from the first readLimit bytes.
    offerSender(decodeText(file.read(readLimit)).text);
}

void MessageDrop::receiveOther() {
    throw UserError(QString::fromUtf16(u"Seul un fichier de message (par exemple un .eml) peut "
                                       u"être déposé sur la fenêtre."));
}

void MessageDrop::offerSender(const QString& message) {
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\n|\r"));
    bool lastGaveAddress = false;
    // CRLF is listed first so that it ends a single line instead of splitting into two line ends
    // with an empty line between them.
    for (const QString& line : message.split(lineEnd)) {
        if (!line.startsWith(QLatin1String("From:")))
            continue;
        const QString address = TextBetween(line, QStringLiteral("<"), QStringLiteral(">"), false);
        // Only the last From: line decides the message below: it shows when no From: line exists
        // or the last one gave no address. When the user cancels every offered address, nothing is
        // shown.
        lastGaveAddress = !address.isEmpty();
        if (!lastGaveAddress)
            continue;
        const Answer answer = dialogs_.confirm(Question::OkCancel, QString(),
                                               QStringLiteral("Ajouter ce destinataire ?\r\n\r\n") +
                                                   stars + QStringLiteral("\r\n\r\n") + address);
        // Accepting adds the address unless it is already present, and ends the scan.
        if (answer == Answer::Ok) {
            mail_.addRecipientUnlessPresent(address);
            return;
        }
    }
    if (!lastGaveAddress)
        dialogs_.message(MessageKind::Information, QString(),
                         QString::fromUtf16(u"La Balise \"From:\" n'a pas pu être correctement "
                                            u"localisée dans ce message ou est vide\r\n\r\n") +
                             stars +
                             QStringLiteral("\r\n\r\n=> Vous devez saisir le destinataire "
                                            "manuellement"));
}

} // namespace tavelorn
