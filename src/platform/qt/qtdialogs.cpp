#include "qtdialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace tavelorn {

namespace {

QString captionOr(const QString& caption) {
    return caption.isEmpty() ? QApplication::applicationDisplayName() : caption;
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

QFont toQFont(const CharAttributes& attributes) {
    QFont font(attributes.name);
    font.setPointSizeF(attributes.size);
    font.setBold(attributes.style.testFlag(FontStyle::Bold));
    font.setItalic(attributes.style.testFlag(FontStyle::Italic));
    font.setUnderline(attributes.style.testFlag(FontStyle::Underline));
    font.setStrikeOut(attributes.style.testFlag(FontStyle::StrikeOut));
    return font;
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
    box.exec();
}

Answer QtDialogs::confirm(Question question, const QString& caption, const QString& text) {
    const auto buttons = question == Question::OkCancel
                             ? QMessageBox::Ok | QMessageBox::Cancel
                             : QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    QMessageBox box(QMessageBox::Question, captionOr(caption), text, buttons, parent_);
    return answerOf(box.exec());
}

std::optional<QString> QtDialogs::input(const QString& caption, const QString& prompt,
                                        const QString& value) {
    bool accepted = false;
    const QString text = QInputDialog::getText(parent_, captionOr(caption), prompt,
                                               QLineEdit::Normal, value, &accepted);
    if (!accepted)
        return std::nullopt;
    return text;
}

std::optional<CharAttributes> QtDialogs::chooseFont(const CharAttributes& current) {
    // Qt's font dialog has no colour: the colour stays what it was.
    bool accepted = false;
    const QFont font = QFontDialog::getFont(&accepted, toQFont(current), parent_);
    if (!accepted)
        return std::nullopt;
    CharAttributes chosen = current;
    chosen.name = font.family();
    chosen.size = font.pointSizeF() > 0 ? font.pointSizeF() : current.size;
    chosen.style = stylesOf(font);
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
    const QString name = QFileDialog::getSaveFileName(parent_, captionOr(caption),
                                                      QDir(folder).filePath(proposedName), filter);
    if (name.isEmpty())
        return std::nullopt;
    return name;
}

bool QtDialogs::print() {
    QPrinter printer;
    QPrintDialog dialog(&printer, parent_);
    return dialog.exec() == QDialog::Accepted;
}

bool QtDialogs::printerSetup() {
    QPrinter printer;
    QPageSetupDialog dialog(&printer, parent_);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace tavelorn
