/*
 * Builds the formatting toolbar: a margin spin box, buttons that run shared command actions, a
 * size combo and a font combo, and two colour buttons with a palette menu. Each command button
 * triggers its QAction when clicked. Checkable ones also follow the action's toggled state and are
 * kept in lookButtons_, so showSelection can press them to match the body's selection.
 * showSelection and setFontNames raise showing_ while they set the widgets, and the handlers that
 * emit fontSizeChosen or fontNameChanged check it, so showing a look never reads back as a user
 * choice. A colour picked from the palette or from the colour dialog is first stored on its button
 * and drawn in its icon, and only then emitted.
 */
#include "formattoolbar.h"

#include "actions.h"
#include "editingcommands.h"
#include "platform/dialogs.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>

namespace tavelorn {

namespace {

// Turns a UTF-16 literal into a QString; the labels with accents or symbols are written this way.
QString text(const char16_t* literal) {
    return QString::fromUtf16(literal);
}

// One entry of the colour menu: the colour's RGB value and the label shown beside its swatch.
struct PaletteColor {
    QRgb rgb;
    const char16_t* name;
};

// The sixteen colours of a Windows palette, by the names a French user knows them by.
const PaletteColor paletteColors[] = {
    {0x000000, u"Noir"},     {0x800000, u"Marron"},      {0x008000, u"Vert"},
    {0x808000, u"Olive"},    {0x000080, u"Bleu marine"}, {0x800080, u"Violet"},
    {0x008080, u"Sarcelle"}, {0x808080, u"Gris"},        {0xc0c0c0, u"Argent"},
    {0xff0000, u"Rouge"},    {0x00ff00, u"Citron vert"}, {0xffff00, u"Jaune"},
    {0x0000ff, u"Bleu"},     {0xff00ff, u"Fuchsia"},     {0x00ffff, u"Turquoise"},
    {0xffffff, u"Blanc"},
};

// A 16×16 icon filled with the colour and framed in grey; an invalid colour gives a transparent
// fill, so only the frame shows.
QIcon swatch(const QColor& color) {
    QPixmap pixmap(16, 16);
    pixmap.fill(color.isValid() ? color : QColor(Qt::transparent));
    QPainter painter(&pixmap);
    painter.setPen(Qt::gray);
    painter.drawRect(0, 0, 15, 15);
    return QIcon(pixmap);
}

} // namespace

// Widgets are added in the order they appear on the toolbar, and each command is fetched from
// `actions` by its name.
FormatToolbar::FormatToolbar(const CommandActions& actions, Dialogs& dialogs, QWidget* parent)
    : QToolBar(parent)
    , actions_(actions)
    , dialogs_(dialogs) {
    setObjectName(QStringLiteral("ToolBar1"));
    setMovable(false);

    // The margin, from 0 to 100, starting at 20.
    MARGE = new QSpinBox(this);
    MARGE->setObjectName(QStringLiteral("MARGE"));
    MARGE->setRange(0, 100);
    MARGE->setValue(20);
    addWidget(MARGE);
    addSeparator();

    // No hint is passed here, so each tooltip comes from the action's own text.
    commandButton(actions[QStringLiteral("bold")], QStringLiteral("G"));
    commandButton(actions[QStringLiteral("italic")], QStringLiteral("I"));
    commandButton(actions[QStringLiteral("underline")], QStringLiteral("S"));
    commandButton(actions[QStringLiteral("strikeOut")], QStringLiteral("B"));

    // Editable but with NoInsert, so a typed size never becomes a list entry; the list offers
    // fixed sizes from 8 to 24.
    Combo_FontSize = new QComboBox(this);
    Combo_FontSize->setObjectName(QStringLiteral("Combo_FontSize"));
    Combo_FontSize->setEditable(true);
    Combo_FontSize->setInsertPolicy(QComboBox::NoInsert);
    Combo_FontSize->addItems({QStringLiteral("8"), QStringLiteral("10"), QStringLiteral("12"),
                              QStringLiteral("16"), QStringLiteral("18"), QStringLiteral("20"),
                              QStringLiteral("24")});
    Combo_FontSize->setMaxVisibleItems(12);
    Combo_FontSize->setEditText(QStringLiteral("8"));
    Combo_FontSize->setToolTip(QStringLiteral("Taille"));
    Combo_FontSize->setMinimumContentsLength(3);
    // Only an entry chosen from the list applies; a typed size waits for a choice.
    connect(Combo_FontSize, &QComboBox::textActivated, this, [this](const QString& size) {
        // Emits only while nothing is being shown and only for a size that is in the list, so
        // toInt() always gets one of the listed numbers; a typed "14" is not emitted.
        if (!showing_ && Combo_FontSize->findText(size) >= 0)
            Q_EMIT fontSizeChosen(size.toInt());
    });
    addWidget(Combo_FontSize);

    // The font names are filled in later by setFontNames; until a selection is shown, the box
    // reads "Polices".
    Polices = new QComboBox(this);
    Polices->setObjectName(QStringLiteral("Polices"));
    Polices->setEditable(true);
    Polices->setInsertPolicy(QComboBox::NoInsert);
    Polices->setMaxVisibleItems(30);
    Polices->setMinimumContentsLength(14);
    Polices->view()->setMinimumWidth(200);
    Polices->setEditText(QStringLiteral("Polices"));
    Polices->setToolTip(QStringLiteral("polices"));
    // Unlike the size, a font name applies both when it is picked from the list and at each
    // keystroke, so a partly typed name is emitted too.
    const auto applyName = [this](const QString& name) {
        if (!showing_)
            Q_EMIT fontNameChanged(name);
    };
    connect(Polices, &QComboBox::textActivated, this, applyName);
    // QLineEdit raises textEdited only for typing, not for setEditText, so showing a selection
    // never reaches this connection.
    connect(Polices->lineEdit(), &QLineEdit::textEdited, this, applyName);
    addWidget(Polices);

    commandButton(actions[QStringLiteral("bullets")], text(u"•"));
    commandButton(actions[QStringLiteral("numbering")], QStringLiteral("1."),
                  text(u"puces numérotées"))
        ->setObjectName(QStringLiteral("btn_num"));
    commandButton(actions[QStringLiteral("alignLeft")], text(u"⇤"));
    commandButton(actions[QStringLiteral("center")], text(u"↔"));
    commandButton(actions[QStringLiteral("alignRight")], text(u"⇥"));
    // Kept aside because showSelection sets it directly rather than through lookButtons_; it is
    // made checkable even when its action is not.
    justifyButton_ = commandButton(actions[QStringLiteral("justify")], text(u"☰"),
                                   QStringLiteral("justifier le texte"));
    justifyButton_->setObjectName(QStringLiteral("btn_J"));
    justifyButton_->setCheckable(true);
    addSeparator();

    ColorText =
        colorButton("ColorText", QStringLiteral("Couleur du texte"), &FormatToolbar::colorChosen);
    ColorBack = colorButton("ColorBack", QStringLiteral("Couleur du surlignage"),
                            &FormatToolbar::backColorChosen);
    // The highlight button starts white, replacing the black that colorButton gave it.
    showColor(ColorBack, Qt::white);
    addSeparator();

    auto* fontButton = commandButton(actions[QStringLiteral("baseFont")], QStringLiteral("A"));
    fontButton->setObjectName(QStringLiteral("tbtn_font"));
    // An empty symbol: the save button shows the style's standard save icon instead of text.
    QToolButton* saveButton = commandButton(actions[QStringLiteral("saveAllRtf")], QString());
    saveButton->setObjectName(QStringLiteral("btn_SAVEALLRTF"));
    saveButton->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    commandButton(actions[QStringLiteral("openInWordProcessor")], QStringLiteral("W"));
}

// The button's object name is "tbtn_" plus the action's name, so action "bold" gives "tbtn_bold".
// Its tooltip is `hint`, or else the action's text without the '&' mnemonic markers, so "&Bold"
// gives "Bold".
QToolButton* FormatToolbar::commandButton(QAction* action, const QString& symbol,
                                          const QString& hint) {
    auto* button = new QToolButton(this);
    button->setObjectName(QStringLiteral("tbtn_") + action->objectName());
    button->setText(symbol);
    button->setToolTip(hint.isEmpty() ? action->text().remove(QLatin1Char('&')) : hint);
    // With NoFocus, a click leaves keyboard focus where it was, for example in the editor.
    button->setFocusPolicy(Qt::NoFocus);
    if (action->isCheckable()) {
        // The button shows the command's state after each run, and the selection's look in
        // between; the command's state itself only changes when it runs.
        button->setCheckable(true);
        connect(action, &QAction::toggled, button, &QToolButton::setChecked);
        lookButtons_[action->objectName()] = button;
    }
    // A checkable QToolButton flips itself on click, and the result may not match the action if
    // showSelection changed the button. This handler sets the button to the opposite of the
    // action's state, which is what trigger() then makes it. Example: the action is unchecked and
    // the selection pressed the button. The click unpresses it, this line presses it again
    // (!false), and trigger() checks the action.
    connect(button, &QToolButton::clicked, action, [action, button] {
        if (action->isCheckable())
            button->setChecked(!action->isChecked());
        action->trigger();
    });
    addWidget(button);
    return button;
}

// `chosen` is the signal to emit when a colour is picked. InstantPopup opens the colour menu on a
// plain click.
QToolButton* FormatToolbar::colorButton(const char* name, const QString& hint,
                                        void (FormatToolbar::*chosen)(const QColor&)) {
    auto* button = new QToolButton(this);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(hint);
    button->setFocusPolicy(Qt::NoFocus);
    button->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(button);
    // The button shows the new colour before the signal goes out, so slots that read its "color"
    // property already see the new value.
    const auto choose = [this, button, chosen](const QColor& color) {
        showColor(button, color);
        Q_EMIT(this->*chosen)(color);
    };
    for (const PaletteColor& entry : paletteColors) {
        const QColor color(entry.rgb);
        menu->addAction(swatch(color), text(entry.name), button,
                        [choose, color] { choose(color); });
    }
    menu->addSeparator();
    // The colour dialog opens on the button's current colour, and nothing changes when it returns
    // no colour.
    menu->addAction(QStringLiteral("&Other..."), button, [this, button, choose] {
        if (const auto color = dialogs_.chooseColor(button->property("color").value<QColor>()))
            choose(*color);
    });
    button->setMenu(menu);
    // Black until a selection is shown or a colour is chosen.
    showColor(button, Qt::black);
    addWidget(button);
    return button;
}

// The "color" property is what the "Other..." entry reads back as the dialog's starting colour.
void FormatToolbar::showColor(QToolButton* button, const QColor& color) {
    button->setProperty("color", color);
    button->setIcon(swatch(color));
}

// Every command named here must have had a checkable action when its button was made, because
// lookButtons_.at() only finds those.
void FormatToolbar::showSelection(const SelectionLook& look) {
    showing_ = true;
    const auto show = [this](const char* command, bool pressed) {
        lookButtons_.at(QLatin1String(command))->setChecked(pressed);
    };
    show("bold", look.style.testFlag(FontStyle::Bold));
    show("italic", look.style.testFlag(FontStyle::Italic));
    show("underline", look.style.testFlag(FontStyle::Underline));
    show("strikeOut", look.style.testFlag(FontStyle::StrikeOut));
    show("alignLeft", look.alignment == Alignment::Left);
    show("center", look.alignment == Alignment::Center);
    show("alignRight", look.alignment == Alignment::Right);
    show("bullets", look.bullet);
    // An invalid text colour is shown as black and an invalid highlight as white.
    justifyButton_->setChecked(look.alignment == Alignment::Justify);
    Combo_FontSize->setEditText(QString::number(look.size));
    Polices->setEditText(look.fontName);
    showColor(ColorText, look.color.isValid() ? look.color : QColor(Qt::black));
    showColor(ColorBack, look.backColor.isValid() ? look.backColor : QColor(Qt::white));
    showing_ = false;
}

// clear() would also empty the edit text, so the shown name is saved and restored. showing_ keeps
// the refill from being taken as a font choice.
void FormatToolbar::setFontNames(const QStringList& names) {
    showing_ = true;
    const QString current = Polices->currentText();
    Polices->clear();
    Polices->addItems(names);
    Polices->setEditText(current);
    showing_ = false;
}

} // namespace tavelorn
