#include "workspace.h"

namespace tavelorn {

namespace {

// The reference table of pattern notations shown beside the rules; no rule reads it.
const char16_t* const patternNotations[] = {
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
};

struct BuiltInPattern {
    const char16_t* name;
    const char16_t* pattern;
};

// In the order of the rules on the window: the order of the configuration file.
const BuiltInPattern builtInPatterns[] = {
    {u"Edit_REGEX_TITRE", uR"re(\-{3,}\s[A-Z -]+\-{3,})re"},
    {u"Edit_REGEX_SOUSTITRE", uR"re(\*\s+[A-Za-z '\[\]-]+\s\*|\-\s[A-Za-zéè' ]+)re"},
    {u"Edit_REGEX_VALEUR", uR"re([:).]\s+[*+<=>-]*\d+[., ]?\d*[*]?\D)re"},
    {u"Edit_REGEX_LABEL", uR"re([A-Z][A-Za-zéèêï -]+\s*\:|([A-Z]\.)+[A-Z]+\s*:)re"},
    {u"Edit_REGEX_PATHO", uR"re(\s+\*\d+[,. ]?\d*\s*\*|\s+\*\d+[,. ]?\d*\s+)re"},
    {u"Edit_REGEX_NEGATIF",
     uR"re(Négati\w+|NEGATI\w+|Absen.e\s[a-z 'éè]+|ABSENCE[A-Z -]+\W|négative|Absence)re"},
    {u"Edit_REGEX_POSITIF",
     uR"re([Pp]ositi\w+|\w+\sPOSITI\w+|PRESENCE\s[A-Z '-]+|Présence\s\w+[ '-]\w+\s)re"},
    {u"Edit_REGEX_GRAS", uR"re(\r\n[A-Z c\[\]]{3,}|^:)re"},
    {u"Edit_REGEX_NORMAL", uR"re(\w*\s[Nn]ormal)re"},
    {u"Edit_REGEX_NOM", uR"re((Mme|Madame) \w+ \w+)re"},
    {u"Edit_REGEX_LIEU", uR"re(\w+, le (\w+di)? \d\d? [jfmajasons][a-zéû]+ \d{4,})re"},
};

struct BuiltInSwitch {
    const char16_t* name;
    bool checked;
    SwitchKind kind;
};

const BuiltInSwitch builtInSwitches[] = {
    {u"chk_AffStayOnTop", false, SwitchKind::MenuItem},
    {u"chk_AffHead", true, SwitchKind::MenuItem},
    {u"chk_AffOutils", true, SwitchKind::MenuItem},
    {u"chk_AffStatus", true, SwitchKind::MenuItem},
    {u"chk_AffCommandes", true, SwitchKind::MenuItem},
    {u"chk_AffFormat", true, SwitchKind::MenuItem},
    {u"chk_AffPDF", true, SwitchKind::MenuItem},
    {u"chk_AffAPI", true, SwitchKind::MenuItem},
    {u"chk_AffEmail", true, SwitchKind::MenuItem},
    {u"chk_AffBtnSave", true, SwitchKind::MenuItem},
    {u"chk_AffListeImprimantes", true, SwitchKind::MenuItem},
    {u"chk_AffRegEx", false, SwitchKind::MenuItem},
    {u"chk_Dialogs", true, SwitchKind::MenuItem},
    {u"chk_ClipBoard", true, SwitchKind::MenuItem},
    {u"chk_AutoCompose", false, SwitchKind::MenuItem},
    {u"chk_DelEmplyBalises", true, SwitchKind::MenuItem},
    {u"chk_AutoPrint", false, SwitchKind::MenuItem},
    {u"chk_PrintAndQuit", false, SwitchKind::MenuItem},
    {u"chk_ModeAutoCopy", false, SwitchKind::MenuItem},
    {u"chk_AddParaTitre", true, SwitchKind::MenuItem},
    {u"chk_AddParaSTitre", true, SwitchKind::MenuItem},
    {u"chk_DelDoubleSaut", true, SwitchKind::MenuItem},
    {u"chk_BODY", true, SwitchKind::MenuItem},
    {u"chk_StyleRegEx", true, SwitchKind::MenuItem},
    {u"chk_REGEX_TITRE", true, SwitchKind::CheckBox},
    {u"chk_REGEX_SOUSTITRE", true, SwitchKind::CheckBox},
    {u"chk_REGEX_VALEUR", true, SwitchKind::CheckBox},
    {u"chk_REGEX_LABEL", true, SwitchKind::CheckBox},
    {u"chk_PATHO_AlignRight", true, SwitchKind::CheckBox},
    {u"chk_REGEX_PATHO", true, SwitchKind::CheckBox},
    {u"chk_REGEX_NEGATIF", true, SwitchKind::CheckBox},
    {u"chk_REGEX_POSITIF", true, SwitchKind::CheckBox},
    {u"chk_REGEX_GRAS", true, SwitchKind::CheckBox},
    {u"chk_REGEX_NORMAL", true, SwitchKind::CheckBox},
    {u"chk_REGEX_NOM", true, SwitchKind::CheckBox},
    {u"chk_REGEX_LIEU", true, SwitchKind::CheckBox},
};

struct BuiltInStyle {
    const char16_t* name;
    const char16_t* caption;
    ColorValue fontColor;
    ColorValue background;
    bool editableByClick;
};

constexpr ColorValue white = 16777215;
constexpr ColorValue blue = 16711680;
constexpr ColorValue grey = 8421504;
constexpr ColorValue yellow = 65535;
constexpr ColorValue aqua = 16776960;
constexpr ColorValue red = 255;
constexpr ColorValue lime = 65280;
constexpr ColorValue orange = 4227327;
constexpr ColorValue paleYellow = 13041663;

const BuiltInStyle builtInStyles[] = {
    {u"STYLE_TITRE", u"T I T R E", white, blue, true},
    {u"STYLE_SOUSTITRE", u"SOUS-TITRE", white, grey, true},
    {u"STYLE_STABYLO", u"Stabylo", blue, yellow, true},
    {u"STYLE_REGEX_GRAS", u"Gras", blue, yellow, true},
    {u"STYLE_REGEX_TITRE", u"Titre", white, blue, true},
    {u"STYLE_REGEX_SOUSTITRE", u"Sous-titre", white, grey, true},
    {u"STYLE_REGEX_LABEL", u"Libellé :", 0, aqua, true},
    {u"STYLE_REGEX_VALEUR", u"Valeur Numérique", colors::captionText, colors::activeCaption, true},
    {u"STYLE_REGEX_PATHO", u"Résultat Pathologique", yellow, red, true},
    {u"STYLE_REGEX_NORMAL", u"Normal", colors::captionText, colors::activeCaption, true},
    {u"STYLE_REGEX_NEGATIF", u"Négatif", colors::captionText, lime, true},
    {u"STYLE_REGEX_POSITIF", u"Positif", colors::captionText, orange, true},
    {u"STYLE_REGEX_NOM", u"PATRONYME", colors::captionText, paleYellow, false},
    {u"STYLE_REGEX_LIEU", u"LIEU", colors::captionText, paleYellow, false},
};

QString text(const char16_t* literal) {
    return QString::fromUtf16(literal);
}

LineList lines(std::initializer_list<const char16_t*> entries) {
    LineList list;
    for (const char16_t* entry : entries)
        list.lines << text(entry);
    return list;
}

PairList pairs(std::initializer_list<const char16_t*> entries) {
    return PairList::fromLines(lines(entries).lines);
}

} // namespace

Workspace::Workspace() {
    const CharAttributes editorFont{QStringLiteral("Tahoma"), 8, {}, {}, {}};
    RTF_HEAD.SetFont(editorFont);
    RTF_BODY.SetFont(editorFont);
    // The header until the practice saves its own.
    RTF_HEAD.Lines().Assign({
        QStringLiteral("Imprimé par le Dr <MED_NOM> <MED_PRENOM> \tLe "),
        QStringLiteral("<DATE> à "),
        QStringLiteral("<HEURE>"),
        QStringLiteral("<MED_ADRESSE> <MED_CODE> <MED_VILLE>"),
        QStringLiteral("----"),
        QStringLiteral("<CIVILITE> <NOM> <PRENOM>"),
        QStringLiteral("né(e) le <DDN> (<AGE>)"),
        QStringLiteral("Demeurant : <ADRESSE> <CP> <VILLE>"),
        QStringLiteral("Tél. <TEL1>"),
        QStringLiteral("<SECU>"),
    });

    lineLists = {
        {QStringLiteral("MEMO_TITRES"), {}},
        {QStringLiteral("MEMO_SOUSTITRES"), {}},
        {QStringLiteral("MEMO_STABYLO"), {}},
        {QStringLiteral("MEMO_PARA"), {}},
        {QStringLiteral("MEMO_TITRE_SiLigne"), lines({u"MAMMOGRAPHIE", u"FROTTIS"})},
        {QStringLiteral("MEMO_LIGNE_SUPPR"), lines({u"****FINFICHIER****"})},
        {QStringLiteral("MEMO_LIGNE_SUPPR_DEBUT"), {}},
        {QStringLiteral("MEMO_LIGNE_SUPPR_FIN"), {}},
        {QStringLiteral("MEMO_LIGNE_SUPPR_CONTIENT"), {}},
    };
    QStringList notations;
    for (const char16_t* row : patternNotations)
        notations << text(row);
    pairLists = {
        {QStringLiteral("LISTE_TITRES_SiTexte"), {}},
        {QStringLiteral("LISTE_SUPPRIME_TEXTE_BALISE_AVEC"), pairs({u"="})},
        // Captured, edited and stored, never applied: no rule yet says where kept tags go.
        {QStringLiteral("LISTE_SUPPRIME_TEXTE_BALISE_SANS"), pairs({u"="})},
        {QStringLiteral("LISTE_TEXTE_REMPLACE"), pairs({u"****FIN****= ^"})},
        {QStringLiteral("LISTE_LIAISONS"), pairs({u"Endo=col"})},
        {QStringLiteral("LISTE_REGEX"), PairList::fromLines(notations)},
    };
    for (const BuiltInSwitch& option : builtInSwitches)
        switches.add(text(option.name), {option.checked, option.kind});
    for (const BuiltInPattern& pattern : builtInPatterns)
        patterns.add(text(pattern.name), {text(pattern.pattern), {}, colors::window});
    for (const BuiltInStyle& style : builtInStyles) {
        StyleRecord record;
        record.caption = text(style.caption);
        record.font.color = style.fontColor;
        record.background = style.background;
        record.editableByClick = style.editableByClick;
        styles.add(text(style.name), record);
    }
    for (const char* page :
         {"PageControl1", "PageControl_CONFIG", "PageControl_STYLE", "PageControl2", "PageControl5",
          "PageControl_CONTENU", "PageControl4", "PageControl3", "PageControl_RegExpr"})
        pages.add(QLatin1String(page), 0);
    // The list holds one address until the practice keeps its own.
    recipients.lines << QStringLiteral("secretariat@cabinet.example");
}

} // namespace tavelorn
