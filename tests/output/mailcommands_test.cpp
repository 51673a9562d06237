/*
 * Tests the building of mailto links and the mail commands that open them, ask for and store the
 * sender, fall back to the clipboard for long documents, keep the recipient list and pick a
 * settings page for the mailto handler. Each fixture test drives one MailCommands object wired to
 * fake dialogs, shell, clipboard and clock. The tests then read from those fakes what was asked,
 * opened, copied, started or shown. The sender lives in the main settings file under OPTIONS/FROM,
 * and a separate SettingsStore on that same file reads it back.
 */
#include "app/configuration.h"
#include "app/workspace.h"
#include "config/settingsstore.h"
#include "fakes/fakeclipboard.h"
#include "fakes/fakeclock.h"
#include "fakes/fakedialogs.h"
#include "fakes/fakeshell.h"
#include "output/mailcommands.h"
#include "tempfolder.h"

#include <QUrl>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace tavelorn {
namespace {

/// The link's fields, decoded, in their order.
QList<std::pair<QString, QString>> fieldsOf(const QString& link) {
    // Everything after the first '?' is the query. Splitting on '&' and on the first '=' only
    // recovers whole values because mailtoLink encodes those characters inside values, which the
    // third case checks.
    QList<std::pair<QString, QString>> fields;
    const QString query = link.section(u'?', 1);
    for (const QString& field : query.split(u'&')) {
        fields.append({QUrl::fromPercentEncoding(field.section(u'=', 0, 0).toUtf8()),
                       QUrl::fromPercentEncoding(field.section(u'=', 1).toUtf8())});
    }
    return fields;
}

TEST(MailtoLink, CarriesEveryValueWholeWhateverItHolds) {
    struct Case {
        const char* what;
        QString from, to, subject, body;
        QString link;
    };
    // Spaces come out as %20 rather than '+', line breaks as %0D%0A, and a literal '+' as %2B, so
    // no value can be read back with a space where a plus was.
    const Case cases[] = {
        {"three lines joined by an encoded line break", "s", "r", "T", "A\r\nB\r\nC",
         "mailto:?FROM=s&TO=r&SUBJECT=T&BODY=A%0D%0AB%0D%0AC"},
        {"no recipient and an empty document leave their values empty", "s", "", "T", "",
         "mailto:?FROM=s&TO=&SUBJECT=T&BODY="},
        {"the link's own delimiters are encoded in every field", "a&b@x.fr", "c=d@x.fr",
         "Résultat #2 ?", "50 % & plus",
         "mailto:?FROM=a%26b%40x.fr&TO=c%3Dd%40x.fr&SUBJECT=R%C3%A9sultat%20%232%20%3F"
         "&BODY=50%20%25%20%26%20plus"},
        {"accents, the euro sign and a plus are UTF-8 bytes", "s", "r", "T",
         QString::fromUtf16(u"Créatinine : 12 €\r\nA+B"),
         "mailto:?FROM=s&TO=r&SUBJECT=T&BODY=Cr%C3%A9atinine%20%3A%2012%20%E2%82%AC%0D%0AA%2BB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString link = mailtoLink(c.from, c.to, c.subject, c.body);
        EXPECT_EQ(link, c.link);
        // Decoding the link must give back the four values in the order FROM, TO, SUBJECT, BODY.
        // So no value may be cut at a delimiter or changed by encoding.
        const QList<std::pair<QString, QString>> expected{
            {"FROM", c.from}, {"TO", c.to}, {"SUBJECT", c.subject}, {"BODY", c.body}};
        EXPECT_EQ(fieldsOf(link), expected);
        // The desktop receives the link as it stands.
        EXPECT_EQ(QUrl(link, QUrl::TolerantMode).toEncoded(), link.toLatin1());
    }
}

class MailCommandsTest : public testing::Test {
protected:
    // The body holds two CRLF-joined lines and the list two addresses in sorted order. No
    // recipient is selected unless a test sets one, which the no-selection tests rely on.
    MailCommandsTest() {
        ws.title = QStringLiteral("FROTTIS");
        ws.RTF.SetText(QStringLiteral("Ligne 1\r\nLigne 2"));
        ws.recipients.lines = {"b@x.fr", "d@x.fr"};
    }

    // The default marks a missing key, so a test can tell a sender never stored from one stored
    // empty.
    QString storedSender() const {
        return store.ReadString(QStringLiteral("OPTIONS"), QStringLiteral("FROM"),
                                QStringLiteral("<absent>"));
    }
    void storeSender(const QString& address) const {
        store.WriteString(QStringLiteral("OPTIONS"), QStringLiteral("FROM"), address);
    }

    // Members are built in declaration order. The configuration needs the workspace, dialogs and
    // clock above it, the store needs the configuration's settings file, and the commands need all
    // of them, so moving these lines would hand them unbuilt objects.
    TempFolder folder;
    Workspace ws;
    FakeDialogs dialogs;
    FakeShell shell;
    FakeClipboard clipboard;
    FakeClock clock;
    Configuration configuration{
        ws, FileLocations::forProgramFile(folder.path("tavelorn"), {}, true, {}), dialogs, clock};
    SettingsStore store{configuration.locations().MainIniFile()};
    MailCommands mail{ws, configuration, dialogs, shell, clipboard, clock};
};

TEST_F(MailCommandsTest, SendsTheFinalDocumentToTheSelectedRecipient) {
    storeSender(QStringLiteral("moi@cabinet.fr"));
    ws.selectedRecipient = 1;
    mail.DoEmail();
    ASSERT_EQ(shell.opened.size(), 1u);
    EXPECT_EQ(shell.opened[0].toEncoded(), "mailto:?FROM=moi%40cabinet.fr&TO=d%40x.fr"
                                           "&SUBJECT=FROTTIS&BODY=Ligne%201%0D%0ALigne%202");
    EXPECT_TRUE(dialogs.inputBoxes.empty());
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(MailCommandsTest, WithNoRecipientSelectedTheLinkHasAnEmptyRecipient) {
    storeSender(QStringLiteral("moi@cabinet.fr"));
    mail.DoEmail();
    ASSERT_EQ(shell.opened.size(), 1u);
    EXPECT_TRUE(shell.opened[0]
                    .toString(QUrl::FullyEncoded)
                    .contains(QStringLiteral("&TO=&SUBJECT=FROTTIS&")));
}

TEST_F(MailCommandsTest, CancellingTheSenderPromptSendsAndStoresNothing) {
    // No input is queued for the prompt, and the test expects it to end with nothing opened, shown
    // or stored.
    mail.DoEmail();
    ASSERT_EQ(dialogs.inputBoxes.size(), 1u);
    EXPECT_EQ(dialogs.inputBoxes[0].caption, QStringLiteral("Entrez votre adresse EMAIL"));
    EXPECT_EQ(dialogs.inputBoxes[0].label, QStringLiteral("FROM = "));
    EXPECT_EQ(dialogs.inputBoxes[0].value, QString());
    EXPECT_TRUE(shell.opened.empty());
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(storedSender(), QStringLiteral("<absent>"));
}

TEST_F(MailCommandsTest, TheSenderIsStoredAtOnceWithAReminderAndTheMessageGoesOn) {
    dialogs.inputs = {QStringLiteral("moi@cabinet.fr")};
    mail.DoEmail();
    EXPECT_EQ(storedSender(), QStringLiteral("moi@cabinet.fr"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].kind, MessageKind::Information);
    EXPECT_EQ(dialogs.messages[0].text,
              QStringLiteral("Adresse de l'expéditeur enregistrée\r\n\r\nN'oubliez pas d'associer "
                             "votre programme de Messagerie habituelle au protocole MAILTO\r\n\r\n"
                             "=> MENU OUTILS / Associer Protocole Mailto "));
    ASSERT_EQ(shell.opened.size(), 1u);
    EXPECT_TRUE(shell.opened[0]
                    .toString(QUrl::FullyEncoded)
                    .startsWith(QStringLiteral("mailto:?FROM=moi%40cabinet.fr&")));
    // The second send must take the stored sender instead of prompting again.
    mail.DoEmail();
    EXPECT_EQ(dialogs.inputBoxes.size(), 1u); // asked once
}

TEST_F(MailCommandsTest, AnEmptySenderIsStoredAndAskedForAgainNextTime) {
    dialogs.inputs = {QString()};
    mail.DoEmail();
    EXPECT_EQ(storedSender(), QString());
    ASSERT_EQ(shell.opened.size(), 1u);
    EXPECT_TRUE(shell.opened[0]
                    .toString(QUrl::FullyEncoded)
                    .startsWith(QStringLiteral("mailto:?FROM=&TO=")));
    // The empty answer was written to the settings, yet this send prompts again, so an empty
    // stored sender counts as none.
    mail.DoEmail();
    EXPECT_EQ(dialogs.inputBoxes.size(), 2u);
}

TEST_F(MailCommandsTest, ADocumentTooLongForALinkGoesByTheClipboard) {
    storeSender(QStringLiteral("moi@cabinet.fr"));
    ws.selectedRecipient = 1;
    QStringList lines;
    for (int line = 1; line <= 2000; ++line)
        lines << QStringLiteral("Ligne %1 : créatinine 12,5 µmol/l, glycémie 1,34 g/l").arg(line);
    ws.RTF.SetText(lines.join(QStringLiteral("\r\n")));
    // Checks the premise: the full link must exceed the fake shell's limit, or the test would pass
    // without reaching the clipboard fallback.
    ASSERT_GT(mailtoLink("moi@cabinet.fr", "d@x.fr", "FROTTIS", ws.RTF.Text()).size(),
              shell.linkLimit);

    mail.DoEmail();
    ASSERT_EQ(shell.opened.size(), 1u);
    // The fallback link drops the BODY field entirely and keeps the other three.
    EXPECT_EQ(shell.opened[0].toEncoded(), "mailto:?FROM=moi%40cabinet.fr&TO=d%40x.fr"
                                           "&SUBJECT=FROTTIS");
    // The clipboard gets plain text with '\n' line ends and an RTF copy of the whole document,
    // down to its last line.
    EXPECT_EQ(clipboard.content.plainText, lines.join(u'\n'));
    EXPECT_TRUE(clipboard.content.rtf.startsWith("{\\rtf1"));
    EXPECT_TRUE(clipboard.content.rtf.contains("Ligne 2000"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].kind, MessageKind::Information);
    EXPECT_EQ(dialogs.messages[0].text,
              QStringLiteral("Le document est trop long pour un lien e-mail : il est dans le "
                             "presse-papiers, collez-le dans le message (Ctrl+V)."));
}

TEST_F(MailCommandsTest, ALinkAsLongAsTheSystemAcceptsStillCarriesTheBody) {
    storeSender(QStringLiteral("moi@cabinet.fr"));
    // Length of the link with an empty BODY; the fixture selects no recipient, so TO is empty here
    // too.
    const qsizetype bare = mailtoLink("moi@cabinet.fr", QString(), "FROTTIS", QString()).size();
    struct Case {
        const char* what;
        qsizetype beyond; ///< bytes of link past the longest the system accepts
        bool carriesBody;
    };
    const Case cases[] = {
        {"a link one byte short of the limit carries the body", -1, true},
        {"a link at the limit carries the body", 0, true},
        {"a link one byte over goes by the clipboard", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The letter 'a' is not percent-encoded, so each one adds one byte. For a limit L, the
        // body has L - bare + beyond letters and the link measures L + beyond bytes, so beyond 1
        // gives L + 1.
        const QString body(shell.linkLimit - bare + c.beyond, u'a');
        ws.RTF.SetText(body);
        // The fakes keep their records across cases, so each case clears them before sending.
        shell.opened.clear();
        clipboard.writes = 0;
        dialogs.messages.clear();
        mail.DoEmail();
        ASSERT_EQ(shell.opened.size(), 1u);
        const QByteArray link = shell.opened[0].toEncoded();
        EXPECT_EQ(link.endsWith("&BODY=" + body.toLatin1()), c.carriesBody);
        // Even the clipboard fallback link must fit within the limit.
        EXPECT_LE(link.size(), shell.linkLimit);
        EXPECT_EQ(clipboard.writes, c.carriesBody ? 0 : 1);
        EXPECT_EQ(dialogs.messages.size(), c.carriesBody ? 0u : 1u);
    }
}

TEST_F(MailCommandsTest, AddingTakesTheSortedPlaceKeepsDuplicatesAndTheSelection) {
    ws.selectedRecipient = 1; // d@x.fr
    // The third answer is a cancelled prompt, which adds nothing.
    dialogs.inputs = {QStringLiteral("C@x.fr"), QStringLiteral("b@x.fr"), std::nullopt};
    mail.addRecipient();
    mail.addRecipient();
    mail.addRecipient();
    EXPECT_EQ(ws.recipients.lines, (QStringList{"b@x.fr", "b@x.fr", "C@x.fr", "d@x.fr"}));
    EXPECT_EQ(ws.recipients.lines.value(ws.selectedRecipient), QStringLiteral("d@x.fr"));
    ASSERT_EQ(dialogs.inputBoxes.size(), 3u);
    EXPECT_EQ(dialogs.inputBoxes[0].caption, QStringLiteral("Ajouter un destinataire"));
    EXPECT_EQ(dialogs.inputBoxes[0].label, QStringLiteral("EMAIL"));
    EXPECT_EQ(dialogs.inputBoxes[0].value, QString());
}

TEST_F(MailCommandsTest, ChangingReplacesTheSelectedAddressInPlace) {
    ws.selectedRecipient = 0;
    // The second answer cancels the later change.
    dialogs.inputs = {QStringLiteral("z@x.fr"), std::nullopt};
    mail.changeRecipient();
    ASSERT_EQ(dialogs.inputBoxes.size(), 1u);
    EXPECT_EQ(dialogs.inputBoxes[0].caption, QStringLiteral("Modifier un destinataire"));
    EXPECT_EQ(dialogs.inputBoxes[0].label, QStringLiteral("EMAIL"));
    EXPECT_EQ(dialogs.inputBoxes[0].value, QStringLiteral("b@x.fr"));
    EXPECT_EQ(ws.recipients.lines, (QStringList{"z@x.fr", "d@x.fr"}));
    mail.changeRecipient(); // cancelled
    EXPECT_EQ(ws.recipients.lines, (QStringList{"z@x.fr", "d@x.fr"}));
}

TEST_F(MailCommandsTest, DeletingAsksWithTheAddressAndOnlyOkDeletes) {
    ws.selectedRecipient = 1;
    dialogs.answers = {Answer::Cancel, Answer::Ok};
    mail.removeRecipient();
    EXPECT_EQ(ws.recipients.lines.size(), 2);
    mail.removeRecipient();
    EXPECT_EQ(ws.recipients.lines, QStringList{"b@x.fr"});
    EXPECT_EQ(ws.selectedRecipient, -1);
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.questions[0], Question::OkCancel);
    EXPECT_EQ(dialogs.messages[0].text,
              QStringLiteral("d@x.fr\r\n\r\n****************************************\r\n\r\n"
                             "Supprimer un destinataire ?"));
}

// The fixture selects no recipient, so neither command may prompt or change the list.
TEST_F(MailCommandsTest, ChangingOrDeletingWithNoSelectionDoesNothing) {
    mail.changeRecipient();
    mail.removeRecipient();
    EXPECT_TRUE(dialogs.inputBoxes.empty());
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(ws.recipients.lines, (QStringList{"b@x.fr", "d@x.fr"}));
}

TEST_F(MailCommandsTest, AddingUnlessPresentIgnoresCaseAndSaysWhatItDid) {
    struct Case {
        const char* what;
        QString address;
        bool added;
        QString message; ///< empty: none
    };
    const Case cases[] = {
        {"an address in another case is there already", "B@X.FR", false,
         QStringLiteral("\"B@X.FR\" est déjà dans la liste")},
        {"a new address takes its sorted place", "c@x.fr", true,
         QStringLiteral("\"c@x.fr\" ajouté à la liste")},
        {"an empty address is never added", "", false, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ws.recipients.lines = {"b@x.fr", "d@x.fr"};
        dialogs.messages.clear();
        EXPECT_EQ(mail.addRecipientUnlessPresent(c.address), c.added);
        EXPECT_EQ(ws.recipients.lines.size(), c.added ? 3 : 2);
        if (c.added) {
            EXPECT_EQ(ws.recipients.lines[1], c.address);
        }
        if (c.message.isEmpty()) {
            EXPECT_TRUE(dialogs.messages.empty());
        } else {
            ASSERT_EQ(dialogs.messages.size(), 1u);
            EXPECT_EQ(dialogs.messages[0].kind, MessageKind::Information);
            EXPECT_EQ(dialogs.messages[0].text, c.message);
        }
    }
}

TEST_F(MailCommandsTest, ChoosingTheMailProgramOpensTheDesktopsOwnPage) {
    struct Case {
        const char* what;
        QStringList desktops;
        QSet<QString> installed;
        QString program; ///< empty: none started
        QStringList arguments;
    };
    // The desktop's own settings program wins over others installed, as the GNOME and Xfce cases
    // show. A desktop with no page of its own takes whichever page is installed. With none at all
    // the user is told the xdg-mime command to run.
    const Case cases[] = {
        {"GNOME's settings",
         {"ubuntu", "GNOME"},
         {"gnome-control-center", "xfce4-mime-settings"},
         "gnome-control-center",
         {"default-apps"}},
        {"Plasma's settings",
         {"KDE"},
         {"gnome-control-center", "systemsettings"},
         "systemsettings",
         {"kcm_componentchooser"}},
        {"Plasma without its settings program",
         {"KDE"},
         {"kcmshell5"},
         "kcmshell5",
         {"componentchooser"}},
        {"Xfce's settings",
         {"XFCE"},
         {"xfce4-mime-settings", "kcmshell5"},
         "xfce4-mime-settings",
         {}},
        {"another desktop takes the page that is installed",
         {"LXQt"},
         {"xfce4-mime-settings"},
         "xfce4-mime-settings",
         {}},
        {"no page anywhere", {"GNOME"}, {}, QString(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fake shell reports these desktop names and answers which programs are installed.
        shell.desktops = c.desktops;
        shell.installed = c.installed;
        shell.started.clear();
        dialogs.messages.clear();
        mail.associateMailto();
        if (c.program.isEmpty()) {
            EXPECT_TRUE(shell.started.empty());
            ASSERT_EQ(dialogs.messages.size(), 1u);
            EXPECT_TRUE(dialogs.messages[0].text.contains(
                QStringLiteral("xdg-mime default NOM.desktop x-scheme-handler/mailto")))
                << dialogs.messages[0].text.toStdString();
        } else {
            ASSERT_EQ(shell.started.size(), 1u);
            EXPECT_EQ(shell.started[0].program, c.program);
            EXPECT_EQ(shell.started[0].arguments, c.arguments);
            EXPECT_TRUE(dialogs.messages.empty());
        }
    }
}

} // namespace
} // namespace tavelorn
