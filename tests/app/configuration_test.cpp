/*
 * Tests Configuration, which loads the data folder into a Workspace through INI_GET and writes it
 * back through ini_save. Each Run pairs a new Workspace with a Configuration over the fixture's
 * temporary folder, fake dialogs, fake clock and fake printers, in the way one program run would.
 * The cases cover which files a change writes, byte-for-byte round trips in the folder's
 * single-byte encoding with CRLF lines, value ranges and defaults, and two runs merging their
 * changes under the folder lock. They also cover load and save failures that stop at, or skip,
 * only the file concerned.
 */
#include "app/configuration.h"
#include "app/workspace.h"
#include "config/datafolderlock.h"
#include "expectusererror.h"
#include "fakes/fakeclock.h"
#include "fakes/fakedialogs.h"
#include "fakes/fakeprinters.h"
#include "qtprinters.h"
#include "tempfolder.h"

#include <QDateTime>
#include <QDir>
#include <QLockFile>
#include <functional>
#include <gtest/gtest.h>

namespace tavelorn {
namespace {

class ConfigurationTest : public testing::Test {
protected:
    // Two printers, the first one current. Tests that need no printer clear the list themselves.
    ConfigurationTest() {
        printers.printers = {"Laser", "PDF"};
        printers.current = "Laser";
    }

    // The program file "tavelorn" placed in the temporary folder, so tavelorn.INI and every data
    // file sit there.
    FileLocations locations() const {
        return FileLocations::forProgramFile(folder.path("tavelorn"), {}, true, {});
    }

    /// A configuration over a workspace of its own, as one run of the program.
    struct Run {
        // workspace is declared before configuration, so it is built first and already exists when
        // the Configuration receives it. lockWait is shortened only by the busy-folder test.
        Run(ConfigurationTest& test,
            std::chrono::milliseconds lockWait = DataFolderLock::defaultWait)
            : configuration(workspace, test.locations(), test.dialogs, test.clock, lockWait) {}
        Workspace workspace;
        Configuration configuration;
    };

    // Only regular files are listed, sorted, and tavelorn.lock is among them. Folders that tests
    // create under a file's name are not listed, and removeFiles leaves them in place.
    QStringList files() const { return QDir(folder.folder()).entryList(QDir::Files, QDir::Name); }
    void removeFiles() const {
        for (const QString& name : files())
            QFile::remove(folder.path(name));
    }

    /// Every file's content and time of change.
    std::map<QString, std::pair<QByteArray, QDateTime>> fileStates() const {
        std::map<QString, std::pair<QByteArray, QDateTime>> states;
        for (const QString& name : files())
            states[name] = {folder.read(name), QFileInfo(folder.path(name)).lastModified()};
        return states;
    }
    /// Dates every file back, so that a rewrite shows in its time of change.
    void ageFiles() const {
        const QDateTime past = QDateTime::currentDateTime().addDays(-1);
        for (const QString& name : files()) {
            QFile file(folder.path(name));
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(file.setFileTime(past, QFileDevice::FileModificationTime));
        }
    }
    /// A run that changes something in every kind of stored file, and saves.
    void saveAPracticesConfiguration() {
        Run run(*this);
        Workspace& ws = run.workspace;
        ws.lineLists["MEMO_TITRES"].lines = {"HÉMATOLOGIE", "BIOCHIMIE ≥ 2"};
        ws.pairLists["LISTE_TEXTE_REMPLACE"] = PairList::fromLines({"mg/l=mg/L"});
        ws.switches["chk_AffRegEx"].checked = true;
        ws.patterns["Edit_REGEX_NOM"].text = "(M|Mme) \\w+";
        ws.styles["STYLE_TITRE"].background = 255;
        ws.RTF_HEAD.SetText("Dr <NOM>");
        ws.titleEntries.lines = {"FROTTIS"};
        ws.recipients.lines = {"a@x.fr"};
        ws.margin = 15;
        run.configuration.ini_save();
    }

    TempFolder folder;
    FakePrinters printers;
    FakeDialogs dialogs;
    FakeClock clock;
};

// A write killed half-way leaves "NAME.XXXXXX" beside its file; the next start removes it,
// unless another program holds the folder's lock, whose write may still be going on.
TEST_F(ConfigurationTest, TheStartRemovesTheTemporaryFilesOfKilledWritesUnlessAnotherSaves) {
    folder.write("tavelorn.INI", "[OPTIONS]\r\n");
    folder.write("tavelorn.INI.Ab12Cd", "[OPTIONS]\r\nFR");
    clock.time = QDateTime::currentDateTime().addSecs(60); // the start, after the kill
    {
        // tryLock(0) takes the lock without waiting. It is released when `another` goes out of
        // scope, so the start after the block finds the folder free.
        QLockFile another(folder.path("tavelorn.lock"));
        ASSERT_TRUE(another.tryLock(0));
        Run(*this).configuration.INI_GET(printers);
        EXPECT_TRUE(folder.exists("tavelorn.INI.Ab12Cd")) << "another program is saving";
    }
    Run(*this).configuration.INI_GET(printers);
    EXPECT_FALSE(folder.exists("tavelorn.INI.Ab12Cd"));
    EXPECT_TRUE(folder.exists("tavelorn.INI"));
}

// With no files, the load keeps every built-in value, including the default API printer name.
TEST_F(ConfigurationTest, AFirstStartKeepsTheBuiltInsAndItsSaveWritesNothing) {
    Run run(*this);
    run.configuration.INI_GET(printers);
    const Workspace pristine;
    EXPECT_EQ(run.workspace.lineLists["MEMO_LIGNE_SUPPR"], pristine.lineLists["MEMO_LIGNE_SUPPR"]);
    EXPECT_EQ(run.workspace.pairLists["LISTE_REGEX"], pristine.pairLists["LISTE_REGEX"]);
    EXPECT_EQ(run.workspace.printers.pdfPrinterName, "");
    EXPECT_EQ(run.workspace.printers.apicryptPrinterName, "APICRYPT");
    EXPECT_TRUE(files().isEmpty()) << "loading writes nothing";

    run.configuration.ini_save();
    EXPECT_TRUE(files().isEmpty()) << "the built-ins stand for files that do not exist";
}

// Each case starts from an empty folder, loads, makes one change and saves. It then expects
// exactly the listed files and finds `content` somewhere inside its file. The header font case
// writes both the header and the INI file. The pair list and recipients cases show their built-in
// first lines kept before the added one. É is stored as the single byte 0xC9.
TEST_F(ConfigurationTest, EachChangeIsWrittenToItsOwnFileAlone) {
    struct Case {
        const char* name;
        std::function<void(Workspace&)> change;
        QStringList written;
        const char* file;
        QByteArray content; ///< part of the file
    };
    const Case cases[] = {
        {"window",
         [](Workspace& ws) {
             ws.windowGeometry = {10, 20, 800, 600};
         },
         {"tavelorn.INI"},
         "tavelorn.INI",
         "[tavelorn]\r\nForm1=10:20:800:600\r\n"},
        {"option",
         [](Workspace& ws) { ws.switches["chk_AffRegEx"].checked = true; },
         {"tavelorn.INI"},
         "tavelorn.INI",
         "[CASES_A_COCHER]\r\nchk_AffRegEx=1\r\n"},
        {"margin",
         [](Workspace& ws) { ws.margin = 15; },
         {"tavelorn.INI"},
         "tavelorn.INI",
         "[RTF]\r\nMARGE=15\r\n"},
        {"header font",
         [](Workspace& ws) {
             ws.headFontSize.value = 12;
             ws.RTF_HEAD.SetFont({"Arial", 12, {}, {}, {}});
         },
         {"@ENTETE.RTF", "tavelorn.INI"},
         "tavelorn.INI",
         "[RTF]\r\nHEAD_FONTSIZE=12\r\nHEAD_FONTNAME=Arial\r\n"},
        {"page",
         [](Workspace& ws) { ws.pages["PageControl1"] = 2; },
         {"tavelorn.INI"},
         "tavelorn.INI",
         "[PAGES]\r\nPageControl1=2\r\n"},
        {"printer",
         [](Workspace& ws) { ws.printers.pdfPrinterName = "PDF"; },
         {"tavelorn.INI"},
         "tavelorn.INI",
         "[PRINTERS]\r\nPDF=PDF\r\n"},
        {"style",
         [](Workspace& ws) { ws.styles["STYLE_TITRE"].background = 255; },
         {"STYLES.INI"},
         "STYLES.INI",
         "[STYLE_TITRE]\r\ncolor=255\r\n"},
        {"pattern",
         [](Workspace& ws) { ws.patterns["Edit_REGEX_NOM"].text = "x"; },
         {"EXPRESSIONS_REGULIERES.INI"},
         "EXPRESSIONS_REGULIERES.INI",
         "[REGLES]\r\nEdit_REGEX_NOM=x\r\n"},
        {"header",
         [](Workspace& ws) { ws.RTF_HEAD.SetText("Dr <NOM>"); },
         {"@ENTETE.RTF"},
         "@ENTETE.RTF",
         "Dr <NOM>"},
        {"line list",
         [](Workspace& ws) { ws.lineLists["MEMO_TITRES"].lines << "HÉMATOLOGIE"; },
         {"MEMO_TITRES.TXT"},
         "MEMO_TITRES.TXT",
         "H\xC9MATOLOGIE\r\n"},
        {"pair list",
         [](Workspace& ws) {
             ws.pairLists["LISTE_TEXTE_REMPLACE"].rows.push_back(PairRow("mg/l", "mg/L"));
         },
         {"LISTE_TEXTE_REMPLACE.TXT"},
         "LISTE_TEXTE_REMPLACE.TXT",
         "****FIN****= ^\r\nmg/l=mg/L\r\n"},
        {"titles",
         [](Workspace& ws) { ws.titleEntries.lines = {"FROTTIS"}; },
         {"Combo_TITRE.TXT"},
         "Combo_TITRE.TXT",
         "FROTTIS\r\n"},
        {"recipients",
         [](Workspace& ws) { ws.recipients.lines << "b@x.fr"; },
         {"EMAILS_TO.TXT"},
         "EMAILS_TO.TXT",
         "secretariat@cabinet.example\r\nb@x.fr\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing the files first means no earlier case's file counts among those written.
        removeFiles();
        Run run(*this);
        run.configuration.INI_GET(printers);
        c.change(run.workspace);
        run.configuration.ini_save();
        EXPECT_EQ(files(), c.written);
        EXPECT_TRUE(folder.read(c.file).contains(c.content)) << folder.read(c.file).toStdString();
    }
}

// Every switch is flipped, and every list, pattern and style is marked with its own name or size.
// A later run then checks each one under that name, so two components sharing a key or a file
// would overwrite each other and fail here.
TEST_F(ConfigurationTest, EveryComponentIsSavedAndLoadedBackUnderItsName) {
    {
        Run run(*this);
        Workspace& ws = run.workspace;
        for (auto& [name, option] : ws.switches)
            option.checked = !option.checked;
        for (auto& [name, list] : ws.lineLists)
            list.lines << name;
        for (auto& [name, list] : ws.pairLists)
            list.rows.emplace_back(name, "valeur");
        for (auto& [name, pattern] : ws.patterns)
            pattern.text = name;
        for (auto& [name, style] : ws.styles)
            style.font.size = 13;
        for (auto& [name, page] : ws.pages)
            page = 1;
        run.configuration.ini_save();
    }
    Run next(*this);
    next.configuration.INI_GET(printers);
    const Workspace builtIn;
    for (const auto& [name, option] : next.workspace.switches)
        EXPECT_NE(option.checked, builtIn.switches[name].checked) << name.toStdString();
    for (const auto& [name, list] : next.workspace.lineLists)
        EXPECT_EQ(list.lines.value(list.lines.size() - 1), name);
    for (const auto& [name, list] : next.workspace.pairLists)
        EXPECT_EQ(list.value(name), "valeur") << name.toStdString();
    for (const auto& [name, pattern] : next.workspace.patterns)
        EXPECT_EQ(pattern.text, name);
    for (const auto& [name, style] : next.workspace.styles)
        EXPECT_EQ(style.font.size, 13) << name.toStdString();
    for (const auto& [name, page] : next.workspace.pages)
        EXPECT_EQ(page, 1) << name.toStdString();
}

TEST_F(ConfigurationTest, LoadSaveLoadKeepsEverythingAndEveryByte) {
    {
        Run first(*this);
        Workspace& ws = first.workspace;
        ws.lineLists["MEMO_TITRES"].lines = {"HÉMATOLOGIE", "BIOCHIMIE ≥ 2"};
        // An empty line and leading and trailing spaces have to survive the round trip.
        ws.lineLists["MEMO_PARA"].lines = {"", "  espacé  "};
        // A row with a second "=" in it.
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
    // The second run changes nothing, so its save has to give back exactly the bytes of the first.
    second.configuration.ini_save();
    for (const QString& name : files())
        EXPECT_EQ(folder.read(name), saved[name]) << name.toStdString();
    // The byte loop only walks the files that exist now, so the count check is what catches a file
    // that the second save dropped.
    EXPECT_EQ(files().size(), static_cast<qsizetype>(saved.size()));

    Run third(*this);
    third.configuration.INI_GET(printers);
    const Workspace& a = second.workspace;
    // A third load compares every component by name with the second run's, so what survives is the
    // values and not only the bytes.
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
    // Bytes as written by the Windows program: single-byte accents and CRLF endings.
    const QByteArray titles = "H\xC9MATOLOGIE\r\nS\xC9ROLOGIE\r\n";
    const QByteArray replacements = "\x9C\x64\xE8me=oed\xE8me\r\nligne sans \xE9gal\r\n";
    folder.write("MEMO_TITRES.TXT", titles);
    folder.write("LISTE_TEXTE_REMPLACE.TXT", replacements);
    // The stored pattern has spaces and quotes around it, and it loads without them.
    folder.write("EXPRESSIONS_REGULIERES.INI",
                 "[REGLES]\r\nEdit_REGEX_NOM=  \"(Mme|M\xE9lle) \\w+\"  \r\n");
    Run run(*this);
    run.configuration.INI_GET(printers);
    Workspace& ws = run.workspace;
    EXPECT_EQ(ws.lineLists["MEMO_TITRES"].lines, (QStringList{"HÉMATOLOGIE", "SÉROLOGIE"}));
    PairList& pairs = ws.pairLists["LISTE_TEXTE_REMPLACE"];
    // The lookup is in capitals and the stored key is not, so value() ignores case for accented
    // letters as well.
    EXPECT_EQ(pairs.value("ŒDÈME"), "oedème");
    EXPECT_EQ(pairs.rows[1].key(), "") << "a line without = has an empty key";
    EXPECT_EQ(ws.patterns["Edit_REGEX_NOM"].text, "(Mme|Mélle) \\w+");
    ws.lineLists["MEMO_TITRES"].lines << "BIOCHIMIE";
    pairs.rows.push_back(PairRow("é", "è"));
    ws.patterns["Edit_REGEX_NOM"].text = "(Mme|Mélle|Mlle) \\w+";
    run.configuration.ini_save();
    // Saving appends in the same encoding and leaves the existing bytes as they were. The pattern
    // is written back bare, without its quotes.
    EXPECT_EQ(folder.read("MEMO_TITRES.TXT"), titles + "BIOCHIMIE\r\n");
    EXPECT_EQ(folder.read("LISTE_TEXTE_REMPLACE.TXT"), replacements + "\xE9=\xE8\r\n");
    EXPECT_TRUE(folder.read("EXPRESSIONS_REGULIERES.INI")
                    .contains("Edit_REGEX_NOM=(Mme|M\xE9lle|Mlle) \\w+\r\n"));
}

TEST_F(ConfigurationTest, FontSizesAreTakenOnlyWithinTheSlidersRange) {
    struct Case {
        const char* stored;
        int slider;
    };
    // "24" and "7" both give 10, so a number out of range is replaced by 10 on either side rather
    // than clamped. "abc" gives 8. The same size reaches the slider, both editors' fonts and the
    // body size text.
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
    // An API key that is present but empty clears the built-in API printer name. The PDF entry
    // next to it still loads.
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
    run.workspace.pages["PageControl1"] = 2;
    run.workspace.pages["PageControl2"] = 3;
    folder.write("tavelorn.INI", "[PAGES]\r\nPageControl1=1\r\n");

    // Loading again into a live run sets pages missing from the file back to 0 and empties the
    // body. It replaces the unsaved header with the one on disk.
    run.configuration.INI_GET(printers);
    EXPECT_EQ(run.workspace.pages["PageControl1"], 1);
    EXPECT_EQ(run.workspace.pages["PageControl2"], 0);
    EXPECT_EQ(run.workspace.RTF_BODY.Text(), "");
    EXPECT_EQ(run.workspace.RTF_HEAD.Text(), "header on disk");
}

// A saved empty list loads empty and does not fall back to the built-ins.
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
        // selected is the index of the current printer in names, here 1 for "PDF".
        EXPECT_EQ(run.workspace.printers.selected, 1);
        EXPECT_EQ(run.workspace.printers.defaultPrinterName, "PDF");
        EXPECT_TRUE(dialogs.messages.empty());
    }
    // With no printers, the load warns once and opens the printer setup once, then goes on to read
    // the PDF name.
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
    // A stored style gives its font and colour to the pattern field it belongs to. A field without
    // a stored style keeps its built-in background.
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
    // The file lists the addresses out of order, and loading sorts them.
    folder.write("EMAILS_TO.TXT", "zoe@x.fr\r\nAlain@x.fr\r\nbob@x.fr\r\n");
    Run run(*this);
    run.configuration.INI_GET(printers);
    EXPECT_EQ(run.workspace.recipients.lines, (QStringList{"Alain@x.fr", "bob@x.fr", "zoe@x.fr"}));
}

TEST_F(ConfigurationTest, AnUnreadableHeaderStillLetsEverythingElseLoad) {
    // 100,000 opening braces make the header fail to load. The error arrives only after the other
    // files have loaded, and the header keeps the text it had before.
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
    // A folder under the header's name makes its write fail. The files are written in a fixed
    // order: tavelorn.INI, written before it, stays, and MEMO_TITRES.TXT, due after it, is not
    // written.
    QDir(folder.folder()).mkdir("@ENTETE.RTF"); // a folder where the header goes
    Run run(*this);
    run.workspace.windowGeometry = {10, 20, 800, 600};
    run.workspace.RTF_HEAD.SetText("Dr <NOM>");
    run.workspace.lineLists["MEMO_TITRES"].lines << "HÉMATOLOGIE";
    expectUserError(
        [&] { run.configuration.ini_save(); },
        QStringLiteral("Erreur à l'enregistrement du flux dans \"%1\" : c'est un dossier")
            .arg(QDir::toNativeSeparators(folder.path("@ENTETE.RTF"))));
    EXPECT_TRUE(folder.exists("tavelorn.INI")) << "what came before stays written";
    EXPECT_FALSE(folder.exists("MEMO_TITRES.TXT")) << "what comes after is not written";

    // The program's folder is "afile", which is a regular file, so the INI cannot be written and
    // the error names the missing folder.
    const FileLocations unwritable =
        FileLocations::forProgramFile(folder.path("afile/tavelorn"), {}, true, {});
    folder.write("afile", "x");
    Workspace workspace;
    Configuration configuration(workspace, unwritable, dialogs, clock);
    workspace.windowGeometry = {10, 20, 800, 600};
    expectUserError([&] { configuration.ini_save(); },
                    QStringLiteral("Impossible d'écrire dans %1 : dossier introuvable")
                        .arg(QDir::toNativeSeparators(folder.path("afile/tavelorn.INI"))));
}

// Two windows on one data folder, as when a records program starts the program twice or
// seats share a folder: each save keeps what the other captured.
TEST_F(ConfigurationTest, TwoRunsOnOneFolderKeepEachOthersListChanges) {
    using Change = std::function<void(Workspace&)>;
    const Change addHematology = [](Workspace& ws) {
        ws.lineLists["MEMO_TITRES"].lines << "HÉMATOLOGIE";
    };
    const Change addSerology = [](Workspace& ws) {
        ws.lineLists["MEMO_TITRES"].lines << "SÉROLOGIE";
    };
    const Change removeBiochemistry = [](Workspace& ws) {
        ws.lineLists["MEMO_TITRES"].lines.removeOne("BIOCHIMIE");
    };
    const Change addReplacement = [](Workspace& ws) {
        ws.pairLists["LISTE_TEXTE_REMPLACE"].rows.push_back(PairRow("mg/l", "mg/L"));
    };
    struct Case {
        const char* name;
        Change first;
        Change second;
        bool secondSavesFirst;
        QByteArray titles;       ///< MEMO_TITRES.TXT after both saves
        QByteArray replacements; ///< LISTE_TEXTE_REMPLACE.TXT after both saves
    };
    const QByteArray untouchedReplacements = "****FIN****= ^\r\n";
    const QByteArray addedReplacement = "****FIN****= ^\r\nmg/l=mg/L\r\n";
    // Each save merges into what the file holds at that moment. An addition is appended after
    // whatever the other run saved, so the order of the titles follows the order of the saves. A
    // removal by one run holds even when the other run, which still has the title, saves later. A
    // list that a run did not change is not rewritten from its own old copy.
    const Case cases[] = {
        {"a title each, the first saves first", addHematology, addSerology, false,
         "BIOCHIMIE\r\nPARASITOLOGIE\r\nH\xC9MATOLOGIE\r\nS\xC9ROLOGIE\r\n", untouchedReplacements},
        {"a title each, the second saves first", addHematology, addSerology, true,
         "BIOCHIMIE\r\nPARASITOLOGIE\r\nS\xC9ROLOGIE\r\nH\xC9MATOLOGIE\r\n", untouchedReplacements},
        {"a title removed by one, a replacement added by the other, the first saves first",
         removeBiochemistry, addReplacement, false, "PARASITOLOGIE\r\n", addedReplacement},
        {"a title removed by one, a replacement added by the other, the second saves first",
         removeBiochemistry, addReplacement, true, "PARASITOLOGIE\r\n", addedReplacement},
        {"a title removed by one, another added by the other, the first saves first",
         removeBiochemistry, addSerology, false, "PARASITOLOGIE\r\nS\xC9ROLOGIE\r\n",
         untouchedReplacements},
        {"a title removed by one, another added by the other, the second saves first",
         removeBiochemistry, addSerology, true, "PARASITOLOGIE\r\nS\xC9ROLOGIE\r\n",
         untouchedReplacements},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        removeFiles();
        folder.write("MEMO_TITRES.TXT", "BIOCHIMIE\r\nPARASITOLOGIE\r\n");
        folder.write("LISTE_TEXTE_REMPLACE.TXT", untouchedReplacements);
        // Both runs load before either one changes or saves, so they start from the same state.
        Run first(*this);
        Run second(*this);
        first.configuration.INI_GET(printers);
        second.configuration.INI_GET(printers);
        c.first(first.workspace);
        c.second(second.workspace);
        if (c.secondSavesFirst)
            second.configuration.ini_save();
        first.configuration.ini_save();
        if (!c.secondSavesFirst)
            second.configuration.ini_save();
        EXPECT_EQ(folder.read("MEMO_TITRES.TXT"), c.titles);
        EXPECT_EQ(folder.read("LISTE_TEXTE_REMPLACE.TXT"), c.replacements);
    }
}

// Both runs change tavelorn.INI, one the margin and the other a switch. Whichever saves last, the
// next load sees both changes, so a save keeps from the file the values it did not change itself.
TEST_F(ConfigurationTest, AValueSetByOneRunKeepsItsValueWhenTheOtherSaves) {
    for (const bool setterSavesFirst : {true, false}) {
        SCOPED_TRACE(setterSavesFirst ? "the setter saves first" : "the setter saves last");
        removeFiles();
        folder.write("tavelorn.INI", "[RTF]\r\nMARGE=20\r\n");
        Run setter(*this);
        Run other(*this);
        setter.configuration.INI_GET(printers);
        other.configuration.INI_GET(printers);
        setter.workspace.margin = 15;
        other.workspace.switches["chk_AffRegEx"].checked = true;
        if (setterSavesFirst)
            setter.configuration.ini_save();
        other.configuration.ini_save();
        if (!setterSavesFirst)
            setter.configuration.ini_save();
        Run next(*this);
        next.configuration.INI_GET(printers);
        EXPECT_EQ(next.workspace.margin, 15);
        EXPECT_TRUE(next.workspace.switches["chk_AffRegEx"].checked);
    }
}

TEST_F(ConfigurationTest, ARunThatChangedNothingWritesNothing) {
    // After a save and after dating the files back, a load followed by a save with no change
    // leaves both contents and times as they were.
    saveAPracticesConfiguration();
    ageFiles();
    const auto before = fileStates();
    ASSERT_GE(before.size(), 8u);
    Run run(*this);
    run.configuration.INI_GET(printers);
    run.configuration.ini_save();
    EXPECT_EQ(fileStates(), before);
}

TEST_F(ConfigurationTest, ASecondSaveWritesNothingNew) {
    saveAPracticesConfiguration();
    Run run(*this);
    run.configuration.INI_GET(printers);
    run.workspace.lineLists["MEMO_TITRES"].lines << "SÉROLOGIE";
    run.workspace.margin = 10;
    run.configuration.ini_save();
    ageFiles();
    const auto before = fileStates();
    // Saving again with nothing new changed leaves the files alone. The added title stays listed
    // once, so a change already saved is not merged in a second time.
    run.configuration.ini_save();
    EXPECT_EQ(fileStates(), before);
    // readListFile reads the list straight from disk, away from any workspace.
    EXPECT_EQ(readListFile(folder.path("MEMO_TITRES.TXT"))->lines,
              (QStringList{"HÉMATOLOGIE", "BIOCHIMIE ≥ 2", "SÉROLOGIE"}))
        << "not added twice";
}

TEST_F(ConfigurationTest, ASaveWaitsForAnotherWriterThenSaysTheFolderIsBusy) {
    // The save waits only 50 ms for the lock before giving up.
    Run run(*this, std::chrono::milliseconds(50));
    run.configuration.INI_GET(printers);
    run.workspace.lineLists["MEMO_TITRES"].lines << "HÉMATOLOGIE";
    run.workspace.margin = 10;
    {
        // A second lock on the folder, taken without waiting, holds it until the end of the block.
        const DataFolderLock other(folder.folder(), std::chrono::milliseconds(0));
        expectUserError([&] { run.configuration.ini_save(); },
                        QStringLiteral("Le dossier \"%1\" est occupé par un autre enregistrement "
                                       "de la configuration (une autre fenêtre ou un autre "
                                       "poste). Réessayez dans un instant.")
                            .arg(QDir::toNativeSeparators(QDir(folder.folder()).absolutePath())));
        // Nothing is written while the lock is held: the folder holds only the lock file.
        EXPECT_EQ(files(), QStringList{"tavelorn.lock"}) << "nothing written";
    }
    // Once the other lock is gone, the same save succeeds.
    run.configuration.ini_save();
    EXPECT_EQ(folder.read("MEMO_TITRES.TXT"), "H\xC9MATOLOGIE\r\n");
}

TEST_F(ConfigurationTest, AHeaderThatFailedToLoadIsNeverWrittenBack) {
    const QByteArray deep = "{\\rtf1 " + QByteArray(100000, '{') + "Dr Martin";
    folder.write("@ENTETE.RTF", deep);
    Run run(*this);
    expectUserError([&] { run.configuration.INI_GET(printers); },
                    QStringLiteral("Erreur au chargement du flux : \"%1\" : groupes imbriqués "
                                   "trop profondément.")
                        .arg(QDir::toNativeSeparators(folder.path("@ENTETE.RTF"))));
    // The header failed to load, so this edit is not saved, and the file on disk keeps its bytes.
    // The list change is saved as usual.
    run.workspace.RTF_HEAD.SetText("edited after the failure");
    run.workspace.lineLists["MEMO_TITRES"].lines << "HÉMATOLOGIE";
    run.configuration.ini_save();
    EXPECT_EQ(folder.read("@ENTETE.RTF"), deep);
    EXPECT_EQ(folder.read("MEMO_TITRES.TXT"), "H\xC9MATOLOGIE\r\n") << "the rest is saved";
}

TEST_F(ConfigurationTest, AListFileThatCannotBeReadIsReportedAndNeverWritten) {
    // A folder under the list's name cannot be read. Its error is joined to the header's with a
    // line break, and the other lists still load.
    QDir(folder.folder()).mkdir("MEMO_TITRES.TXT");
    folder.write("@ENTETE.RTF", "{\\rtf1 " + QByteArray(100000, '{'));
    folder.write("MEMO_PARA.TXT", "KEPT\r\n");
    Run run(*this);
    expectUserError(
        [&] { run.configuration.INI_GET(printers); },
        QStringLiteral("Erreur au chargement du flux : \"%1\" : groupes imbriqués trop "
                       "profondément.\nLe fichier \"%2\" n'a pas pu être lu : il ne sera pas "
                       "modifié.")
            .arg(QDir::toNativeSeparators(folder.path("@ENTETE.RTF")),
                 QDir::toNativeSeparators(folder.path("MEMO_TITRES.TXT"))));
    EXPECT_EQ(run.workspace.lineLists["MEMO_PARA"].lines, QStringList{"KEPT"});
    run.workspace.lineLists["MEMO_TITRES"].lines << "HÉMATOLOGIE";
    // The save does not throw, and it leaves the unreadable list untouched, still a folder.
    EXPECT_NO_THROW(run.configuration.ini_save());
    EXPECT_TRUE(QFileInfo(folder.path("MEMO_TITRES.TXT")).isDir());
}

} // namespace
} // namespace tavelorn
