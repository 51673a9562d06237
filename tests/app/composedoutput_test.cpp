// The final documents of real results composed with a practice's rules, compared with the RTF
// that the composer gave for them when the table was made: a change in how the pipeline works
// inside must not change one byte of what it produces.
#include "app/composer.h"
#include "app/workspace.h"
#include "fakes/fakeclipboard.h"
#include "fakes/fakeclock.h"
#include "fakes/fakedialogs.h"
#include "fakes/fakeview.h"
#include "pipeline/usererror.h"
#include "qtprinters.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace tavelorn {
namespace {

// The rules a practice collects over the years, with some that meet the lines of real results:
// deletions of whole lines, of their starts, ends and contents, and replacements.
void addPracticeRules(Workspace& workspace) {
    // Fifty numbered replacement pairs, then two unit spellings changed in opposite directions:
    // "mmol/L" is lowered and "g/l" is raised.
    PairList& replacements = workspace.pairLists[QStringLiteral("LISTE_TEXTE_REMPLACE")];
    for (int i = 0; i < 50; ++i)
        replacements.rows.emplace_back(QStringLiteral("abréviation%1").arg(i),
                                       QStringLiteral("mot complet %1").arg(i));
    replacements.rows.emplace_back(QStringLiteral("mmol/L"), QStringLiteral("mmol/l"));
    replacements.rows.emplace_back(QStringLiteral("g/l"), QStringLiteral("g/L"));
    const char* lists[] = {"MEMO_LIGNE_SUPPR", "MEMO_LIGNE_SUPPR_DEBUT", "MEMO_LIGNE_SUPPR_FIN",
                           "MEMO_LIGNE_SUPPR_CONTIENT"};
    for (int i = 0; i < 200; ++i)
        workspace.lineLists[QLatin1String(lists[i % 4])].lines
            << QStringLiteral("ligne à supprimer %1").arg(i);
    // Added after the numbered lines, so each of these ends its list.
    workspace.lineLists[QStringLiteral("MEMO_LIGNE_SUPPR")].lines << QStringLiteral("****FIN****");
    workspace.lineLists[QStringLiteral("MEMO_LIGNE_SUPPR_DEBUT")].lines << QStringLiteral("Dr ");
    workspace.lineLists[QStringLiteral("MEMO_LIGNE_SUPPR_FIN")].lines << QStringLiteral("(fictif)");
    workspace.lineLists[QStringLiteral("MEMO_LIGNE_SUPPR_CONTIENT")].lines
        << QStringLiteral("Lorem") << QStringLiteral("Item");
    // The accented title is a separate entry from the unaccented "HEMATO" banner that
    // repeatedTitles writes.
    workspace.lineLists[QStringLiteral("MEMO_TITRES")].lines << QStringLiteral("BIOCHIMIE")
                                                             << QStringLiteral("HÉMATOLOGIE");
}

// Titles and subtitles that the regular expressions wrap in line breaks, some of them several
// times, around lines that the rules delete.
QByteArray repeatedTitles() {
    // Each of the 30 rounds adds six lines. i % 3 is zero for i = 0, 3, 6 … 27, so 10 rounds open
    // with the HEMATO banner and 20 with the BIOCHIMIE one. The value line is padded with two
    // spaces on each side and uses the "mmol/L" spelling that the replacement list changes. "ligne
    // à supprimer 0" to "29" repeat numbers that addPracticeRules dealt round the four lists, and
    // every "Dr Exemple" line begins with the "Dr " start entry.
    QStringList lines;
    for (int i = 0; i < 30; ++i) {
        lines << (i % 3 ? QStringLiteral("--- BIOCHIMIE ---") : QStringLiteral("--- HEMATO ---"))
              << QStringLiteral("  Glycémie : %1,2 mmol/L  ").arg(i)
              << QStringLiteral("* Note du jour *") << QStringLiteral("- suivi conseillé")
              << QStringLiteral("ligne à supprimer %1").arg(i)
              << QStringLiteral("Dr Exemple %1").arg(i);
    }
    // This end marker is not the "****FIN****" entry of the whole-line list.
    lines << QStringLiteral("****FINFICHIER****");
    // join puts CRLF only between lines, so the last line has no break after it. The text is
    // turned into UTF-8 bytes because composedRtf takes bytes, as read from a file.
    return lines.join(QStringLiteral("\r\n")).toUtf8();
}

// Pairs the key looked up in expectedHashes with the raw bytes handed to the composer.
struct Result {
    QString name;
    QByteArray content;
};

// Only regular files that match the patterns are listed, sorted by name, so results always come in
// the same order. A file that fails to open is dropped without a failure, and a missing folder
// gives an empty list.
std::vector<Result> filesIn(const QString& folder, const QStringList& patterns) {
    std::vector<Result> results;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(patterns, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            results.push_back({name, file.readAll()});
    }
    return results;
}

// Every result gets a new workspace with the same rules, so nothing one composition leaves behind
// reaches the next.
QByteArray composedRtf(const QByteArray& result) {
    Workspace workspace;
    addPracticeRules(workspace);
    try {
        workspace.RTF_BODY.Lines().LoadFromData(result);
    } catch (const UserError& error) {
        // A body that cannot be loaded is answered by its error text, which is then hashed like a
        // document, so the message of a refused file is held fixed too.
        return error.what();
    }
    FakeClipboard clipboard;
    FakeView view;
    FakeDialogs dialogs;
    FakeClock clock;
    Composer composer(workspace, clipboard, view, dialogs, clock);
    // A non-empty argument makes start run the whole composition; an empty one composes nothing,
    // as composer_test shows.
    composer.start(QStringLiteral("NOM=DUPONT;PRENOM=Jeanne;DDN=01/02/1960"));
    // The RTF source is returned rather than the plain text, so a change that only touches
    // formatting still alters the hash.
    return workspace.RTF.Rtf();
}

// The first 16 hexadecimal digits of the SHA-256 of each composed document.
const std::map<QString, QString> expectedHashes = {
    {QStringLiteral("freemedforms_tst_hprim_test1.hpr"), QStringLiteral("a3b5986e6d6560c6")},
    {QStringLiteral("freemedforms_tst_hprim_test2.hpr"), QStringLiteral("932b5c0c65b206ea")},
    {QStringLiteral("freemedforms_tst_hprim_test3.hpr"), QStringLiteral("5ee8f9036f6c2a30")},
    {QStringLiteral("freemedforms_tst_hprim_test5.hpr"), QStringLiteral("b1f29d721df09e09")},
    {QStringLiteral("freemedforms_tst_hprim_test7.hpr"), QStringLiteral("5ee8f9036f6c2a30")},
    {QStringLiteral("hprimtool_header-solabio.hpm"), QStringLiteral("1a42547f8079ce83")},
    {QStringLiteral("hprimtool_tags.hpr"), QStringLiteral("eafe46e8a4d26778")},
    {QStringLiteral("hprimtool_test-file.hpr"), QStringLiteral("dfc1ee382f42b546")},
    {QStringLiteral("hprimtool_text.hpr"), QStringLiteral("c3077b472a08ad24")},
    {QStringLiteral("medintux_resutext003.txt"), QStringLiteral("3b35d4e75893d6c7")},
    {QStringLiteral("abiword_simple_table.rtf"), QStringLiteral("18943421644a52fe")},
    {QStringLiteral("cocoa_pages_table_sample.rtf"), QStringLiteral("2378e3af62e91548")},
    {QStringLiteral("googledocs_aspose_ListGoogle.rtf"), QStringLiteral("e7ae67090d3c21c8")},
    {QStringLiteral("handwritten_unicode.rtf"), QStringLiteral("7cb57f08ec863a84")},
    {QStringLiteral("legacy_pn_list.rtf"), QStringLiteral("085058568d434d07")},
    {QStringLiteral("libreoffice_calcium_score.rtf"), QStringLiteral("7ddedca520ac3d6b")},
    {QStringLiteral("libreoffice_file-sample_100kB.rtf"), QStringLiteral("379a09699f9b9087")},
    {QStringLiteral("libreoffice_file-with-image.rtf"), QStringLiteral("7a4a323338d03117")},
    {QStringLiteral("malformed_leading_garbage.rtf"), QStringLiteral("0a6b52c55e10940f")},
    {QStringLiteral("minimal_trailing_nul.rtf"), QStringLiteral("ea4ffe6c847c6720")},
    {QStringLiteral("openoffice_special_char.rtf"), QStringLiteral("6e0518948f2bfe54")},
    {QStringLiteral("pict_bin_image.rtf"), QStringLiteral("7a4a323338d03117")},
    {QStringLiteral("richedit_fr_BILAN_STD_HEPA.rtf"), QStringLiteral("6a6ae830f59011e0")},
    {QStringLiteral("richedit_fr_DIAL_MAX_PERCU_LOV40.rtf"), QStringLiteral("2ce998e5aeaea402")},
    {QStringLiteral("richedit_fr_FEMUR_HANCHE.rtf"), QStringLiteral("01376c39bf09816a")},
    {QStringLiteral("ted_rtf0_mixed_faces.rtf"), QStringLiteral("3f9fc4fbe43fd6e3")},
    {QStringLiteral("textedit_list_simple.rtf"), QStringLiteral("3eddcd5416a1ff0f")},
    {QStringLiteral("textedit_osx102_faces_mixed.rtf"), QStringLiteral("06f602ce47450d1f")},
    {QStringLiteral("txtextcontrol_18.rtf"), QStringLiteral("87e6b96716630f4d")},
    {QStringLiteral("word_Example_text.rtf"), QStringLiteral("c2fe4000c000f783")},
    {QStringLiteral("word_RtfTestDocument.rtf"), QStringLiteral("cdd575d7c6a9c20b")},
    {QStringLiteral("word_formatting.rtf"), QStringLiteral("0fa07523d31d57c8")},
    {QStringLiteral("word_ja_uc2_RtfParserTest_7.rtf"), QStringLiteral("05188c0b3fdf5fda")},
    {QStringLiteral("word_list_complex.rtf"), QStringLiteral("497b88128435942a")},
    {QStringLiteral("wordmac_bullet_list.rtf"), QStringLiteral("4110de5c0813a579")},
    {QStringLiteral("wordmac_color.rtf"), QStringLiteral("933ab08f1e0e4006")},
    {QStringLiteral("wordmac_inline_mix.rtf"), QStringLiteral("ae99f4c57d44c8ef")},
    {QStringLiteral("wordpad_RtfParserTest_8.rtf"), QStringLiteral("3926d218cefba60c")},
    {QStringLiteral("wordpad_fr_apitux_ReadMe.rtf"), QStringLiteral("2b7b2efdde01733e")},
    {QStringLiteral("wordpad_testNegativeUnicode.rtf"), QStringLiteral("b510e9950d6a95cf")},
    {QStringLiteral("wordpad_testUnicode.rtf"), QStringLiteral("32376a1207721764")},
    {QStringLiteral("wordpad_win10_List.rtf"), QStringLiteral("78a10974250794bd")},
    {QStringLiteral("champs.txt"), QStringLiteral("2464bef38d360049")},
    {QStringLiteral("compte-rendu-frottis.txt"), QStringLiteral("4c983fb3de538dfd")},
    {QStringLiteral("resultat-gras-rouge.rtf"), QStringLiteral("4ecd017dc2d8e361")},
    {QStringLiteral("repeated titles"), QStringLiteral("7abe41266051f623")},
};

// The hprim folder is read with "*", the rtf folder only with "*.rtf", and the samples folder with
// "*".
TEST(ComposedOutput, EveryResultComposesToTheSameRtfAsBefore) {
    std::vector<Result> results =
        filesIn(QStringLiteral(TAVELORN_CORPUS_DIR "/hprim"), {QStringLiteral("*")});
    // Only the hprim folder decides whether the test runs; the other two folders just add whatever
    // they hold.
    if (results.empty())
        GTEST_SKIP() << "no corpus at " << TAVELORN_CORPUS_DIR;
    for (Result& result :
         filesIn(QStringLiteral(TAVELORN_CORPUS_DIR "/rtf"), {QStringLiteral("*.rtf")}))
        results.push_back(std::move(result));
    for (Result& result : filesIn(QStringLiteral(TAVELORN_SAMPLES_DIR), {QStringLiteral("*")}))
        results.push_back(std::move(result));
    // The generated document joins the files under its own key in expectedHashes.
    results.push_back({QStringLiteral("repeated titles"), repeatedTitles()});
    for (const Result& result : results) {
        // The 32-byte digest becomes 64 hex characters, of which the first 16 are kept, which is
        // 64 bits of the digest.
        const QString hash = QString::fromLatin1(
            QCryptographicHash::hash(composedRtf(result.content), QCryptographicHash::Sha256)
                .toHex()
                .left(16));
        const auto expected = expectedHashes.find(result.name);
        // A result without an entry fails, and its message is a ready-made map line,
        // {QStringLiteral("name"), QStringLiteral("hash")}, to be pasted into expectedHashes.
        if (expected == expectedHashes.end())
            ADD_FAILURE() << "no hash for {QStringLiteral(\"" << result.name.toStdString()
                          << "\"), QStringLiteral(\"" << hash.toStdString() << "\")},";
        else
            EXPECT_EQ(hash, expected->second) << result.name.toStdString();
    }
}

} // namespace
} // namespace tavelorn
