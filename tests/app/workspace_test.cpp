/*
 * Pins down a default-built Workspace. It checks the names and order of its line lists, pair
 * lists, switches, styles and pages, the built-in list entries, and the exact text of the built-in
 * patterns. It also checks the initial states of the switches, the style defaults and the other
 * first-start settings.
 */
#include "app/workspace.h"
#include "qtprinters.h"

#include <gtest/gtest.h>

namespace tavelorn {
namespace {

/// The names of a registry's components, in their order.
template <typename T> QStringList namesOf(const Registry<T>& registry) {
    QStringList names;
    for (const auto& [name, value] : registry)
        names << name;
    return names;
}

TEST(Workspace, HoldsTheBuiltInListsExactly) {
    const Workspace ws;
    EXPECT_EQ(namesOf(ws.lineLists),
              (QStringList{"MEMO_TITRES", "MEMO_SOUSTITRES", "MEMO_STABYLO", "MEMO_PARA",
                           "MEMO_TITRE_SiLigne", "MEMO_LIGNE_SUPPR", "MEMO_LIGNE_SUPPR_DEBUT",
                           "MEMO_LIGNE_SUPPR_FIN", "MEMO_LIGNE_SUPPR_CONTIENT"}));
    EXPECT_EQ(namesOf(ws.pairLists),
              (QStringList{"LISTE_TITRES_SiTexte", "LISTE_SUPPRIME_TEXTE_BALISE_AVEC",
                           "LISTE_SUPPRIME_TEXTE_BALISE_SANS", "LISTE_TEXTE_REMPLACE",
                           "LISTE_LIAISONS", "LISTE_REGEX"}));
    EXPECT_EQ(ws.lineLists["MEMO_TITRE_SiLigne"].lines, (QStringList{"MAMMOGRAPHIE", "FROTTIS"}));
    EXPECT_EQ(ws.lineLists["MEMO_LIGNE_SUPPR"].lines, QStringList{"****FINFICHIER****"});
    for (const char* empty :
         {"MEMO_TITRES", "MEMO_SOUSTITRES", "MEMO_STABYLO", "MEMO_PARA", "MEMO_LIGNE_SUPPR_DEBUT",
          "MEMO_LIGNE_SUPPR_FIN", "MEMO_LIGNE_SUPPR_CONTIENT"})
        EXPECT_TRUE(ws.lineLists[empty].lines.isEmpty()) << empty;
    EXPECT_EQ(ws.pairLists["LISTE_TEXTE_REMPLACE"].lines(), QStringList{"****FIN****= ^"});
    // The lookup finds "****FIN****" from a lower-case key. The value keeps the space after "=".
    EXPECT_EQ(ws.pairLists["LISTE_TEXTE_REMPLACE"].value("****fin****"), " ^");
    EXPECT_EQ(ws.pairLists["LISTE_LIAISONS"].lines(), QStringList{"Endo=col"});
    // Each of these lists holds a single row written as a bare "=".
    EXPECT_EQ(ws.pairLists["LISTE_SUPPRIME_TEXTE_BALISE_AVEC"].lines(), QStringList{"="});
    EXPECT_EQ(ws.pairLists["LISTE_SUPPRIME_TEXTE_BALISE_SANS"].lines(), QStringList{"="});
    EXPECT_TRUE(ws.pairLists["LISTE_TITRES_SiTexte"].rows.empty());

    const QStringList notations = ws.pairLists["LISTE_REGEX"].lines();
    // The ASSERT stops the checks below from indexing a shorter list.
    ASSERT_EQ(notations.size(), 30);
    EXPECT_EQ(notations.first(), ".=1 car. quelconque (?)");
    EXPECT_EQ(notations[11], "[+-]?_*[0-9]+=Entier signé");
    EXPECT_EQ(notations.last(), "\\n\\b[A-Z ac\\[\\]]{3,}|^:=Début de ligne Mot entier [Majuscule "
                                "incluant espace et crochets] {au moins 3 car.} | Excluant les :");
    // In C++ this key is (\.\.)+, matched as written.
    EXPECT_EQ(ws.pairLists["LISTE_REGEX"].value("(\\.\\.)+"), "Nombre pairs de points");
}

TEST(Workspace, HoldsTheBuiltInPatternsByteForByte) {
    const Workspace ws;
    const std::pair<const char*, const char*> expected[] = {
        {"Edit_REGEX_TITRE", "\\-{3,}\\s[A-Z -]+\\-{3,}"},
        {"Edit_REGEX_SOUSTITRE", "\\*\\s+[A-Za-z '\\[\\]-]+\\s\\*|\\-\\s[A-Za-zéè' ]+"},
        {"Edit_REGEX_VALEUR", "[:).]\\s+[*+<=>-]*\\d+[., ]?\\d*[*]?\\D"},
        {"Edit_REGEX_LABEL", "[A-Z][A-Za-zéèêï -]+\\s*\\:|([A-Z]\\.)+[A-Z]+\\s*:"},
        {"Edit_REGEX_PATHO", "\\s+\\*\\d+[,. ]?\\d*\\s*\\*|\\s+\\*\\d+[,. ]?\\d*\\s+"},
        {"Edit_REGEX_NEGATIF",
         "Négati\\w+|NEGATI\\w+|Absen.e\\s[a-z 'éè]+|ABSENCE[A-Z -]+\\W|négative|Absence"},
        {"Edit_REGEX_POSITIF",
         "[Pp]ositi\\w+|\\w+\\sPOSITI\\w+|PRESENCE\\s[A-Z '-]+|Présence\\s\\w+[ '-]\\w+\\s"},
        {"Edit_REGEX_GRAS", "\\r\\n[A-Z c\\[\\]]{3,}|^:"},
        {"Edit_REGEX_NORMAL", "\\w*\\s[Nn]ormal"},
        {"Edit_REGEX_NOM", "(Mme|Madame) \\w+ \\w+"},
        {"Edit_REGEX_LIEU", "\\w+, le (\\w+di)? \\d\\d? [jfmajasons][a-zéû]+ \\d{4,}"},
    };
    // Equal sizes keep the iterator below from running past the end.
    ASSERT_EQ(ws.patterns.size(), std::size(expected));
    auto it = ws.patterns.begin();
    for (const auto& [name, pattern] : expected) {
        EXPECT_EQ(it->name, name) << "in the order of the file";
        // The C++ escapes double each backslash, and fromUtf8 turns the accented letters in the
        // source into the same QString the workspace holds.
        EXPECT_EQ(it->value.text, QString::fromUtf8(pattern)) << name;
        ++it;
    }
}

TEST(Workspace, HoldsTheOptionsWithTheirInitialStates) {
    const Workspace ws;
    // In the order of the configuration file.
    EXPECT_EQ(namesOf(ws.switches), (QStringList{"chk_AffStayOnTop",
                                                 "chk_AffHead",
                                                 "chk_AffOutils",
                                                 "chk_AffStatus",
                                                 "chk_AffCommandes",
                                                 "chk_AffFormat",
                                                 "chk_AffPDF",
                                                 "chk_AffAPI",
                                                 "chk_AffEmail",
                                                 "chk_AffBtnSave",
                                                 "chk_AffListeImprimantes",
                                                 "chk_AffRegEx",
                                                 "chk_Dialogs",
                                                 "chk_ClipBoard",
                                                 "chk_AutoCompose",
                                                 "chk_DelEmplyBalises",
                                                 "chk_AutoPrint",
                                                 "chk_PrintAndQuit",
                                                 "chk_ModeAutoCopy",
                                                 "chk_AddParaTitre",
                                                 "chk_AddParaSTitre",
                                                 "chk_DelDoubleSaut",
                                                 "chk_BODY",
                                                 "chk_StyleRegEx",
                                                 "chk_REGEX_TITRE",
                                                 "chk_REGEX_SOUSTITRE",
                                                 "chk_REGEX_VALEUR",
                                                 "chk_REGEX_LABEL",
                                                 "chk_PATHO_AlignRight",
                                                 "chk_REGEX_PATHO",
                                                 "chk_REGEX_NEGATIF",
                                                 "chk_REGEX_POSITIF",
                                                 "chk_REGEX_GRAS",
                                                 "chk_REGEX_NORMAL",
                                                 "chk_REGEX_NOM",
                                                 "chk_REGEX_LIEU"}));
    QStringList unchecked;
    // Names are collected in registry order, so the expected list must follow it too.
    for (const auto& [name, option] : ws.switches) {
        if (!option.checked)
            unchecked << name;
    }
    EXPECT_EQ(unchecked, (QStringList{"chk_AffStayOnTop", "chk_AffRegEx", "chk_AutoCompose",
                                      "chk_AutoPrint", "chk_PrintAndQuit", "chk_ModeAutoCopy"}))
        << "every other option is checked";
    EXPECT_EQ(ws.switches["chk_REGEX_LIEU"].kind, SwitchKind::CheckBox);
    EXPECT_EQ(ws.switches["chk_PATHO_AlignRight"].kind, SwitchKind::CheckBox);
    EXPECT_EQ(ws.switches["chk_ClipBoard"].kind, SwitchKind::MenuItem);
}

TEST(Workspace, HoldsTheFourteenStylesWithTheirDefaults) {
    const Workspace ws;
    // In the order of the styles file.
    ASSERT_EQ(namesOf(ws.styles),
              (QStringList{"STYLE_TITRE", "STYLE_SOUSTITRE", "STYLE_STABYLO", "STYLE_REGEX_GRAS",
                           "STYLE_REGEX_TITRE", "STYLE_REGEX_SOUSTITRE", "STYLE_REGEX_LABEL",
                           "STYLE_REGEX_VALEUR", "STYLE_REGEX_PATHO", "STYLE_REGEX_NORMAL",
                           "STYLE_REGEX_NEGATIF", "STYLE_REGEX_POSITIF", "STYLE_REGEX_NOM",
                           "STYLE_REGEX_LIEU"}));
    for (const auto& [name, style] : ws.styles) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(style.font.name, "Tahoma");
        EXPECT_EQ(style.font.size, 10);
        EXPECT_TRUE(style.font.bold);
        EXPECT_FALSE(style.font.italic || style.font.underline || style.font.strikeOut);
        // Only the name and place styles are not editable by click.
        EXPECT_EQ(style.editableByClick, name != "STYLE_REGEX_NOM" && name != "STYLE_REGEX_LIEU");
    }
    EXPECT_EQ(ws.styles["STYLE_TITRE"].caption, "T I T R E");
    EXPECT_EQ(ws.styles["STYLE_TITRE"].font.color, 16777215);
    EXPECT_EQ(ws.styles["STYLE_TITRE"].background, 16711680);
    EXPECT_EQ(ws.styles["STYLE_REGEX_LABEL"].caption, "Libellé :");
    // Negative values are kept as they are.
    EXPECT_EQ(ws.styles["STYLE_REGEX_VALEUR"].font.color, -16777207);
    EXPECT_EQ(ws.styles["STYLE_REGEX_VALEUR"].background, -16777214);
    EXPECT_EQ(ws.styles["STYLE_REGEX_POSITIF"].background, 4227327);
    EXPECT_EQ(ws.styles["STYLE_REGEX_NOM"].background, 13041663);
}

TEST(Workspace, StartsWithTheOtherSettingsOfAFirstStart) {
    const Workspace ws;
    EXPECT_EQ(ws.margin, 20);
    EXPECT_EQ(ws.RTF_HEAD.Font().name, "Tahoma");
    EXPECT_EQ(ws.RTF_HEAD.Font().size, 8);
    EXPECT_EQ(ws.RTF_BODY.Font().size, 8);
    EXPECT_EQ(ws.headFontSize.value, 10);
    // The pages are listed in the order the workspace keeps them, which is not numeric.
    EXPECT_EQ(namesOf(ws.pages),
              (QStringList{"PageControl1", "PageControl_CONFIG", "PageControl_STYLE",
                           "PageControl2", "PageControl5", "PageControl_CONTENU", "PageControl4",
                           "PageControl3", "PageControl_RegExpr"}));
    EXPECT_EQ(ws.printers.apicryptPrinterName, "APICRYPT");
    EXPECT_TRUE(ws.printers.pdfPrinterName.isEmpty());
    // The recipients start with one line.
    EXPECT_EQ(ws.recipients.lines.size(), 1);
}

} // namespace
} // namespace tavelorn
