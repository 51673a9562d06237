#include "qtdialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavelorn {

namespace {

QString captionOr(const QString& caption) {
    return caption.isEmpty() ? QApplication::applicationName() : caption;
}

QMessageBox::Icon iconOf(MessageKind kind) {
    switch (kind) {
    case MessageKind::Information:
        return QMessageBox::Information;
    case MessageKind::Warning:
        return QMessageBox::Warning;
    case MessageKind::Plain:
        break;
    }
    return QMessageBox::NoIcon;
}

// The width a box needs for the window manager to show its caption whole: the text, the
// title bar's icon and buttons.
int captionWidth(const QString& caption) {
    return QFontMetrics(QApplication::font()).horizontalAdvance(caption) * 5 / 4 + 120;
}

// A message box sizes itself to its text alone, so a short text hides a long caption.
void fitCaption(QMessageBox& box) {
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(captionWidth(box.windowTitle()), 0), grid->rowCount(), 0, 1,
                      grid->columnCount());
}

QMessageBox::StandardButtons buttonsOf(Question question) {
    switch (question) {
    case Question::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case Question::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case Question::YesNoCancel:
        break;
    }
    return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
}

Answer answerOf(int button) {
    switch (button) {
    case QMessageBox::Ok:
        return Answer::Ok;
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

FontStyles stylesOf(const QFont& font) {
    FontStyles styles;
    styles.setFlag(FontStyle::Bold, font.bold());
    styles.setFlag(FontStyle::Italic, font.italic());
    styles.setFlag(FontStyle::Underline, font.underline());
    styles.setFlag(FontStyle::StrikeOut, font.strikeOut());
    return styles;
}

} // namespace

void QtDialogs::message(MessageKind kind, const QString& caption, const QString& text) {
    QMessageBox box(iconOf(kind), captionOr(caption), text, QMessageBox::Ok, parent_);
    fitCaption(box);
    box.exec();
}

Answer QtDialogs::confirm(Question question, const QString& caption, const QString& text) {
    QMessageBox box(QMessageBox::Question, captionOr(caption), text, buttonsOf(question), parent_);
    // Return answers OK or Yes, as the practice is used to, whichever button the desktop puts
    // first (GNOME puts "Annuler" first and would give it the focus).
    box.setDefaultButton(question == Question::OkCancel ? QMessageBox::Ok : QMessageBox::Yes);
    fitCaption(box);
    return answerOf(box.exec());
}

std::optional<QString> QtDialogs::input(const QString& caption, const QString& prompt,
                                        const QString& value) {
    QInputDialog dialog(parent_);
    dialog.setWindowTitle(captionOr(caption));
    dialog.setLabelText(prompt);
    dialog.setTextValue(value);
    // The dialog takes its size from its layout: the field is what widens it.
    if (auto* field = dialog.findChild<QLineEdit*>())
        field->setMinimumWidth(captionWidth(dialog.windowTitle()));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

std::optional<CharAttributes> QtDialogs::chooseFont(const CharAttributes& current) {
    // Qt's font dialog has no colour: it is shown inside a dialog that adds one.
    QDialog dialog(parent_);
    dialog.setWindowTitle(QStringLiteral("Police"));
    auto* fonts = new QFontDialog(toFont(current));
    fonts->setWindowFlags(Qt::Widget);
    fonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    // An automatic colour stays automatic unless the user picks one.
    QColor color = current.color.isValid() ? current.color : QColor(Qt::black);
    bool colorPicked = false;
    auto* colorButton = new QPushButton(QStringLiteral("Couleur..."), &dialog);
    const auto showColor = [colorButton, &color] {
        QPixmap swatch(16, 16);
        swatch.fill(color);
        colorButton->setIcon(QIcon(swatch));
    };
    showColor();
    QObject::connect(colorButton, &QPushButton::clicked, &dialog, [&] {
        const QColor picked = QColorDialog::getColor(color, &dialog);
        if (picked.isValid()) {
            color = picked;
            colorPicked = true;
            showColor();
        }
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(fonts);
    fonts->show(); // a dialog made a widget starts hidden
    auto* row = new QHBoxLayout;
    row->addWidget(colorButton);
    row->addStretch(1);
    row->addWidget(buttons);
    layout->addLayout(row);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QFont font = fonts->currentFont();
    CharAttributes chosen = current;
    chosen.name = font.family();
    chosen.size = font.pointSizeF() > 0 ? font.pointSizeF() : current.size;
    chosen.style = stylesOf(font);
    if (colorPicked)
        chosen.color = color;
    return chosen;
}

std::optional<QColor> QtDialogs::chooseColor(const QColor& current) {
    const QColor color = QColorDialog::getColor(current, parent_);
    if (!color.isValid())
        return std::nullopt;
    return color;
}

std::optional<QString> QtDialogs::saveFileName(const QString& caption, const QString& folder,
                                               const QString& proposedName, const QString& filter) {
    // Saving over a file replaces it without a question.
    const QString name = QFileDialog::getSaveFileName(parent_, captionOr(caption),
                                                      QDir(folder).filePath(proposedName), filter,
                                                      nullptr, QFileDialog::DontConfirmOverwrite);
    if (name.isEmpty())
        return std::nullopt;
    return name;
}

} // namespace tavelorn
