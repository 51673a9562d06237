#include "app/configuration.h"
#include "app/workspace.h"
#include "expectusererror.h"
#include "fakes/fakeclock.h"
#include "fakes/fakedialogs.h"
#include "fakes/fakeprinters.h"
#include "qtprinters.h"
#include "tempfolder.h"

#include <QDir>
#include <gtest/gtest.h>

namespace tavelorn {
namespace {

class ConfigurationTest : public testing::Test {
protected:
    ConfigurationTest() {
        printers.printers = {"Laser", "PDF"};
        printers.current = "Laser";
    }

    FileLocations locations() const {
        return FileLocations::forProgramFile(folder.path("tavelorn"), {}, true, {});
    }

    /// A configuration over a workspace of its own, as one run of the program.
    struct Run {
        Run(ConfigurationTest& test)
            : configuration(workspace, test.locations(), test.dialogs, test.clock) {}
        Workspace workspace;
        Configuration configuration;
    };

    QStringList files() const { return QDir(folder.folder()).entryList(QDir::Files, QDir::Name); }

    TempFolder folder;
    FakePrinters printers;
    FakeDialogs dialogs;
    FakeClock clock;
};

TEST_F(ConfigurationTest, AFirstStartKeepsTheBuiltInsAndItsSaveWritesEveryFile) {
    Run run(*this);
    run.configuration.INI_GET(printers);
    const Workspace pristine;
    EXPECT_EQ(run.workspace.lineLists["MEMO_LIGNE_SUPPR"], pristine.lineLists["MEMO_LIGNE_SUPPR"]);
    EXPECT_EQ(run.workspace.pairLists["LISTE_REGEX"], pristine.pairLists["LISTE_REGEX"]);
    EXPECT_EQ(run.workspace.printers.pdfPrinterName, "");
    EXPECT_EQ(run.workspace.printers.apicryptPrinterName, "APICRYPT");
    EXPECT_TRUE(files().isEmpty()) << "loading writes nothing";

    run.configuration.ini_save();
    const QStringList expected{"@ENTETE.RTF",
                               "Combo_TITRE.TXT",
                               "EMAILS_TO.TXT",
                               "EXPRESSIONS_REGULIERES.INI",
                               "LISTE_LIAISONS.TXT",
                               "LISTE_REGEX.TXT",
                               "LISTE_SUPPRIME_TEXTE_BALISE_AVEC.TXT",
                               "LISTE_SUPPRIME_TEXTE_BALISE_SANS.TXT",
                               "LISTE_TEXTE_REMPLACE.TXT",
                               "LISTE_TITRES_SiTexte.TXT",
                               "MEMO_LIGNE_SUPPR.TXT",
                               "MEMO_LIGNE_SUPPR_CONTIENT.TXT",
                               "MEMO_LIGNE_SUPPR_DEBUT.TXT",
                               "MEMO_LIGNE_SUPPR_FIN.TXT",
                               "MEMO_PARA.TXT",
                               "MEMO_SOUSTITRES.TXT",
                               "MEMO_STABYLO.TXT",
                               "MEMO_TITRES.TXT",
                               "MEMO_TITRE_SiLigne.TXT",
                               "STYLES.INI",
                               "tavelorn.INI"};
    QStringList written = files();
    written.sort();
    EXPECT_EQ(written, expected);
    EXPECT_EQ(folder.read("LISTE_TEXTE_REMPLACE.TXT"), "****FIN****= ^\r\n");
    EXPECT_EQ(folder.read("MEMO_TITRES.TXT"), "");
    const QByteArray ini = folder.read("tavelorn.INI");
    for (const char* line :
         {"[tavelorn]\r\nForm1=100:50:922:740\r\n", "chk_AffRegEx=0\r\n", "MARGE=20\r\n",
          "HEAD_FONTSIZE=8\r\nHEAD_FONTNAME=Tahoma\r\n", "[PAGES]\r\nPageControl1=0\r\n",
          "[PRINTERS]\r\nPDF=\r\nAPI=APICRYPT\r\nAPI_INDEX=0\r\nPDF_INDEX=0\r\n"})
        EXPECT_TRUE(ini.contains(line)) << line;
}

TEST_F(ConfigurationTest, LoadSaveLoadKeepsEverythingAndEveryByte) {
    {
        Run first(*this);
        Workspace& ws = first.workspace;
        ws.lineLists["MEMO_TITRES"].lines = {"HÉMATOLOGIE", "BIOCHIMIE ≥ 2"};
        ws.lineLists["MEMO_PARA"].lines = {"", "  espacé  "};
        ws.pairLists["LISTE_TEXTE_REMPLACE"] = PairList::fromLines({"mg/l=mg/L", "a=b=c"});
        ws.switches["chk_AffRegEx"].checked = true;
        ws.switches["chk_REGEX_NOM"].checked = false;
        ws.patterns["Edit_REGEX_NOM"].text = "(M|Mme) \\w+";
        ws.styles["STYLE_TITRE"].background = 255;
        ws.styles["STYLE_REGEX_PATHO"].font.italic = true;
        ws.pages["PageControl_CONFIG"] = 2;
        ws.margin = 15;
        ws.headFontSize.value = 12;
        ws.RTF_HEAD.SetFont({"Arial", 12, {}, {}, {}});
        ws.RTF_HEAD.SetText("Dr <NOM>\r\nCabinet");
        ws.RTF_HEAD.SelectAll();
        ws.RTF_HEAD.SelAttributes().SetStyle(FontStyle::Bold, true);
        ws.titleEntries.lines = {"FROTTIS", "ÉCHOGRAPHIE"};
        ws.recipients.lines = {"a@x.fr", "B@x.fr"};
        ws.printers.pdfPrinterName = "PDF";
        ws.windowGeometry = {10, 20, 800, 600};
        first.configuration.ini_save();
    }
    std::map<QString, QByteArray> saved;
    for (const QString& name : files())
        saved[name] = folder.read(name);

    Run second(*this);
    second.configuration.INI_GET(printers);
    second.configuration.ini_save();
    for (const QString& name : files())
        EXPECT_EQ(folder.read(name), saved[name]) << name.toStdString();
    EXPECT_EQ(files().size(), static_cast<qsizetype>(saved.size()));

    Run third(*this);
    third.configuration.INI_GET(printers);
    const Workspace& a = second.workspace;
    const Workspace& b = third.workspace;
    for (const auto& [name, list] : a.lineLists)
        EXPECT_EQ(list, b.lineLists[name]) << name.toStdString();
    for (const auto& [name, list] : a.pairLists)
        EXPECT_EQ(list, b.pairLists[name]) << name.toStdString();
    for (const auto& [name, option] : a.switches)
        EXPECT_EQ(option, b.switches[name]) << name.toStdString();
    for (const auto& [name, pattern] : a.patterns)
        EXPECT_EQ(pattern, b.patterns[name]) << name.toStdString();
    for (const auto& [name, style] : a.styles)
        EXPECT_EQ(style, b.styles[name]) << name.toStdString();
    for (const auto& [name, page] : a.pages)
        EXPECT_EQ(page, b.pages[name]) << name.toStdString();
    EXPECT_EQ(b.lineLists["MEMO_TITRES"].lines, (QStringList{"HÉMATOLOGIE", "BIOCHIMIE ≥ 2"}));
    EXPECT_EQ(b.lineLists["MEMO_PARA"].lines, (QStringList{"", "  espacé  "}));
    EXPECT_EQ(b.patterns["Edit_REGEX_NOM"].text, "(M|Mme) \\w+");
    EXPECT_EQ(b.pages["PageControl_CONFIG"], 2);
    EXPECT_EQ(b.margin, 15);
    EXPECT_EQ(b.headFontSize.value, 12);
    EXPECT_EQ(b.RTF_HEAD.Font().name, "Arial");
    EXPECT_EQ(b.RTF_HEAD.Text(), "Dr <NOM>\r\nCabinet");
    EXPECT_EQ(b.titleEntries.lines, (QStringList{"FROTTIS", "ÉCHOGRAPHIE"}));
    EXPECT_EQ(b.recipients.lines, (QStringList{"a@x.fr", "B@x.fr"}));
    EXPECT_EQ(b.printers.pdfPrinterName, "PDF");
    EXPECT_EQ(b.windowGeometry, QRect(10, 20, 800, 600));
    EXPECT_EQ(b.styles["STYLE_TITRE"].background, 255);
}

TEST_F(ConfigurationTest, FilesFromTheWindowsProgramAreReadAndWrittenBackAsTheyWere) {
    const QByteArray titles = "H\xC9MATOLOGIE\r\nS\xC9ROLOGIE\r\n";
    const QByteArray replacements = "\x9C\x64\xE8me=oed\xE8me\r\nligne sans \xE9gal\r\n";
    folder.write("MEMO_TITRES.TXT", titles);
    folder.write("LISTE_TEXTE_REMPLACE.TXT", replacements);
    folder.write("EXPRESSIONS_REGULIERES.INI",
                 "[REGLES]\r\nEdit_REGEX_NOM=  \"(Mme|M\xE9lle) \\w+\"  \r\n");
    Run run(*this);
    run.configuration.INI_GET(printers);
    EXPECT_EQ(run.workspace.lineLists["MEMO_TITRES"].lines,
              (QStringList{"HÉMATOLOGIE", "SÉROLOGIE"}));
    const PairList& pairs = run.workspace.pairLists["LISTE_TEXTE_REMPLACE"];
    EXPECT_EQ(pairs.value("ŒDÈME"), "oedème");
    EXPECT_EQ(pairs.rows[1].key(), "") << "a line without = has an empty key";
    EXPECT_EQ(run.workspace.patterns["Edit_REGEX_NOM"].text, "(Mme|Mélle) \\w+");
    run.configuration.ini_save();
    EXPECT_EQ(folder.read("MEMO_TITRES.TXT"), titles);
    EXPECT_EQ(folder.read("LISTE_TEXTE_REMPLACE.TXT"), replacements);
    EXPECT_TRUE(folder.read("EXPRESSIONS_REGULIERES.INI")
                    .contains("Edit_REGEX_NOM=(Mme|M\xE9lle) \\w+\r\n"));
}

TEST_F(ConfigurationTest, FontSizesAreTakenOnlyWithinTheSlidersRange) {
    struct Case {
        const char* stored;
        int slider;
    };
    for (const Case& c : {Case{"24", 10}, Case{"12", 12}, Case{"7", 10}, Case{"abc", 8}}) {
        SCOPED_TRACE(c.stored);
        folder.write("tavelorn.INI", QByteArray("[RTF]\r\nHEAD_FONTSIZE=") + c.stored +
                                         "\r\nBODY_FONTSIZE=" + c.stored + "\r\n");
        Run run(*this);
        run.configuration.INI_GET(printers);
        EXPECT_EQ(run.workspace.headFontSize.value, c.slider);
        EXPECT_EQ(run.workspace.RTF_HEAD.Font().size, c.slider);
        EXPECT_EQ(run.workspace.RTF_BODY.Font().size, c.slider);
        EXPECT_EQ(run.workspace.bodyFontSizeText, QString::number(c.slider));
    }
}

TEST_F(ConfigurationTest, MarginIsAWholeNumberFromZeroToAHundred) {
    for (const auto& [stored, margin] :
         {std::pair{"150", 100.0}, {"-3", 0.0}, {"12", 12.0}, {"x", 20.0}, {"12.6", 13.0}}) {
        SCOPED_TRACE(stored);
        folder.write("tavelorn.INI", QByteArray("[RTF]\r\nMARGE=") + stored + "\r\n");
        Run run(*this);
        run.configuration.INI_GET(printers);
        EXPECT_EQ(run.workspace.margin, margin);
    }
}

TEST_F(ConfigurationTest, AnEmptyApiKeyMeansNoApicryptPrinter) {
    folder.write("tavelorn.INI", "[PRINTERS]\r\nAPI=\r\nPDF=PDF\r\n");
    Run run(*this);
    run.configuration.INI_GET(printers);
    EXPECT_EQ(run.workspace.printers.apicryptPrinterName, "");
    EXPECT_EQ(run.workspace.printers.pdfPrinterName, "PDF");
}

TEST_F(ConfigurationTest, ALoadRunFromTheMenuResetsPagesEmptiesTheBodyAndReloadsTheHeader) {
    Run run(*this);
    run.workspace.RTF_HEAD.SetText("header on disk");
    run.configuration.ini_save();
    run.workspace.RTF_HEAD.SetText("unsaved header edit");
    run.workspace.RTF_BODY.SetText("body being worked on");
    run.workspace.pages["PageControl2"] = 3;
    QFile ini(folder.path("tavelorn.INI"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    QByteArray text = ini.readAll();
    ini.close();
    text.replace("PageControl2=0\r\n", "");
    folder.write("tavelorn.INI", text);

    run.configuration.INI_GET(printers);
    EXPECT_EQ(run.workspace.pages["PageControl2"], 0);
    EXPECT_EQ(run.workspace.RTF_BODY.Text(), "");
    EXPECT_EQ(run.workspace.RTF_HEAD.Text(), "header on disk");
}

TEST_F(ConfigurationTest, AnEmptiedListStaysEmpty) {
    {
        Run run(*this);
        run.workspace.lineLists["MEMO_LIGNE_SUPPR"].lines.clear();
        run.configuration.ini_save();
    }
    Run next(*this);
    next.configuration.INI_GET(printers);
    EXPECT_TRUE(next.workspace.lineLists["MEMO_LIGNE_SUPPR"].lines.isEmpty());
}

TEST_F(ConfigurationTest, PrintersAreListedOrTheirAbsenceIsReported) {
    printers.current = "PDF";
    {
        Run run(*this);
        run.configuration.INI_GET(printers);
        EXPECT_EQ(run.workspace.printers.names, (QStringList{"Laser", "PDF"}));
        EXPECT_EQ(run.workspace.printers.selected, 1);
        EXPECT_EQ(run.workspace.printers.defaultPrinterName, "PDF");
        EXPECT_TRUE(dialogs.messages.empty());
    }
    printers.printers.clear();
    folder.write("tavelorn.INI", "[PRINTERS]\r\nPDF=PDF Writer\r\n");
    Run run(*this);
    run.configuration.INI_GET(printers);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].kind, MessageKind::Warning);
    EXPECT_EQ(dialogs.messages[0].text,
              "ATTENTION !!!\r\n\r\nVous n'avez pas déclaré d'imprimante par défaut\r\nOu celle-ci "
              "a été désactivée\r\n\r\nVous devez définier une imprimante par défaut !");
    EXPECT_EQ(printers.setupDialogs, 1);
    EXPECT_EQ(run.workspace.printers.pdfPrinterName, "PDF Writer") << "the load goes on";
}

TEST_F(ConfigurationTest, StylesGiveTheirPatternTheirLookAndTheirBarAHint) {
    folder.write("STYLES.INI", "[STYLE_REGEX_NOM]\r\nfont.Name=Arial\r\ncolor=255\r\nfsBold=0\r\n");
    Run run(*this);
    run.configuration.INI_GET(printers);
    const PatternField& edit = run.workspace.patterns["Edit_REGEX_NOM"];
    EXPECT_EQ(edit.font.name, "Arial");
    EXPECT_FALSE(edit.font.bold);
    EXPECT_EQ(edit.background, 255);
    EXPECT_EQ(run.workspace.patterns["Edit_REGEX_TITRE"].background, 16711680);
    EXPECT_EQ(run.workspace.styles["STYLE_TITRE"].hint,
              "Pour modifer le style cliquer sur le barre de titre du panneau:"
              "\"GAUCHE=TEXTE+DROIT=FOND\"");
}

TEST_F(ConfigurationTest, RecipientsAreSortedWhenLoaded) {
    folder.write("EMAILS_TO.TXT", "zoe@x.fr\r\nAlain@x.fr\r\nbob@x.fr\r\n");
    Run run(*this);
    run.configuration.INI_GET(printers);
    EXPECT_EQ(run.workspace.recipients.lines, (QStringList{"Alain@x.fr", "bob@x.fr", "zoe@x.fr"}));
}

TEST_F(ConfigurationTest, AnUnreadableHeaderStillLetsEverythingElseLoad) {
    folder.write("@ENTETE.RTF", "{\\rtf1 " + QByteArray(100000, '{'));
    folder.write("MEMO_TITRES.TXT", "KEPT\r\n");
    Run run(*this);
    run.workspace.RTF_HEAD.SetText("built-in header");
    expectUserError([&] { run.configuration.INI_GET(printers); },
                    QStringLiteral("Erreur au chargement du flux : \"%1\" : groupes imbriqués "
                                   "trop profondément.")
                        .arg(QDir::toNativeSeparators(folder.path("@ENTETE.RTF"))));
    EXPECT_EQ(run.workspace.lineLists["MEMO_TITRES"].lines, QStringList{"KEPT"});
    EXPECT_EQ(run.workspace.RTF_HEAD.Text(), "built-in header");
}

TEST_F(ConfigurationTest, ASaveThatCannotWriteStopsWithTheFilesMessage) {
    QDir(folder.folder()).mkdir("Combo_TITRE.TXT"); // a folder where the title file goes
    Run run(*this);
    expectUserError([&] { run.configuration.ini_save(); },
                    QStringLiteral("Impossible de créer le fichier \"%1\" : c'est un dossier")
                        .arg(QDir::toNativeSeparators(folder.path("Combo_TITRE.TXT"))));
    EXPECT_TRUE(folder.exists("tavelorn.INI")) << "what came before stays written";
    EXPECT_FALSE(folder.exists("MEMO_TITRES.TXT")) << "what comes after is not written";

    const FileLocations unwritable =
        FileLocations::forProgramFile(folder.path("afile/tavelorn"), {}, true, {});
    folder.write("afile", "x");
    Workspace workspace;
    Configuration configuration(workspace, unwritable, dialogs, clock);
    expectUserError([&] { configuration.ini_save(); },
                    QStringLiteral("Impossible d'écrire dans %1 : dossier introuvable")
                        .arg(QDir::toNativeSeparators(folder.path("afile/tavelorn.INI"))));
}

} // namespace
} // namespace tavelorn
