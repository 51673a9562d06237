/*
 * Builds the Edition page: a format toolbar on top, then a row holding the margin panel, a middle
 * column with the title box and a vertical splitter of the header and body editors with their size
 * trackers, and a right column with the preview and quit buttons. The header's height in the
 * splitter can be set before the splitter is shown: it is then held in pendingHeadHeight_ and
 * applied by the event filter at the first show or resize. Each panel's bar button pops its
 * context menu at the mouse.
 */
#include "editpage.h"

#include "actions.h"
#include "app/workspace.h"
#include "captionpanel.h"
#include "contextmenus.h"
#include "documenteditor.h"
#include "formattoolbar.h"
#include "windowmenus.h"

#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QSplitter>
#include <QVBoxLayout>

namespace tavelorn {

namespace {

// Builds a QString from a UTF-16 literal, for captions with accented letters.
QString text(const char16_t* literal) {
    return QString::fromUtf16(literal);
}

void openAtMouse(CaptionPanel* panel, QMenu* menu) {
    // The menu is the connection's context, and it opens at the cursor's screen position rather
    // than at the button.
    QObject::connect(panel, &CaptionPanel::barButtonClicked, menu,
                     [menu] { menu->popup(QCursor::pos()); });
}

} // namespace

EditPage::EditPage(Workspace& workspace, const CommandActions& actions, const ContextMenus& menus,
                   FormatToolbar* toolbar, QWidget* parent)
    : QWidget(parent)
    , ToolBar1(toolbar) {
    setObjectName(QStringLiteral("tab_edit"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ToolBar1);

    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    layout->addLayout(row, 1);

    Panel_MARGE = new QLabel(this);
    Panel_MARGE->setObjectName(QStringLiteral("Panel_MARGE"));
    Panel_MARGE->setToolTip(QStringLiteral("Largeur de la marge gauche"));
    Panel_MARGE->setAlignment(Qt::AlignCenter);
    Panel_MARGE->setAutoFillBackground(true);
    Panel_MARGE->setStyleSheet(QStringLiteral("background-color: #e0ffff;"));
    row->addWidget(Panel_MARGE);

    auto* middle = new QVBoxLayout;
    middle->setSpacing(0);
    row->addLayout(middle, 1);

    auto* panel_titre = new CaptionPanel(QStringLiteral("Titre"), CaptionPanel::Button::None, this);
    panel_titre->setObjectName(QStringLiteral("panel_titre"));
    panel_titre->setFixedHeight(136);
    Combo_TITRE = new QComboBox(panel_titre);
    Combo_TITRE->setObjectName(QStringLiteral("Combo_TITRE"));
    Combo_TITRE->setEditable(true);
    Combo_TITRE->setInsertPolicy(QComboBox::NoInsert);
    panel_titre->content()->addWidget(Combo_TITRE);
    panel_titre->content()->addStretch(1);
    middle->addWidget(panel_titre);

    splitter = new QSplitter(Qt::Vertical, this);
    splitter->setHandleWidth(6);
    middle->addWidget(splitter, 1);

    PANEL_HEAD = new CaptionPanel(text(u"Entête administrative"), CaptionPanel::Button::Menu, this);
    PANEL_HEAD->setObjectName(QStringLiteral("PANEL_HEAD"));
    // Hidden, the header keeps a line of one pixel the user can drag open again.
    PANEL_HEAD->setMinimumHeight(1);
    auto* headRow = new QHBoxLayout;
    JvTracker1 = tracker("JvTracker1", PANEL_HEAD);
    headRow->addLayout(withLimits(JvTracker1));
    RTF_HEAD = new DocumentEditor(workspace.RTF_HEAD, PANEL_HEAD);
    RTF_HEAD->setObjectName(QStringLiteral("RTF_HEAD"));
    RTF_HEAD->setToolTip(QStringLiteral("Modifer l'entête du document"));
    // The header's editor and its panel's bar button open the same pop_head menu.
    setContextMenu(RTF_HEAD, menus.pop_head);
    headRow->addWidget(RTF_HEAD, 1);
    PANEL_HEAD->content()->addLayout(headRow, 1);
    openAtMouse(PANEL_HEAD, menus.pop_head);
    splitter->addWidget(PANEL_HEAD);

    panel_body = new CaptionPanel(QStringLiteral("Contenu"), CaptionPanel::Button::Menu, this);
    panel_body->setObjectName(QStringLiteral("panel_body"));
    auto* bodyRow = new QHBoxLayout;
    JvTracker2 = tracker("JvTracker2", panel_body);
    bodyRow->addLayout(withLimits(JvTracker2));
    RTF_BODY = new DocumentEditor(workspace.RTF_BODY, panel_body);
    RTF_BODY->setObjectName(QStringLiteral("RTF_BODY"));
    RTF_BODY->setLinesUnwrapped();
    setContextMenu(RTF_BODY, menus.pop_body);
    bodyRow->addWidget(RTF_BODY, 1);
    panel_body->content()->addLayout(bodyRow, 1);
    openAtMouse(panel_body, menus.pop_body);
    splitter->addWidget(panel_body);
    // Index 1 is the body: height gained on resize goes to the body, and the header keeps its
    // size.
    splitter->setStretchFactor(1, 1);
    splitter->installEventFilter(this);
    // The splitter is not visible yet during construction, so this height is stored as pending.
    setHeadHeight(workspace.headPanelHeight);

    auto* right = new QWidget(this);
    right->setFixedWidth(127);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->setSpacing(0);
    btn_COMPOZE = new QPushButton(text(u"Aperçu"), right);
    btn_COMPOZE->setObjectName(QStringLiteral("btn_COMPOZE"));
    btn_COMPOZE->setToolTip(text(u"visualiser le document définitif"));
    btn_COMPOZE->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    connect(btn_COMPOZE, &QPushButton::clicked, actions[QStringLiteral("DoCompose")],
            &QAction::trigger);
    rightLayout->addWidget(btn_COMPOZE, 1);
    auto* exitButton = new QPushButton(QStringLiteral("&Quitter"), right);
    exitButton->setFixedHeight(60);
    connect(exitButton, &QPushButton::clicked, actions[QStringLiteral("quit")], &QAction::trigger);
    rightLayout->addWidget(exitButton);
    row->addWidget(right);
}

QSlider* EditPage::tracker(const char* name, QWidget* parent) {
    auto* slider = new QSlider(Qt::Vertical, parent);
    slider->setObjectName(QLatin1String(name));
    slider->setRange(FontSizeSlider::minimum, FontSizeSlider::maximum);
    slider->setValue(10);
    slider->setTickPosition(QSlider::TicksBothSides);
    // Inverted, the vertical slider has its minimum at the top, matching the label order of
    // withLimits.
    slider->setInvertedAppearance(true);
    slider->setFixedWidth(41);
    return slider;
}

QLayout* EditPage::withLimits(QSlider* slider) {
    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    // The minimum label goes first and the maximum second; inserting the slider at index 1 puts it
    // between them, with stretch 1.
    for (const int limit : {slider->minimum(), slider->maximum()}) {
        auto* label = new QLabel(QString::number(limit), slider->parentWidget());
        label->setAlignment(Qt::AlignCenter);
        label->setFixedWidth(slider->width());
        column->addWidget(label);
    }
    column->insertWidget(1, slider, 1);
    return column;
}

int EditPage::headHeight() const {
    // A pending height is reported as set; otherwise the first pane's size, or 0 if the splitter
    // has no panes.
    return pendingHeadHeight_ ? *pendingHeadHeight_ : splitter->sizes().value(0);
}

void EditPage::setHeadHeight(int height) {
    // A hidden splitter has no sizes to divide, so the height waits for the event filter.
    if (!splitter->isVisible()) {
        pendingHeadHeight_ = height;
        return;
    }
    pendingHeadHeight_.reset();
    const QList<int> sizes = splitter->sizes();
    // The total is at least height + 1, leaving the body one pixel or more: panes 200 and 300 with
    // height 150 give 150 and 350, and with height 600 give 600 and 1.
    const int total = std::max(sizes.value(0) + sizes.value(1), height + 1);
    splitter->setSizes({height, total - height});
}

bool EditPage::eventFilter(QObject* watched, QEvent* event) {
    // A pending height is applied at the first Show or Resize while the splitter is visible; the
    // reset in setHeadHeight stops later events from applying it again.
    const bool laidOut = event->type() == QEvent::Show || event->type() == QEvent::Resize;
    if (watched == splitter && laidOut && pendingHeadHeight_ && splitter->isVisible())
        setHeadHeight(*pendingHeadHeight_);
    return QWidget::eventFilter(watched, event);
}

void EditPage::showMargin(int margin) {
    // The panel is exactly as wide as the margin value, and it shows that value as text.
    Panel_MARGE->setFixedWidth(margin);
    Panel_MARGE->setText(QString::number(margin));
}

} // namespace tavelorn
