/*
 * Builds the preview page from left to right: a column of formatting buttons, the preview editor
 * in a captioned panel, and a column of output buttons with the recipient and printer lists.
 * Buttons trigger actions looked up by name in CommandActions. Output buttons that designate a
 * printer also emit printerDesignated on a click with another mouse button. The five output
 * buttons follow the workspace's body: they are enabled when a change to the body or the preview
 * document leaves the body with text.
 */
#include "previewpage.h"

#include "actions.h"
#include "app/workspace.h"
#include "captionpanel.h"
#include "contextmenus.h"
#include "documenteditor.h"
#include "windowmenus.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <QVBoxLayout>

namespace tavelorn {

namespace {

QString text(const char16_t* literal) {
    return QString::fromUtf16(literal);
}

/// A button that runs an action on a left click and tells other mouse buttons apart.
class CommandButton : public QPushButton {
public:
    // Tab focus only, so a mouse click does not take the keyboard focus from the editor.
    CommandButton(const QString& caption, QAction* action, int height, QWidget* parent)
        : QPushButton(caption, parent) {
        setFixedHeight(height);
        setFocusPolicy(Qt::TabFocus);
        // With a null action, a click triggers nothing.
        if (action)
            connect(this, &QPushButton::clicked, action, &QAction::trigger);
    }

    std::function<void()> onOtherButton;

protected:
    void mousePressEvent(QMouseEvent* event) override {
        // With a handler set, a non-left press runs it and never reaches QPushButton, so no click
        // and no action follow.
        if (event->button() != Qt::LeftButton && onOtherButton) {
            onOtherButton();
            return;
        }
        QPushButton::mousePressEvent(event);
    }
};

/// Items shown whole in a tooltip, for a list too narrow for its longest ones.
class WholeItemTips : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override {
        // Other help events, and positions over no item, keep the default handling.
        if (event->type() != QEvent::ToolTip || !index.isValid())
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        // The item's whole text is shown at the pointer, including what the narrow list elides.
        QToolTip::showText(event->globalPos(), index.data().toString(), view);
        return true;
    }
};

// A 32-pixel bar with white text on blue, heading a group of buttons in the formatting column.
QLabel* formatTitleBar(const QString& caption, QWidget* parent) {
    auto* bar = new QLabel(caption, parent);
    bar->setFixedHeight(32);
    bar->setAlignment(Qt::AlignCenter);
    bar->setAutoFillBackground(true);
    bar->setStyleSheet(QStringLiteral("background-color: #0000ff; color: white;"));
    bar->setFont(QFont(QStringLiteral("Comic Sans MS"), 10, QFont::Bold));
    return bar;
}

} // namespace

PreviewPage::PreviewPage(Workspace& workspace, const CommandActions& actions,
                         const ContextMenus& menus, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("tab_Apercu"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    Panel_Format = buildFormatPanel(actions);
    layout->addWidget(Panel_Format);

    captionpanel_RTF = new CaptionPanel(text(u"Aperçu"), CaptionPanel::Button::Menu, this);
    captionpanel_RTF->setObjectName(QStringLiteral("captionpanel_RTF"));
    RTF = new DocumentEditor(workspace.RTF, captionpanel_RTF);
    RTF->setObjectName(QStringLiteral("RTF"));
    RTF->setLinesUnwrapped();
    setContextMenu(RTF, menus.Popup_TEXTE);
    captionpanel_RTF->content()->addWidget(RTF);
    // The caption bar's menu button opens the text context menu at the pointer.
    connect(captionpanel_RTF, &CaptionPanel::barButtonClicked, menus.Popup_TEXTE,
            [menu = menus.Popup_TEXTE] { menu->popup(QCursor::pos()); });
    // Stretch 1 gives the editor the width left by the two fixed columns of 81 and 141 pixels.
    layout->addWidget(captionpanel_RTF, 1);

    panel_btn = buildCommandPanel(actions, menus);
    layout->addWidget(panel_btn);

    // Both documents trigger the check, but only the body's content decides it.
    for (QTextDocument* document : {&workspace.RTF_BODY.document(), &workspace.RTF.document()})
        connect(document, &QTextDocument::contentsChanged, this,
                [this, &workspace] { enableOutputButtons(workspace); });
}

void PreviewPage::enableOutputButtons(const Workspace& workspace) {
    const bool bodyHasText = !workspace.RTF_BODY.document().isEmpty();
    for (QPushButton* button : {btn_print, btn_PDF, btn_APICRYPT, btn_EMAIL, btn_SAVE})
        button->setEnabled(bodyHasText);
}

QWidget* PreviewPage::buildFormatPanel(const CommandActions& actions) {
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel_Format"));
    panel->setFixedWidth(81);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // A null action marks the row as a title bar rather than a button.
    struct Row {
        const char16_t* caption;
        const char* action; ///< null for a title bar
        const char16_t* hint;
    };
    const Row rows[] = {
        {u"TITRE", nullptr, u""},
        {u"LIGNE", "titleFromLine", u""},
        {u"TEXTE", "titleFromText", u""},
        {u"STYLES", nullptr, u""},
        {u"Titre", "styleTitle", u"Donner à la sélection le Style \"TITRE\""},
        {u"S.Titre", "styleSubtitle", u"Donner à la sélection le Style \"SOUS TITRE\""},
        {u"Stabylo", "styleHighlight", u"Surligner la sélection"},
        {u"Paragraphe", "FMT_InserePARA", u""},
        {u"LIGNES", nullptr, u""},
        {u"[xxx]", "deleteWholeLine", u"Supprimer toute la ligne"},
        {u"[x] BC", "deleteLineStarting", u"Supprimer la ligne qui commence par ..."},
        {u"AB [x]", "deleteLineEnding", u"Supprimer la ligne qui se termine par ..."},
        {u"A [x] B", "deleteLineContaining", u"Supprimer un texte"},
        {u"A <=> B", "replaceExpression", u"Remplacer"},
    };
    for (const Row& row : rows) {
        if (!row.action) {
            layout->addWidget(formatTitleBar(text(row.caption), panel));
            continue;
        }
        auto* button =
            new CommandButton(text(row.caption), actions[QLatin1String(row.action)], 25, panel);
        button->setToolTip(tooltipOf(text(row.hint)));
        layout->addWidget(button);
    }
    // The expanding MAJ button fills the rest of the column and triggers DoCompose.
    auto* update = new QPushButton(QStringLiteral("MAJ"), panel);
    update->setObjectName(QStringLiteral("btn_MAJ"));
    update->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    connect(update, &QPushButton::clicked, actions[QStringLiteral("DoCompose")], &QAction::trigger);
    layout->addWidget(update, 1);
    return panel;
}

QWidget* PreviewPage::buildCommandPanel(const CommandActions& actions, const ContextMenus& menus) {
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("panel_btn"));
    panel->setFixedWidth(141);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // A non-null designates installs the non-left click handler, which emits that name as the
    // designated printer.
    const auto button = [&](const char* name, const char16_t* caption, const char* action,
                            int height, const char* designates) {
        auto* created = new CommandButton(
            text(caption), action ? actions[QLatin1String(action)] : nullptr, height, panel);
        created->setObjectName(QLatin1String(name));
        if (designates) {
            created->onOtherButton = [this, which = QLatin1String(designates)] {
                Q_EMIT printerDesignated(which);
            };
        }
        layout->addWidget(created);
        return created;
    };
    // Each button is added to the column in the order of these calls, with the list boxes placed
    // between them.
    btn_print = button("btn_print", u"Imprimer", "DoPrint", 60, "default");
    btn_PDF = button("btn_PDF", u"Imprimer en PDF", "DoPDF", 41, "pdf");
    btn_APICRYPT = button("btn_APICRYPT", u"Apicrypt", "DoApicrypt", 41, "apicrypt");
    // btn_EMAIL designates the same printer name as btn_APICRYPT, and btn_COPY below uses the same
    // one as btn_PDF.
    btn_EMAIL = button("btn_EMAIL", u"Email", "DoEmail", 41, "apicrypt");

    ListBox_EMAIL = new QListWidget(panel);
    ListBox_EMAIL->setObjectName(QStringLiteral("ListBox_EMAIL"));
    // The recipient list takes the tooltip colours of the palette for its background and text.
    QPalette tooltipColours = ListBox_EMAIL->palette();
    tooltipColours.setColor(QPalette::Base, tooltipColours.color(QPalette::ToolTipBase));
    tooltipColours.setColor(QPalette::Text, tooltipColours.color(QPalette::ToolTipText));
    ListBox_EMAIL->setPalette(tooltipColours);
    // No horizontal scrolling: long addresses are cut at the right, and WholeItemTips shows them
    // in full.
    ListBox_EMAIL->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBox_EMAIL->setTextElideMode(Qt::ElideRight);
    ListBox_EMAIL->setItemDelegate(new WholeItemTips(ListBox_EMAIL));
    setContextMenu(ListBox_EMAIL, menus.Popup_EMAIL);
    // Stretch 1 gives the recipient list the column's remaining height.
    layout->addWidget(ListBox_EMAIL, 1);

    btn_COPY = button("btn_COPY", u"Copier", "DoCopy", 41, "pdf");
    btn_SAVE = button("btn_SAVE", u"Enregistrer", "saveDocument", 41, nullptr);
    btn_EDIT = button("btn_EDIT", u"Edition", "showEditPage", 45, nullptr);
    btn_EDIT->setToolTip(QStringLiteral("modifier le document"));

    ListBox_PRINTERS = new QListWidget(panel);
    ListBox_PRINTERS->setObjectName(QStringLiteral("ListBox_PRINTERS"));
    ListBox_PRINTERS->setFixedHeight(42);
    setContextMenu(ListBox_PRINTERS, menus.Pop_printers);
    layout->addWidget(ListBox_PRINTERS);

    // The ampersand makes Alt+Q a mnemonic for this button, which triggers quit.
    btn_colse = button("btn_colse", u"&Quitter", "quit", 60, nullptr);
    return panel;
}

} // namespace tavelorn
