/*
 * Checks that a dropped message offers its sender as a new recipient. The fixture wires a
 * workspace, fake dialogs, shell, clipboard and clock into a Configuration, a MailCommands and the
 * MessageDrop under test. Each test scripts the fake dialogs' answers and calls offerSender,
 * receiveFile or receiveOther. It then compares the texts the dialogs showed and the workspace
 * recipient list. The list starts with one address, so an addition, a refusal and a duplicate each
 * leave a different result.
 */
#include "app/configuration.h"
#include "app/workspace.h"
#include "expectusererror.h"
#include "fakes/fakeclipboard.h"
#include "fakes/fakeclock.h"
#include "fakes/fakedialogs.h"
#include "fakes/fakeshell.h"
#include "output/mailcommands.h"
#include "qtprinters.h"
#include "tempfolder.h"
#include "ui/messagedrop.h"

#include <QDir>
#include <gtest/gtest.h>

namespace tavelorn {
namespace {

// Forty asterisks that separate the parts of both expected message texts.
const QString stars = QString(40, QLatin1Char('*'));
// Expected text when no "From:" line gives an address: shown alone when none exists, or after
// refused offers when a later line is empty.
const QString notFound = "La Balise \"From:\" n'a pas pu être correctement localisée dans ce "
                         "message ou est vide\r\n\r\n" +
                         stars + "\r\n\r\n=> Vous devez saisir le destinataire manuellement";

// Builds the expected question for one sender; a case expects one of these for each "From:" line
// with an address, up to the first accepted.
QString offer(const QString& address) {
    return "Ajouter ce destinataire ?\r\n\r\n" + stars + "\r\n\r\n" + address;
}

class MessageDropTest : public testing::Test {
protected:
    // Every test begins with exactly this one recipient, which the table's expected lists build
    // on.
    MessageDropTest() { ws.recipients.lines = {"labo@exemple.fr"}; }

    TempFolder folder;
    Workspace ws;
    FakeDialogs dialogs;
    FakeShell shell;
    FakeClipboard clipboard;
    FakeClock clock;
    // The configuration is rooted at a program path inside the temporary folder.
    Configuration configuration{
        ws, FileLocations::forProgramFile(folder.path("tavelorn"), {}, true, {}), dialogs, clock};
    MailCommands mail{ws, configuration, dialogs, shell, clipboard, clock};
    // Members are built in declaration order, so configuration exists before mail and mail before
    // drop, which take them in their constructors.
    MessageDrop drop{mail, dialogs};
};

TEST_F(MessageDropTest, TheFirstFromLineWithAnAddressIsOfferedUntilOneIsTaken) {
    const struct {
        const char* name;
        const char* message;
        std::deque<Answer> answers;
        QStringList shown;
        QStringList recipients;
    } cases[] = {
        {"one sender taken",
         "Subject: résultat\r\nFrom: Dr Martin <martin@cabinet.fr>\r\n\r\ncorps",
         {Answer::Ok},
         {offer("martin@cabinet.fr"), "\"martin@cabinet.fr\" ajouté à la liste"},
         {"labo@exemple.fr", "martin@cabinet.fr"}},
        {"a line without brackets, then one with",
         "From: martin@cabinet.fr\nFrom: Secrétariat <secretariat@cabinet.fr>\n",
         {Answer::Ok},
         {offer("secretariat@cabinet.fr"), "\"secretariat@cabinet.fr\" ajouté à la liste"},
         {"labo@exemple.fr", "secretariat@cabinet.fr"}},
        {"the first refused, the second taken",
         "From: <a@x.fr>\rFrom: <b@x.fr>\r",
         {Answer::Cancel, Answer::Ok},
         {offer("a@x.fr"), offer("b@x.fr"), "\"b@x.fr\" ajouté à la liste"},
         {"b@x.fr", "labo@exemple.fr"}},
        {"already there in other letters",
         "From: Labo <LABO@exemple.fr>",
         {Answer::Ok},
         {offer("LABO@exemple.fr"), "\"LABO@exemple.fr\" est déjà dans la liste"},
         {"labo@exemple.fr"}},
        {"no From line", "Subject: x\r\nfrom: <low@x.fr>\r\n", {}, {notFound}, {"labo@exemple.fr"}},
        {"the last From line empty",
         "From: <a@x.fr>\nFrom: <>\n",
         {Answer::Cancel},
         {offer("a@x.fr"), notFound},
         {"labo@exemple.fr"}},
        {"every sender refused",
         "From: <a@x.fr>\n",
         {Answer::Cancel},
         {offer("a@x.fr")},
         {"labo@exemple.fr"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // The fixture is shared by all cases, so the list and the recorded messages are reset
        // before each one.
        ws.recipients.lines = {"labo@exemple.fr"};
        dialogs.messages.clear();
        // The deque is consumed in order, one answer per question shown.
        dialogs.answers = test.answers;
        drop.offerSender(QString::fromUtf8(test.message));
        QStringList shown;
        for (const FakeDialogs::Message& message : dialogs.messages)
            shown << message.text;
        EXPECT_EQ(shown, test.shown);
        EXPECT_EQ(ws.recipients.lines, test.recipients);
    }
}

// The second file's accented byte is Latin-1 and not valid UTF-8 on its own, so both files only
// succeed if either encoding is accepted.
TEST_F(MessageDropTest, AMessageFileIsReadInEitherEncoding) {
    folder.write("utf8.eml", "From: Élise <elise@cabinet.fr>\r\n");
    folder.write("latin.eml", "From: \xC9lise <elise.b@cabinet.fr>\r\n");
    dialogs.answers = {Answer::Ok, Answer::Ok};
    drop.receiveFile(folder.path("utf8.eml"));
    drop.receiveFile(folder.path("latin.eml"));
    EXPECT_TRUE(ws.recipients.lines.contains("elise@cabinet.fr"));
    EXPECT_TRUE(ws.recipients.lines.contains("elise.b@cabinet.fr"));
}

TEST_F(MessageDropTest, OnlyTheTopOfALargeFileIsRead) {
    // readLimit bytes of filler: after the prefix is prepended, the first "From:" sits inside the
    // limit and the appended one lies past it.
    QByteArray large(MessageDrop::readLimit, 'x');
    large.prepend("From: <top@x.fr>\n");
    large.append("\nFrom: <beyond@x.fr>\n");
    folder.write("film.mkv", large);
    // The first offer is refused, so reaching the second sender would need a second question; the
    // queued Ok must stay unused.
    dialogs.answers = {Answer::Cancel, Answer::Ok};
    drop.receiveFile(folder.path("film.mkv"));
    ASSERT_EQ(dialogs.messages.size(), 1u) << "the sender beyond the limit is never offered";
    EXPECT_EQ(dialogs.messages[0].text, offer("top@x.fr"));
}

// Each of the three errors names the cause, the folder and missing-file errors quote the path with
// native separators, and none of them changes the recipients.
TEST_F(MessageDropTest, AFolderAnUnreadableFileOrAnotherDropIsReportedByName) {
    QDir().mkpath(folder.path("courrier"));
    expectUserError([&] { drop.receiveFile(folder.path("courrier")); },
                    "« " + QDir::toNativeSeparators(folder.path("courrier")) +
                        " » est un dossier : déposez un fichier de message sur la fenêtre.");
    expectUserError([&] { drop.receiveFile(folder.path("absent.eml")); },
                    "Impossible de lire « " + QDir::toNativeSeparators(folder.path("absent.eml")) +
                        " » : fichier introuvable");
    expectUserError([&] { drop.receiveOther(); },
                    "Seul un fichier de message (par exemple un .eml) peut être déposé sur la "
                    "fenêtre.");
    EXPECT_EQ(ws.recipients.lines, QStringList{"labo@exemple.fr"});
}

} // namespace
} // namespace tavelorn
