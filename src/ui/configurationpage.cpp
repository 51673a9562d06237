/*
 * Builds the configuration page on its first show: a tab widget of fields, styles, content rules
 * and regular expressions. Its editors read from the workspace and write edits straight back into
 * it. Each editor created is recorded in a list (line lists, pair lists, switches, pattern edits,
 * style bars), so showWorkspace can push the whole workspace back into all of them at once. While
 * showWorkspace runs, the showing_ flag makes the edit handlers ignore the signals that the refill
 * itself raises. Before build, showWorkspace returns at once and setRegexPagesVisible only stores
 * its flag; build then applies both.
 */
#include "configurationpage.h"

#include "actions.h"
#include "app/workspace.h"
#include "contextmenus.h"
#include "linelisteditor.h"
#include "liveeditdelegate.h"
#include "pairlisteditor.h"
#include "stylebar.h"
#include "workspacedisplay.h"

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
    // Keeps Qt's own hint and only widens it. With tabWidth 100, a caption needing 70 pixels gives
    // 100, and one needing 130 keeps 130.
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
    // A positive tabWidth installs the fixed-width bar; setTabBar must come before any tab is
    // added, which holds here in the constructor. A tabWidth of zero or less keeps the standard
    // bar.
    NamedPages(const QString& name, int tabWidth) {
        setObjectName(name);
        if (tabWidth > 0)
            setTabBar(new FixedWidthTabBar(tabWidth));
    }
};

QString text(const char16_t* literal) {
    // Turns a UTF-16 literal into a QString, so captions with accented letters are written as
    // u"..." literals.
    return QString::fromUtf16(literal);
}

QLabel* label(const QString& caption) {
    auto* shown = new QLabel(caption);
    // Plain text, so a caption holding characters such as < or & shows as written instead of being
    // taken for rich text.
    shown->setTextFormat(Qt::PlainText);
    return shown;
}

/// Explanatory lines above the widget that takes the rest of the page.
QWidget* explained(const QStringList& lines, QWidget* main) {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    for (const QString& line : lines)
        layout->addWidget(label(line));
    // Stretch factor 1 gives the main widget all the spare height while it is visible.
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

// Example rows for the "Valeur par défaut" regex tab; build turns them into patternExamples_
// through PairList::fromLines.
const char16_t* const patternExampleRows[] = {
    uR"re([A-Z][A-Za-zéèêï -]+\s*\:|([A-Z]\.)+[A-Z]+\s*:=LIBELLE = [1er lettre = MAJ] [ Puis lettre Maj ou Min ou ...] \espaces ou pas suivi de 2 point | ou Acronyme suivi de :)re",
    uR"re(([A-Z]\.)+[A-Z]=ACRONYME = 1 ou Plusieurs groupe de MAJ suivie d'1 point, suivi d'une MAJ)re",
    uR"re(:\s+[*+<>-]?\d+[., ]?\d*[*]?\D=NOMBRE = : suivi d'espaces [+- > ou >] ou pas \ un ou plusieurs chiffres [ séparateurs ] Ou pas (entiers) \ au série de chiffres ou pas astérisque suivi de totu sauf un chiffre)re",
};

} // namespace

// Creates no child widgets. regexPagesVisible_ takes the view option now, so that build can apply
// it later.
ConfigurationPage::ConfigurationPage(Workspace& workspace, const Configuration& configuration,
                                     Dialogs& dialogs, QMenu* memoMenu, QMenu* valueListMenu,
                                     QWidget* parent)
    : QWidget(parent)
    , workspace_(workspace)
    , configuration_(configuration)
    , dialogs_(dialogs)
    , memoMenu_(memoMenu)
    , valueListMenu_(valueListMenu)
    , regexPagesVisible_(workspace.isChecked(ViewOption::RegexPages)) {}

void ConfigurationPage::build() {
    // Called on every show, but builds only once; later calls return here.
    if (isBuilt())
        return;
    QStringList examples;
    for (const char16_t* row : patternExampleRows)
        examples << text(row);
    // patternExamples_ is filled before the tabs are made, so the examples editor already finds
    // its rows at the first showWorkspace below.
    patternExamples_ = PairList::fromLines(examples);

    // Only the top-level tab widget gets tabs at least 100 pixels wide; the nested ones pass 0 and
    // keep the standard bar.
    auto* pages = new NamedPages(storedName(PageControlId::Configuration), 100);
    pages->setFont(QFont(QStringLiteral("Tahoma"), 10));
    pages->addTab(fieldsPage(), QStringLiteral("Champs"));
    pages->addTab(stylesPage(), QStringLiteral("Styles"));
    pages->addTab(contentPage(), QStringLiteral("Contenu"));
    pages->addTab(regexPage(), QStringLiteral("Expr.Régulières"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pages);
    // Shown at once, also when built while the page shows: the next paint draws them.
    pages->show();

    // The editors exist only from here on, so the workspace is shown into them now. Then the regex
    // tabs take the stored visibility and the tab widgets their stored pages.
    showWorkspace();
    regexPages_->setVisible(regexPagesVisible_);
    showStoredPages(*this, workspace_);
}

void ConfigurationPage::showEvent(QShowEvent* event) {
    // Building on show means that a configuration page never shown creates none of its editors.
    build();
    QWidget::showEvent(event);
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
    // The context menus are optional; a null menu leaves the control without one.
    if (valueListMenu_)
        setContextMenu(fieldList_, valueListMenu_);
    // Only value cells in rows that exist in the field list write back, and only when not showing.
    // Changes raised by showFields refilling the table are therefore ignored.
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
    auto* styles = new NamedPages(storedName(PageControlId::Styles), 0);
    styles->tabBar()->setToolTip(
        tooltipOf(QStringLiteral("Clic gauche = Texte | Clic droit = Fond")));
    styles->addTab(lineStylePage(StyleId::Title, LineListId::Titles), QStringLiteral("Titre"));
    styles->addTab(lineStylePage(StyleId::Subtitle, LineListId::Subtitles),
                   QStringLiteral("Sous Titre"));
    styles->addTab(lineStylePage(StyleId::Highlight, LineListId::Highlights),
                   QStringLiteral("Stabylo"));
    styles->addTab(explained(captions({u"Créer un paragraphe à partir de cette ligne ",
                                       u"Un saut de ligne sera inséré avant et après la ligne",
                                       u"A NOTER: qu'un saut de ligne est automatiquement "
                                       u"rajouté , avant et après les Titres et les Sous "
                                       u"Titres"}),
                             lineList(LineListId::Paragraphs)),
                   QStringLiteral("Paragraphe"));
    return explained(captions({u"les styles définissent la présentation des titres et des "
                               u"paragraphes (police, couleur de fond)",
                               u"Cliquer DROIT ou GAUCHE sur la barre pour modifier le FOND ou "
                               u"le TEXTE"}),
                     styles);
}

// A style bar with its help on top, over the line list whose lines take that style; the list gets
// all the spare height.
QWidget* ConfigurationPage::lineStylePage(StyleId style, LineListId list) {
    auto* panel = new QFrame;
    panel->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(styleBar(style, true));
    layout->addWidget(
        explained(captions({u"Liste des lignes", u"à formater comme", u"la barre de Titre"}),
                  lineList(list)),
        1);
    return panel;
}

QWidget* ConfigurationPage::contentPage() {
    auto* titles = new NamedPages(storedName(PageControlId::TitleRules), 0);
    titles->addTab(explained(captions({u"Si cette ligne \"entière\" est trouvée en début de "
                                       u"document,",
                                       u"Elle servira de TITRE au document",
                                       u"Par exemple : MAMMOGRAPHE, FROTTIS ..."}),
                             lineList(LineListId::TitleLines)),
                   QStringLiteral("Ligne"));
    titles->addTab(
        explained(captions({u"Si cette expression est trouvée à un endroit quelconque du texte,",
                            u"Alors le TITRE du Document sera ...",
                            u"Par exemple : frottis de cellularité abondante & \"FROTTIS DE "
                            u"DEPISTAGE\"",
                            u"Cette recherche par \"expression\" sera utilisée, par défaut, "
                            u"lorsqu'une ligne \"TITRE\" n'a pas été trouvée"}),
                  pairList(PairListId::TitlesByText,
                           QStringLiteral("Si l'expression ... est trouvée dans le texte"),
                           QStringLiteral("Alors le titre devient ..."))),
        QStringLiteral("Texte"));

    auto* lines = new NamedPages(storedName(PageControlId::LineDeletions), 0);
    struct LinePage {
        const char16_t* tab;
        const char16_t* condition;
        LineListId list;
    };
    // Each of the four deletion tabs pairs a short tab caption with its condition line and its own
    // line list.
    for (const LinePage& page : {
             LinePage{u"XXX", u"L'occurence doit être exacte", LineListId::DeletedLines},
             LinePage{u"X_BC", u"Si elle commence par ...", LineListId::DeletedLinesStart},
             LinePage{u"AB_X", u"Si elle se termine par ...", LineListId::DeletedLinesEnd},
             LinePage{u"A_x_C", u"Si elle contient ...", LineListId::DeletedLinesWithin},
         }) {
        lines->addTab(explained({QStringLiteral("Supprime toute la ligne"), text(page.condition)},
                                lineList(page.list)),
                      text(page.tab));
    }

    auto* tagged = new NamedPages(storedName(PageControlId::TaggedTexts), 0);
    if (valueListMenu_)
        setContextMenu(tagged, valueListMenu_);
    // Both tagged-text tabs share these first two lines and differ only in the third, which says
    // whether the tags are kept.
    const QStringList taggedLines = captions({u"Supprime le texte", u"Situé entre les 2 balises"});
    tagged->addTab(explained(taggedLines + captions({u"Les 2 balises sont également supprimées"}),
                             pairList(PairListId::TaggedTextAndTags, QStringLiteral("Balise Début"),
                                      QStringLiteral("Balise fin"))),
                   QStringLiteral("Entre [A && B] AVEC"));
    tagged->addTab(
        explained(taggedLines + captions({u"Les 2 balises sont conservées dans le texte"}),
                  pairList(PairListId::TaggedTextOnly, QStringLiteral("Balise Début"),
                           QStringLiteral("Balise fin"))),
        QStringLiteral("Entre A] && [B SANS"));

    auto* replace = new NamedPages(storedName(PageControlId::Replacements), 0);
    replace->addTab(
        explained(captions({u"Remplace un mot par un autre",
                            u"Assimilable à une module de traduction littérale"}),
                  pairList(PairListId::Replacements, QStringLiteral("Si le mot ... est trouvé"),
                           QStringLiteral("Il sera remplacer par ..."))),
        QStringLiteral("A / B"));
    replace->addTab(explained(captions({u"Ils sont recollés ensemble comme un seul mot",
                                        u"Par exemple : ENDO et COL donne ENDOCOL"}),
                              pairList(PairListId::Joins, QStringLiteral("Première partie du mot"),
                                       QStringLiteral("Seconde partie du mot"))),
                    QStringLiteral("Lier"));

    auto* content = new NamedPages(storedName(PageControlId::Content), 0);
    content->addTab(titles, QStringLiteral("TITRE"));
    content->addTab(lines, QStringLiteral("SUPPRIMER LIGNE"));
    content->addTab(tagged, QStringLiteral("SUPPRIMER TEXTE BALISE"));
    content->addTab(replace, QStringLiteral("REMPLACER TEXTE"));
    return content;
}

QWidget* ConfigurationPage::regexPage() {
    // regexPages_ is kept so that setRegexPagesVisible can hide the rule tabs later. The widget
    // returned wraps it in explanatory lines, which stay visible even when the tabs are hidden.
    regexPages_ = new NamedPages(storedName(PageControlId::RegexRules), 0);
    regexPages_->addTab(
        regexRulesPage({RegexRule::Bold, RegexRule::Title, RegexRule::Subtitle, RegexRule::Label,
                        RegexRule::Value, RegexRule::Pathological, RegexRule::Normal,
                        RegexRule::Negative, RegexRule::Positive},
                       {}),
        QStringLiteral("Résultat"));
    regexPages_->addTab(
        regexRulesPage({RegexRule::Name, RegexRule::Place},
                       text(u"Si une expression correspondante à la Règle est trouvée dans le "
                            u"résultat alors elle prendra les caractéristiques d'affichage de sa "
                            u"barre de TITRE colorée. (Chaque règle peut être activée ou "
                            u"désactivée)")),
        QStringLiteral("Patient"));
    regexPages_->addTab(pairList(PairListId::PatternNotes, QStringLiteral("Reg Ex"),
                                 QStringLiteral("Signification")),
                        QStringLiteral("Aide / Expr.Rég."));
    // This editor reads the page's own patternExamples_ rather than a workspace list. It joins
    // pairLists_ so that showWorkspace refreshes it with the others.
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

QWidget* ConfigurationPage::regexRulesPage(std::initializer_list<RegexRule> rules,
                                           const QString& introduction) {
    auto* rulesShown = new QWidget;
    auto* layout = new QVBoxLayout(rulesShown);
    // An empty introduction adds no label, as for the "Résultat" tab.
    if (!introduction.isEmpty()) {
        QLabel* intro = label(introduction);
        intro->setWordWrap(true);
        layout->addWidget(intro);
    }
    for (const RegexRule rule : rules)
        layout->addWidget(regexRule(entryOf(rule)));
    // The stretch keeps the rule panels packed at the top when the page is taller than they are.
    layout->addStretch();
    // The scroll area resizes its content to its width and never scrolls sideways, so a long set
    // of rules scrolls only vertically.
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(rulesShown);
    return scroll;
}

QWidget* ConfigurationPage::regexRule(const RegexRuleEntry& rule) {
    auto* panel = new QFrame;
    panel->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 2);
    layout->setSpacing(2);
    layout->addWidget(styleBar(rule.style, false));

    auto* row = new QHBoxLayout;
    row->setContentsMargins(4, 0, 4, 0);
    // The rule's switch has no caption; the tooltip says what it does.
    QCheckBox* active = switchBox(QLatin1String(rule.switchName), {});
    active->setToolTip(QStringLiteral("Activer la règle"));
    row->addWidget(active);
    QLineEdit* edit = patternEdit(QLatin1String(rule.patternName));
    // hint and placeholder are optional; when either is null, the edit is left without it.
    if (rule.hint)
        edit->setToolTip(tooltipOf(text(rule.hint)));
    if (rule.placeholder)
        edit->setPlaceholderText(text(rule.placeholder));
    row->addWidget(edit, 1);
    layout->addLayout(row);

    // Only the Pathological rule gets the extra bullet switch. It comes from the PathoBullet
    // processing option and is stored through the workspace switches, like the rule switches.
    if (rule.id == RegexRule::Pathological) {
        const ProcessingOptionEntry& option = entryOf(ProcessingOption::PathoBullet);
        QCheckBox* bullet = switchBox(QLatin1String(option.name), text(option.caption));
        bullet->setContentsMargins(4, 0, 4, 0);
        layout->addWidget(bullet);
    }
    return panel;
}

LineListEditor* ConfigurationPage::lineList(LineListId list) {
    const QString name = storedName(list);
    // The editor gets a lambda instead of the list itself, so each look-up goes to the workspace
    // by name at that moment.
    auto* editor = new LineListEditor([this, name] { return workspace_.lineLists.find(name); });
    editor->setObjectName(name);
    if (memoMenu_)
        setContextMenu(editor, memoMenu_);
    // Recorded so that showWorkspace refreshes this editor along with the others.
    lineLists_.push_back(editor);
    return editor;
}

PairListEditor* ConfigurationPage::pairList(PairListId list, const QString& keyCaption,
                                            const QString& valueCaption) {
    const QString name = storedName(list);
    auto* editor = new PairListEditor([this, name] { return workspace_.pairLists.find(name); },
                                      keyCaption, valueCaption);
    editor->setObjectName(name);
    if (valueListMenu_)
        setContextMenu(editor, valueListMenu_);
    pairLists_.push_back(editor);
    return editor;
}

StyleBar* ConfigurationPage::styleBar(StyleId style, bool withHelp) {
    // Every style bar is recorded so that showWorkspace can call showStyle on each.
    auto* bar = new StyleBar(workspace_, configuration_, dialogs_, style, withHelp);
    styleBars_.push_back(bar);
    return bar;
}

QCheckBox* ConfigurationPage::switchBox(const QString& name, const QString& caption) {
    auto* box = new QCheckBox(caption);
    box->setObjectName(name);
    // Writes only when not showing, and only when the workspace holds a switch of this name;
    // otherwise the change stays on the box alone.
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
    // Same rule as the switches: a pattern edit writes only when not showing, and only to a
    // pattern field found under its own name.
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
    // Before build there are no editors to fill; build calls this itself once they exist.
    if (!isBuilt())
        return;
    // showing_ must be set before any setter below. Each refill emits change signals that the
    // handlers would otherwise write back into the workspace while it is being shown.
    showing_ = true;
    commandLine_->setText(workspace_.commandLineText);
    // Cursor at 0, so a long command line shows its start.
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
    // Rebuilds every row from the field list. Name cells are enabled and selectable but not
    // editable, while value cells keep their default flags and so can be edited.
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
    // Starts from the page's own palette, so an edit shown again drops colors left from an earlier
    // show.
    QPalette palette = this->palette();
    // A color that resolveColor returns invalid leaves the page's text or base color in place.
    if (const QColor color = resolveColor(field->font.color); color.isValid())
        palette.setColor(QPalette::Text, color);
    if (const QColor color = resolveColor(field->background); color.isValid())
        palette.setColor(QPalette::Base, color);
    edit->setPalette(palette);
}

void ConfigurationPage::setRegexPagesVisible(bool visible) {
    // The flag is stored either way, so a call before build is applied by build; after build the
    // tabs change at once.
    regexPagesVisible_ = visible;
    if (isBuilt())
        regexPages_->setVisible(visible);
}

} // namespace tavelorn
