#include "configurationpage.h"

#include "actions.h"
#include "app/workspace.h"
#include "contextmenus.h"
#include "linelisteditor.h"
#include "liveeditdelegate.h"
#include "pairlisteditor.h"
#include "stylebar.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tavelorn {

namespace {

/// A tab bar whose tabs are at least a given width, as wide as their captions need otherwise.
class FixedWidthTabBar : public QTabBar {
public:
    explicit FixedWidthTabBar(int tabWidth)
        : tabWidth_(tabWidth) {}

protected:
    QSize tabSizeHint(int index) const override {
        QSize size = QTabBar::tabSizeHint(index);
        size.setWidth(std::max(size.width(), tabWidth_));
        return size;
    }

private:
    int tabWidth_;
};

class NamedPages : public QTabWidget {
public:
    NamedPages(const QString& name, int tabWidth) {
        setObjectName(name);
        if (tabWidth > 0)
            setTabBar(new FixedWidthTabBar(tabWidth));
    }
};

QString text(const char16_t* literal) {
    return QString::fromUtf16(literal);
}

QLabel* label(const QString& caption) {
    auto* shown = new QLabel(caption);
    shown->setTextFormat(Qt::PlainText);
    return shown;
}

/// Explanatory lines above the widget that takes the rest of the page.
QWidget* explained(const QStringList& lines, QWidget* main) {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    for (const QString& line : lines)
        layout->addWidget(label(line));
    layout->addWidget(main, 1);
    // While the main part is hidden, the lines stay together at the top.
    layout->addStretch();
    return page;
}

QStringList captions(std::initializer_list<const char16_t*> lines) {
    QStringList list;
    for (const char16_t* line : lines)
        list << text(line);
    return list;
}

// The rules in the order they are shown; tooltips and texts shown while empty are the
// pattern edits' own.
struct RuleView {
    const char16_t* rule;
    const char16_t* hint;
    const char16_t* placeholder;
};

const RuleView ruleViews[] = {
    {u"GRAS", nullptr, u"Début de ligne - En majuscules - avec espaces et signes [] | Mais sans :"},
    {u"TITRE", nullptr, nullptr},
    {u"SOUSTITRE", uR"re(\*\s+[A-Za-z '\[\]-]+\s\*)re", nullptr},
    {u"LABEL", nullptr, nullptr},
    {u"VALEUR", nullptr, nullptr},
    {u"PATHO", nullptr, nullptr},
    {u"NORMAL", nullptr, u"normal"},
    {u"NEGATIF", uR"re(Négati\w+|NEGATI\w+|Absen.e\s[a-z 'éè]+|ABSENCE[A-Z -]+\W)re", nullptr},
    {u"POSITIF", uR"re(Positi\w+|\w+\sPOSITI\w+|PRESENCE\s[A-Z '-]+|Sensible)re", nullptr},
    {u"NOM", nullptr, nullptr},
    {u"LIEU", uR"re(\w+, le (\w+di)? \d\d? [jfmajasons][a-zé]+ \d{4,})re",
     uR"re(\w+, le (\w+di)? \d\d? [jfmajasons][a-zéû]+ \d{4,})re"},
};

const RuleView* ruleView(const QString& rule) {
    for (const RuleView& view : ruleViews) {
        if (rule == text(view.rule))
            return &view;
    }
    return nullptr;
}

const char16_t* const patternExampleRows[] = {
    uR"re([A-Z][A-Za-zéèêï -]+\s*\:|([A-Z]\.)+[A-Z]+\s*:=LIBELLE = [1er lettre = MAJ] [ Puis lettre Maj ou Min ou ...] \espaces ou pas suivi de 2 point | ou Acronyme suivi de :)re",
    uR"re(([A-Z]\.)+[A-Z]=ACRONYME = 1 ou Plusieurs groupe de MAJ suivie d'1 point, suivi d'une MAJ)re",
    uR"re(:\s+[*+<>-]?\d+[., ]?\d*[*]?\D=NOMBRE = : suivi d'espaces [+- > ou >] ou pas \ un ou plusieurs chiffres [ séparateurs ] Ou pas (entiers) \ au série de chiffres ou pas astérisque suivi de totu sauf un chiffre)re",
};

} // namespace

ConfigurationPage::ConfigurationPage(Workspace& workspace, const Configuration& configuration,
                                     Dialogs& dialogs, QMenu* memoMenu, QMenu* valueListMenu,
                                     QWidget* parent)
    : QWidget(parent)
    , workspace_(workspace)
    , configuration_(configuration)
    , dialogs_(dialogs)
    , memoMenu_(memoMenu)
    , valueListMenu_(valueListMenu) {
    QStringList examples;
    for (const char16_t* row : patternExampleRows)
        examples << text(row);
    patternExamples_ = PairList::fromLines(examples);

    auto* pages = new NamedPages(QStringLiteral("PageControl_CONFIG"), 100);
    pages->setFont(QFont(QStringLiteral("Tahoma"), 10));
    pages->addTab(fieldsPage(), QStringLiteral("Champs"));
    pages->addTab(stylesPage(), QStringLiteral("Styles"));
    pages->addTab(contentPage(), QStringLiteral("Contenu"));
    pages->addTab(regexPage(), QStringLiteral("Expr.Régulières"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pages);

    showWorkspace();
    if (const Switch* shown = workspace_.switches.find(QStringLiteral("chk_AffRegEx")))
        setRegexPagesVisible(shown->checked);
}

QWidget* ConfigurationPage::fieldsPage() {
    commandLine_ = new QLineEdit;
    commandLine_->setObjectName(QStringLiteral("Edit_CMD"));
    commandLine_->setReadOnly(true);

    fieldList_ = new QTableWidget(0, 2);
    fieldList_->setObjectName(QStringLiteral("ValueListEditor1"));
    fieldList_->setHorizontalHeaderLabels({QStringLiteral("Champ"), QStringLiteral("Valeur")});
    fieldList_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    fieldList_->verticalHeader()->hide();
    fieldList_->setSelectionMode(QAbstractItemView::SingleSelection);
    fieldList_->setItemDelegate(new LiveEditDelegate(fieldList_));
    if (valueListMenu_)
        setContextMenu(fieldList_, valueListMenu_);
    connect(fieldList_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (showing_ || item->column() != 1 || item->row() >= workspace_.fields.count())
            return;
        workspace_.fields.setValue(item->row(), item->text());
    });

    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(label(QStringLiteral("liste des champs passés en paramètre par le "
                                           "programme appelant")));
    layout->addWidget(commandLine_);
    layout->addWidget(fieldList_, 1);
    return page;
}

QWidget* ConfigurationPage::stylesPage() {
    auto* styles = new NamedPages(QStringLiteral("PageControl_STYLE"), 0);
    styles->tabBar()->setToolTip(
        tooltipOf(QStringLiteral("Clic gauche = Texte | Clic droit = Fond")));
    styles->addTab(lineStylePage(QStringLiteral("STYLE_TITRE"), QStringLiteral("MEMO_TITRES")),
                   QStringLiteral("Titre"));
    styles->addTab(
        lineStylePage(QStringLiteral("STYLE_SOUSTITRE"), QStringLiteral("MEMO_SOUSTITRES")),
        QStringLiteral("Sous Titre"));
    styles->addTab(lineStylePage(QStringLiteral("STYLE_STABYLO"), QStringLiteral("MEMO_STABYLO")),
                   QStringLiteral("Stabylo"));
    styles->addTab(explained(captions({u"Créer un paragraphe à partir de cette ligne ",
                                       u"Un saut de ligne sera inséré avant et après la ligne",
                                       u"A NOTER: qu'un saut de ligne est automatiquement "
                                       u"rajouté , avant et après les Titres et les Sous "
                                       u"Titres"}),
                             lineList(QStringLiteral("MEMO_PARA"))),
                   QStringLiteral("Paragraphe"));
    return explained(captions({u"les styles définissent la présentation des titres et des "
                               u"paragraphes (police, couleur de fond)",
                               u"Cliquer DROIT ou GAUCHE sur la barre pour modifier le FOND ou "
                               u"le TEXTE"}),
                     styles);
}

QWidget* ConfigurationPage::lineStylePage(const QString& styleName, const QString& listName) {
    auto* panel = new QFrame;
    panel->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(styleBar(styleName, true));
    layout->addWidget(
        explained(captions({u"Liste des lignes", u"à formater comme", u"la barre de Titre"}),
                  lineList(listName)),
        1);
    return panel;
}

QWidget* ConfigurationPage::contentPage() {
    auto* titles = new NamedPages(QStringLiteral("PageControl5"), 0);
    titles->addTab(explained(captions({u"Si cette ligne \"entière\" est trouvée en début de "
                                       u"document,",
                                       u"Elle servira de TITRE au document",
                                       u"Par exemple : MAMMOGRAPHE, FROTTIS ..."}),
                             lineList(QStringLiteral("MEMO_TITRE_SiLigne"))),
                   QStringLiteral("Ligne"));
    titles->addTab(
        explained(captions({u"Si cette expression est trouvée à un endroit quelconque du texte,",
                            u"Alors le TITRE du Document sera ...",
                            u"Par exemple : frottis de cellularité abondante & \"FROTTIS DE "
                            u"DEPISTAGE\"",
                            u"Cette recherche par \"expression\" sera utilisée, par défaut, "
                            u"lorsqu'une ligne \"TITRE\" n'a pas été trouvée"}),
                  pairList(QStringLiteral("LISTE_TITRES_SiTexte"),
                           QStringLiteral("Si l'expression ... est trouvée dans le texte"),
                           QStringLiteral("Alors le titre devient ..."))),
        QStringLiteral("Texte"));

    auto* lines = new NamedPages(QStringLiteral("PageControl_CONTENU"), 0);
    struct LinePage {
        const char16_t* tab;
        const char16_t* condition;
        const char16_t* list;
    };
    for (const LinePage& page : {
             LinePage{u"XXX", u"L'occurence doit être exacte", u"MEMO_LIGNE_SUPPR"},
             LinePage{u"X_BC", u"Si elle commence par ...", u"MEMO_LIGNE_SUPPR_DEBUT"},
             LinePage{u"AB_X", u"Si elle se termine par ...", u"MEMO_LIGNE_SUPPR_FIN"},
             LinePage{u"A_x_C", u"Si elle contient ...", u"MEMO_LIGNE_SUPPR_CONTIENT"},
         }) {
        lines->addTab(explained({QStringLiteral("Supprime toute la ligne"), text(page.condition)},
                                lineList(text(page.list))),
                      text(page.tab));
    }

    auto* tagged = new NamedPages(QStringLiteral("PageControl4"), 0);
    if (valueListMenu_)
        setContextMenu(tagged, valueListMenu_);
    const QStringList taggedLines = captions({u"Supprime le texte", u"Situé entre les 2 balises"});
    tagged->addTab(
        explained(taggedLines + captions({u"Les 2 balises sont également supprimées"}),
                  pairList(QStringLiteral("LISTE_SUPPRIME_TEXTE_BALISE_AVEC"),
                           QStringLiteral("Balise Début"), QStringLiteral("Balise fin"))),
        QStringLiteral("Entre [A && B] AVEC"));
    tagged->addTab(
        explained(taggedLines + captions({u"Les 2 balises sont conservées dans le texte"}),
                  pairList(QStringLiteral("LISTE_SUPPRIME_TEXTE_BALISE_SANS"),
                           QStringLiteral("Balise Début"), QStringLiteral("Balise fin"))),
        QStringLiteral("Entre A] && [B SANS"));

    auto* replace = new NamedPages(QStringLiteral("PageControl3"), 0);
    replace->addTab(explained(captions({u"Remplace un mot par un autre",
                                        u"Assimilable à une module de traduction littérale"}),
                              pairList(QStringLiteral("LISTE_TEXTE_REMPLACE"),
                                       QStringLiteral("Si le mot ... est trouvé"),
                                       QStringLiteral("Il sera remplacer par ..."))),
                    QStringLiteral("A / B"));
    replace->addTab(explained(captions({u"Ils sont recollés ensemble comme un seul mot",
                                        u"Par exemple : ENDO et COL donne ENDOCOL"}),
                              pairList(QStringLiteral("LISTE_LIAISONS"),
                                       QStringLiteral("Première partie du mot"),
                                       QStringLiteral("Seconde partie du mot"))),
                    QStringLiteral("Lier"));

    auto* content = new NamedPages(QStringLiteral("PageControl2"), 0);
    content->addTab(titles, QStringLiteral("TITRE"));
    content->addTab(lines, QStringLiteral("SUPPRIMER LIGNE"));
    content->addTab(tagged, QStringLiteral("SUPPRIMER TEXTE BALISE"));
    content->addTab(replace, QStringLiteral("REMPLACER TEXTE"));
    return content;
}

QWidget* ConfigurationPage::regexPage() {
    regexPages_ = new NamedPages(QStringLiteral("PageControl_RegExpr"), 0);
    regexPages_->addTab(
        regexRulesPage({QStringLiteral("GRAS"), QStringLiteral("TITRE"),
                        QStringLiteral("SOUSTITRE"), QStringLiteral("LABEL"),
                        QStringLiteral("VALEUR"), QStringLiteral("PATHO"), QStringLiteral("NORMAL"),
                        QStringLiteral("NEGATIF"), QStringLiteral("POSITIF")},
                       {}),
        QStringLiteral("Résultat"));
    regexPages_->addTab(
        regexRulesPage({QStringLiteral("NOM"), QStringLiteral("LIEU")},
                       text(u"Si une expression correspondante à la Règle est trouvée dans le "
                            u"résultat alors elle prendra les caractéristiques d'affichage de sa "
                            u"barre de TITRE colorée. (Chaque règle peut être activée ou "
                            u"désactivée)")),
        QStringLiteral("Patient"));
    regexPages_->addTab(pairList(QStringLiteral("LISTE_REGEX"), QStringLiteral("Reg Ex"),
                                 QStringLiteral("Signification")),
                        QStringLiteral("Aide / Expr.Rég."));
    auto* examples = new PairListEditor([this] { return &patternExamples_; },
                                        QStringLiteral("Règle"), QStringLiteral("Explication"));
    pairLists_.push_back(examples);
    regexPages_->addTab(examples, QStringLiteral("Valeur par défaut"));

    return explained(captions({u"les expressions régulières servent à formater de façon "
                               u"intelligente et automatique la présentation des résultats",
                               u"Il suffit d'associer une couleur avec une expression.",
                               u"les expressions régulières correspondent aux standards "
                               u"officiels du langage PERL"}),
                     regexPages_);
}

QWidget* ConfigurationPage::regexRulesPage(const QStringList& rules, const QString& introduction) {
    auto* rulesShown = new QWidget;
    auto* layout = new QVBoxLayout(rulesShown);
    if (!introduction.isEmpty()) {
        QLabel* intro = label(introduction);
        intro->setWordWrap(true);
        layout->addWidget(intro);
    }
    for (const QString& rule : rules)
        layout->addWidget(regexRule(rule));
    layout->addStretch();
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(rulesShown);
    return scroll;
}

QWidget* ConfigurationPage::regexRule(const QString& rule) {
    auto* panel = new QFrame;
    panel->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 2);
    layout->setSpacing(2);
    layout->addWidget(styleBar(QStringLiteral("STYLE_REGEX_") + rule, false));

    auto* row = new QHBoxLayout;
    row->setContentsMargins(4, 0, 4, 0);
    QCheckBox* active = switchBox(QStringLiteral("chk_REGEX_") + rule, {});
    active->setToolTip(QStringLiteral("Activer la règle"));
    row->addWidget(active);
    QLineEdit* edit = patternEdit(QStringLiteral("Edit_REGEX_") + rule);
    if (const RuleView* view = ruleView(rule)) {
        if (view->hint)
            edit->setToolTip(tooltipOf(text(view->hint)));
        if (view->placeholder)
            edit->setPlaceholderText(text(view->placeholder));
    }
    row->addWidget(edit, 1);
    layout->addLayout(row);

    if (rule == QStringLiteral("PATHO")) {
        QCheckBox* bullet = switchBox(QStringLiteral("chk_PATHO_AlignRight"),
                                      QStringLiteral("Pointer la ligne pathologique"));
        bullet->setContentsMargins(4, 0, 4, 0);
        layout->addWidget(bullet);
    }
    return panel;
}

LineListEditor* ConfigurationPage::lineList(const QString& name) {
    auto* editor = new LineListEditor([this, name] { return workspace_.lineLists.find(name); });
    editor->setObjectName(name);
    if (memoMenu_)
        setContextMenu(editor, memoMenu_);
    lineLists_.push_back(editor);
    return editor;
}

PairListEditor* ConfigurationPage::pairList(const QString& name, const QString& keyCaption,
                                            const QString& valueCaption) {
    auto* editor = new PairListEditor([this, name] { return workspace_.pairLists.find(name); },
                                      keyCaption, valueCaption);
    editor->setObjectName(name);
    if (valueListMenu_)
        setContextMenu(editor, valueListMenu_);
    pairLists_.push_back(editor);
    return editor;
}

StyleBar* ConfigurationPage::styleBar(const QString& styleName, bool withHelp) {
    auto* bar = new StyleBar(workspace_, configuration_, dialogs_, styleName, withHelp);
    styleBars_.push_back(bar);
    return bar;
}

QCheckBox* ConfigurationPage::switchBox(const QString& name, const QString& caption) {
    auto* box = new QCheckBox(caption);
    box->setObjectName(name);
    connect(box, &QCheckBox::toggled, this, [this, name](bool checked) {
        if (showing_)
            return;
        if (Switch* option = workspace_.switches.find(name))
            option->checked = checked;
    });
    switchBoxes_.push_back(box);
    return box;
}

QLineEdit* ConfigurationPage::patternEdit(const QString& name) {
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    connect(edit, &QLineEdit::textChanged, this, [this, name](const QString& pattern) {
        if (showing_)
            return;
        if (PatternField* field = workspace_.patterns.find(name))
            field->text = pattern;
    });
    patternEdits_.push_back(edit);
    return edit;
}

void ConfigurationPage::showWorkspace() {
    showing_ = true;
    commandLine_->setText(workspace_.commandLineText);
    commandLine_->setCursorPosition(0);
    showFields();
    for (LineListEditor* editor : lineLists_)
        editor->showList();
    for (PairListEditor* editor : pairLists_)
        editor->showList();
    for (QCheckBox* box : switchBoxes_) {
        if (const Switch* option = workspace_.switches.find(box->objectName()))
            box->setChecked(option->checked);
    }
    for (QLineEdit* edit : patternEdits_)
        showPattern(edit);
    for (StyleBar* bar : styleBars_)
        bar->showStyle();
    showing_ = false;
}

void ConfigurationPage::showFields() {
    const FieldList& fields = workspace_.fields;
    fieldList_->setRowCount(fields.count());
    for (int row = 0; row < fields.count(); ++row) {
        auto* name = new QTableWidgetItem(fields.name(row));
        name->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        fieldList_->setItem(row, 0, name);
        fieldList_->setItem(row, 1, new QTableWidgetItem(fields.value(row)));
    }
}

void ConfigurationPage::showPattern(QLineEdit* edit) {
    const PatternField* field = workspace_.patterns.find(edit->objectName());
    if (!field)
        return;
    edit->setText(field->text);
    edit->setCursorPosition(0);
    // The look is taken here only: a style edited by click shows on the pattern after the
    // next load of the configuration.
    edit->setFont(shownFont(field->font));
    QPalette palette = this->palette();
    if (const QColor color = resolveColor(field->font.color); color.isValid())
        palette.setColor(QPalette::Text, color);
    if (const QColor color = resolveColor(field->background); color.isValid())
        palette.setColor(QPalette::Base, color);
    edit->setPalette(palette);
}

void ConfigurationPage::setRegexPagesVisible(bool visible) {
    regexPages_->setVisible(visible);
}

} // namespace tavelorn
