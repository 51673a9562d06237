/*
 * Holds one constant table for each kind of named component (view options, processing options,
 * line lists, pair lists, styles, pattern rules and page controls) and the lookups over them. Each
 * list function returns its whole table as a span in table order, which is the order the
 * configuration files use. entryOf and storedName find one row by its identifier with a linear
 * search. Stored names are plain ASCII and become QString through QLatin1String, so callers never
 * spell them out.
 */
#include "catalogue.h"

namespace tavelorn {

namespace {

// Builds an Alt shortcut for a menu row; alt(Qt::Key_H) gives Alt+H, the Header option's key.
QKeySequence alt(Qt::Key key) {
    return QKeySequence(Qt::AltModifier | key);
}

// An empty key sequence: rows given it get no shortcut. Dynamic initialisation within one file
// runs in definition order, so this constant and alt are defined before the tables that use them.
const QKeySequence none;

// In the order of the configuration file.
const ViewOptionEntry viewOptionTable[] = {
    {ViewOption::StayOnTop, "chk_AffStayOnTop", u"Toujours en avant", none, u"", false},
    {ViewOption::Header, "chk_AffHead", u"Entête", alt(Qt::Key_H),
     u"montrer/cacher l'entête du document", true},
    {ViewOption::Toolbar, "chk_AffOutils", u"Barre d'outils", alt(Qt::Key_O),
     u"montrer/cacher la barre d'outils", true},
    {ViewOption::StatusBar, "chk_AffStatus", u"Barre de status", alt(Qt::Key_S), u"", true},
    {ViewOption::CommandButtons, "chk_AffCommandes", u"Bouton de commandes", alt(Qt::Key_C),
     u"montrer/cacher les boutons d'action", true},
    {ViewOption::FormatButtons, "chk_AffFormat", u"Boutons de Format", alt(Qt::Key_F), u"", true},
    {ViewOption::PdfButton, "chk_AffPDF", u"Bouton : PDF", alt(Qt::Key_P), u"", true},
    {ViewOption::ApicryptButton, "chk_AffAPI", u"Bouton : Apicrypt", alt(Qt::Key_A), u"", true},
    {ViewOption::EmailButton, "chk_AffEmail", u"Bouton : E-Mail", alt(Qt::Key_E), u"", true},
    {ViewOption::SaveButton, "chk_AffBtnSave", u"Bouton : Enregistrer", none, u"", true},
    {ViewOption::PrinterList, "chk_AffListeImprimantes", u"Liste des Imprimantes", none, u"", true},
    {ViewOption::RegexPages, "chk_AffRegEx", u"Module Expressions Régulières (Utilisateur avancé)",
     none, u"", false},
};

// In the order of the configuration file.
const ProcessingOptionEntry processingOptionTable[] = {
    {ProcessingOption::Dialogs, "chk_Dialogs", OptionItem::Toggle,
     u"Afficher les boïtes de dialogue", none,
     u"active/désactive l'affichage des boîtes de dialogue", true},
    {ProcessingOption::ReadClipboard, "chk_ClipBoard", OptionItem::Toggle,
     u"Lecture automatique du presse papier",
     QKeySequence(Qt::ControlModifier | Qt::AltModifier | Qt::Key_C),
     u"active/désactive la lecture automatique du contenu dans le presse-papiers", true},
    {ProcessingOption::AutoCompose, "chk_AutoCompose", OptionItem::None, u"", none, u"", false},
    {ProcessingOption::RemoveEmptyFields, "chk_DelEmplyBalises", OptionItem::Toggle,
     u"Nettoyer les Balises vides", none, u"", true},
    {ProcessingOption::AutoPrint, "chk_AutoPrint", OptionItem::Toggle,
     u"Impression directe à l'ouverture", none,
     u"active/désactive l'impression directe à l'ouverture", false},
    {ProcessingOption::PrintAndQuit, "chk_PrintAndQuit", OptionItem::Toggle,
     u"Fermer le programme après impression", none,
     u"active/désactive la fermeture du programme en fin de traitement.", false},
    {ProcessingOption::AutoCopyMode, "chk_ModeAutoCopy", OptionItem::Command, u"Mode auto copie",
     none, u"", false},
    {ProcessingOption::WrapTitles, "chk_AddParaTitre", OptionItem::Toggle,
     u"Ajouter un saut de ligne avant et après les balises de Titres", none, u"", true},
    {ProcessingOption::WrapSubtitles, "chk_AddParaSTitre", OptionItem::Toggle,
     u"Ajouter un saut de ligne avant et après les balises de Sous-Titres", none, u"", true},
    {ProcessingOption::ReduceBlankLines, "chk_DelDoubleSaut", OptionItem::Toggle,
     u"Supprimer les double-sauts de ligne", none, u"", true},
    {ProcessingOption::ProcessBody, "chk_BODY", OptionItem::Toggle,
     u"Activer le traitement du contenu", none, u"", true},
    {ProcessingOption::RegexStyles, "chk_StyleRegEx", OptionItem::Toggle,
     u"Activer la gestion des Styles par les expressions réguières", none, u"", true},
    {ProcessingOption::PathoBullet, "chk_PATHO_AlignRight", OptionItem::CheckBox,
     u"Pointer la ligne pathologique", none, u"", true},
};

// In the order of the configuration's files.
const LineListEntry lineListTable[] = {
    {LineListId::Titles, "MEMO_TITRES", {}},
    {LineListId::Subtitles, "MEMO_SOUSTITRES", {}},
    {LineListId::Highlights, "MEMO_STABYLO", {}},
    {LineListId::Paragraphs, "MEMO_PARA", {}},
    {LineListId::TitleLines, "MEMO_TITRE_SiLigne", {u"MAMMOGRAPHIE", u"FROTTIS"}},
    {LineListId::DeletedLines, "MEMO_LIGNE_SUPPR", {u"****FINFICHIER****"}},
    {LineListId::DeletedLinesStart, "MEMO_LIGNE_SUPPR_DEBUT", {}},
    {LineListId::DeletedLinesEnd, "MEMO_LIGNE_SUPPR_FIN", {}},
    {LineListId::DeletedLinesWithin, "MEMO_LIGNE_SUPPR_CONTIENT", {}},
};

// Built-in pairs are written as key=value lines. PatternNotes pairs a notation with its
// description, as in "[0-9]+=Un Nombre (série de chiffres)". The raw-string delimiters re( and )re
// let backslashes and parentheses stand as typed.
const PairListEntry pairListTable[] = {
    {PairListId::TitlesByText, "LISTE_TITRES_SiTexte", {}},
    {PairListId::TaggedTextAndTags, "LISTE_SUPPRIME_TEXTE_BALISE_AVEC", {u"="}},
    // Captured, edited and stored, never applied: no rule yet says where kept tags go.
    {PairListId::TaggedTextOnly, "LISTE_SUPPRIME_TEXTE_BALISE_SANS", {u"="}},
    {PairListId::Replacements, "LISTE_TEXTE_REMPLACE", {u"****FIN****= ^"}},
    {PairListId::Joins, "LISTE_LIAISONS", {u"Endo=col"}},
    {PairListId::PatternNotes,
     "LISTE_REGEX",
     {

         uR"re(.=1 car. quelconque (?))re",
         uR"re(.+=1 ou plusieurs car. quelconques (*))re",
         uR"re(\.+=Au moins 1 ou plusieurs points)re",
         uR"re((\.\.)+=Nombre pairs de points)re",
         uR"re([0-9]=Un Chiffre (cf=> \d))re",
         uR"re([0-9]+=Un Nombre (série de chiffres))re",
         uR"re([A-Z]=Une lettre Majuscule)re",
         uR"re([a-z]=Une lettre minusc.)re",
         uR"re([A-Z]+=Un mot tout en MAJ)re",
         uR"re([a-z]+=Un mot tout en min)re",
         uR"re([A-Z][a-z]+=Un mot en Cap)re",
         uR"re([+-]?_*[0-9]+=Entier signé)re",
         uR"re(*=Rien ou plusieurs)re",
         uR"re(+=Au moins 1 (ou plusieurs))re",
         uR"re(?=Au plus 1 (ou rien))re",
         uR"re(\.$=Point final)re",
         uR"re(^[0-9]+$=Entier naturel non signé (pas de moins, point))re",
         uR"re(^_+$=Ensemble d'espaces)re",
         uR"re(/d=1 chiffre)re",
         uR"re(/s=1 espace)re",
         uR"re(/w=1 lettre)re",
         uR"re(/D=Tout sauf un chiffre)re",
         uR"re(/S=Tout sauf un espace)re",
         uR"re(/W=Tout sauf une lettre)re",
         uR"re(/W/w+/W=Un mot)re",
         uR"re(s/=Remplacer)re",
         uR"re(/g =Portée gloable (répéter))re",
         uR"re(^=début de ligne)re",
         uR"re($=Fin de ligne)re",
         uR"re(\n\b[A-Z ac\[\]]{3,}|^:=Début de ligne Mot entier [Majuscule incluant espace et crochets] {au moins 3 car.} | Excluant les :)re",
     }},
};

// Named colours for the style rows below. Several styles reuse one pair: RegexTitle and
// RegexSubtitle take Title's and Subtitle's font and background, and RegexBold takes Highlight's.
constexpr ColorValue white = 16777215;
constexpr ColorValue blue = 16711680;
constexpr ColorValue grey = 8421504;
constexpr ColorValue yellow = 65535;
constexpr ColorValue aqua = 16776960;
constexpr ColorValue red = 255;
constexpr ColorValue lime = 65280;
constexpr ColorValue orange = 4227327;
// The background of the only two rows that a click may not edit, RegexName and RegexPlace.
constexpr ColorValue paleYellow = 13041663;

// In the order of the styles file.
const StyleEntry styleTable[] = {
    {StyleId::Title, "STYLE_TITRE", u"T I T R E", white, blue, true},
    {StyleId::Subtitle, "STYLE_SOUSTITRE", u"SOUS-TITRE", white, grey, true},
    {StyleId::Highlight, "STYLE_STABYLO", u"Stabylo", blue, yellow, true},
    {StyleId::RegexBold, "STYLE_REGEX_GRAS", u"Gras", blue, yellow, true},
    {StyleId::RegexTitle, "STYLE_REGEX_TITRE", u"Titre", white, blue, true},
    {StyleId::RegexSubtitle, "STYLE_REGEX_SOUSTITRE", u"Sous-titre", white, grey, true},
    {StyleId::RegexLabel, "STYLE_REGEX_LABEL", u"Libellé :", 0, aqua, true},
    {StyleId::RegexValue, "STYLE_REGEX_VALEUR", u"Valeur Numérique", colors::captionText,
     colors::activeCaption, true},
    {StyleId::RegexPathological, "STYLE_REGEX_PATHO", u"Résultat Pathologique", yellow, red, true},
    {StyleId::RegexNormal, "STYLE_REGEX_NORMAL", u"Normal", colors::captionText,
     colors::activeCaption, true},
    {StyleId::RegexNegative, "STYLE_REGEX_NEGATIF", u"Négatif", colors::captionText, lime, true},
    {StyleId::RegexPositive, "STYLE_REGEX_POSITIF", u"Positif", colors::captionText, orange, true},
    {StyleId::RegexName, "STYLE_REGEX_NOM", u"PATRONYME", colors::captionText, paleYellow, false},
    {StyleId::RegexPlace, "STYLE_REGEX_LIEU", u"LIEU", colors::captionText, paleYellow, false},
};

// In the order of the rules on the window: the order of the configuration file. The tooltips
// and the texts shown while a pattern is empty are the pattern edits' own.
const RegexRuleEntry regexRuleTable[] = {
    {RegexRule::Title, "chk_REGEX_TITRE", "Edit_REGEX_TITRE", StyleId::RegexTitle,
     uR"re(\-{3,}\s[A-Z -]+\-{3,})re", nullptr, nullptr},
    {RegexRule::Subtitle, "chk_REGEX_SOUSTITRE", "Edit_REGEX_SOUSTITRE", StyleId::RegexSubtitle,
     uR"re(\*\s+[A-Za-z '\[\]-]+\s\*|\-\s[A-Za-zéè' ]+)re", uR"re(\*\s+[A-Za-z '\[\]-]+\s\*)re",
     nullptr},
    {RegexRule::Value, "chk_REGEX_VALEUR", "Edit_REGEX_VALEUR", StyleId::RegexValue,
     uR"re([:).]\s+[*+<=>-]*\d+[., ]?\d*[*]?\D)re", nullptr, nullptr},
    {RegexRule::Label, "chk_REGEX_LABEL", "Edit_REGEX_LABEL", StyleId::RegexLabel,
     uR"re([A-Z][A-Za-zéèêï -]+\s*\:|([A-Z]\.)+[A-Z]+\s*:)re", nullptr, nullptr},
    {RegexRule::Pathological, "chk_REGEX_PATHO", "Edit_REGEX_PATHO", StyleId::RegexPathological,
     uR"re(\s+\*\d+[,. ]?\d*\s*\*|\s+\*\d+[,. ]?\d*\s+)re", nullptr, nullptr},
    {RegexRule::Negative, "chk_REGEX_NEGATIF", "Edit_REGEX_NEGATIF", StyleId::RegexNegative,
     uR"re(Négati\w+|NEGATI\w+|Absen.e\s[a-z 'éè]+|ABSENCE[A-Z -]+\W|négative|Absence)re",
     uR"re(Négati\w+|NEGATI\w+|Absen.e\s[a-z 'éè]+|ABSENCE[A-Z -]+\W)re", nullptr},
    {RegexRule::Positive, "chk_REGEX_POSITIF", "Edit_REGEX_POSITIF", StyleId::RegexPositive,
     uR"re([Pp]ositi\w+|\w+\sPOSITI\w+|PRESENCE\s[A-Z '-]+|Présence\s\w+[ '-]\w+\s)re",
     uR"re(Positi\w+|\w+\sPOSITI\w+|PRESENCE\s[A-Z '-]+|Sensible)re", nullptr},
    {RegexRule::Bold, "chk_REGEX_GRAS", "Edit_REGEX_GRAS", StyleId::RegexBold,
     uR"re(\r\n[A-Z c\[\]]{3,}|^:)re", nullptr,
     u"Début de ligne - En majuscules - avec espaces et signes [] | Mais sans :"},
    {RegexRule::Normal, "chk_REGEX_NORMAL", "Edit_REGEX_NORMAL", StyleId::RegexNormal,
     uR"re(\w*\s[Nn]ormal)re", nullptr, u"normal"},
    {RegexRule::Name, "chk_REGEX_NOM", "Edit_REGEX_NOM", StyleId::RegexName,
     uR"re((Mme|Madame) \w+ \w+)re", nullptr, nullptr},
    {RegexRule::Place, "chk_REGEX_LIEU", "Edit_REGEX_LIEU", StyleId::RegexPlace,
     uR"re(\w+, le (\w+di)? \d\d? [jfmajasons][a-zéû]+ \d{4,})re",
     uR"re(\w+, le (\w+di)? \d\d? [jfmajasons][a-zé]+ \d{4,})re",
     uR"re(\w+, le (\w+di)? \d\d? [jfmajasons][a-zéû]+ \d{4,})re"},
};

// Each row gives the name under which the control's shown page is stored in PAGES. pageControls()
// returns the rows in this order, which its declaration gives as the configuration file's.
const PageControlEntry pageControlTable[] = {
    {PageControlId::Main, "PageControl1"},
    {PageControlId::Configuration, "PageControl_CONFIG"},
    {PageControlId::Styles, "PageControl_STYLE"},
    {PageControlId::Content, "PageControl2"},
    {PageControlId::TitleRules, "PageControl5"},
    {PageControlId::LineDeletions, "PageControl_CONTENU"},
    {PageControlId::TaggedTexts, "PageControl4"},
    {PageControlId::Replacements, "PageControl3"},
    {PageControlId::RegexRules, "PageControl_RegExpr"},
};

// The row of an identifier: every identifier has one (the catalogue's tests check it).
template <typename Entry, std::size_t size, typename Id>
const Entry& rowOf(const Entry (&table)[size], Id id) {
    // Walks the rows in order and returns the first whose id matches. The longest table,
    // styleTable, has fourteen rows, so a lookup scans at most fourteen entries. If two rows
    // shared one id, the second could never be found.
    for (const Entry& entry : table) {
        if (entry.id == id)
            return entry;
    }
    // Reached only for an identifier that has no row in its table. Q_UNREACHABLE asserts in debug
    // builds and lets the compiler assume this point is never reached otherwise, so each new
    // enumerator needs a row.
    Q_UNREACHABLE();
}

} // namespace

// The span refers to the static table itself, with no copy, so it stays valid for the whole run
// and keeps the rows' definition order.
std::span<const ViewOptionEntry> viewOptions() {
    return viewOptionTable;
}

// Includes AutoCompose, whose row has item None and an empty caption, so a caller walking every
// row meets one with nothing to show.
std::span<const ProcessingOptionEntry> processingOptions() {
    return processingOptionTable;
}

// Returns a reference into the static table, valid for the whole run; an option with no row stops
// in rowOf.
const ViewOptionEntry& entryOf(ViewOption option) {
    return rowOf(viewOptionTable, option);
}

// Uses the same linear search. The row's kind() maps only CheckBox items to check boxes and every
// other item to a menu item.
const ProcessingOptionEntry& entryOf(ProcessingOption option) {
    return rowOf(processingOptionTable, option);
}

// The key the option is stored under in CASES_A_COCHER; for example, Header gives "chk_AffHead".
QString storedName(ViewOption option) {
    return QLatin1String(entryOf(option).name);
}

// Works the same way for processing options. For example, PathoBullet gives
// "chk_PATHO_AlignRight", a name unlike its identifier, so only this table links the two.
QString storedName(ProcessingOption option) {
    return QLatin1String(entryOf(option).name);
}

// Each row's built-in lines are an initializer list of UTF-16 literals. Only TitleLines and
// DeletedLines start with any lines.
std::span<const LineListEntry> lineLists() {
    return lineListTable;
}

// Pair lists in table order; every list except TitlesByText carries built-in lines.
std::span<const PairListEntry> pairLists() {
    return pairListTable;
}

// The name of the file that holds the list; for example, Titles gives "MEMO_TITRES".
QString storedName(LineListId list) {
    return QLatin1String(rowOf(lineListTable, list).name);
}

// Works the same way for pair lists; for example, Joins gives "LISTE_LIAISONS".
QString storedName(PairListId list) {
    return QLatin1String(rowOf(pairListTable, list).name);
}

// Style rows in the styles file's order, each with its font colour, background and whether a click
// may edit it.
std::span<const StyleEntry> styles() {
    return styleTable;
}

// The key the style is stored under in the styles file; for example, Highlight gives
// "STYLE_STABYLO".
QString storedName(StyleId style) {
    return QLatin1String(rowOf(styleTable, style).name);
}

// A null hint or placeholder means the pattern edit has none. Subtitle, Negative, Positive and
// Place carry a hint, and Bold, Normal and Place carry a placeholder.
std::span<const RegexRuleEntry> regexRules() {
    return regexRuleTable;
}

// The rule's row gives both its switch name and its pattern name, and its style field ties it to a
// StyleId row, as Pathological is tied to RegexPathological.
const RegexRuleEntry& entryOf(RegexRule rule) {
    return rowOf(regexRuleTable, rule);
}

std::span<const PageControlEntry> pageControls() {
    return pageControlTable;
}

// The key stored under PAGES; for example, Main gives "PageControl1".
QString storedName(PageControlId pages) {
    return QLatin1String(rowOf(pageControlTable, pages).name);
}

} // namespace tavelorn
