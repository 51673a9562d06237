/*
 * Shows a dialog that picks one of the given printers and opens the page set-up for it. Each
 * printer chosen in the combo box replaces printer_ with a fresh high-resolution QPrinter of that
 * name. The "Propriétés..." button runs the page set-up dialog on that same object. After exec,
 * the caller takes the printer with takePrinter.
 */
#include "printersetupdialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavelorn {

PrinterSetupDialog::PrinterSetupDialog(const QStringList& printers, const QString& current,
                                       QWidget* parent)
    : QDialog(parent)
    , printers_(new QComboBox(this)) {
    setObjectName(QStringLiteral("PrinterSetupDialog1"));
    setWindowTitle(QStringLiteral("Configuration de l'impression"));
    printers_->addItems(printers);
    // This text shows only when the list is empty and no item is current.
    printers_->setPlaceholderText(QString::fromUtf16(u"Aucune imprimante installée"));
    printers_->setCurrentText(current);
    // The signal is connected only on the next line, so this call is what makes the first
    // printer_. If `current` is not in the list, the combo box stays on its first item.
    choosePrinter(printers_->currentText());
    connect(printers_, &QComboBox::currentTextChanged, this, &PrinterSetupDialog::choosePrinter);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Imprimante :"), printers_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton* page =
        buttons->addButton(QString::fromUtf16(u"Propriétés..."), QDialogButtonBox::ActionRole);
    // With no printers, both this button and OK are disabled, so the dialog can only be cancelled.
    page->setEnabled(!printers.isEmpty());
    connect(page, &QPushButton::clicked, this, &PrinterSetupDialog::setUpPage);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    buttons->button(QDialogButtonBox::Ok)->setEnabled(!printers.isEmpty());

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

PrinterSetupDialog::~PrinterSetupDialog() = default;

// Hands over ownership: a second call returns null, and QtPrinters::setupDialog checks for that.
std::unique_ptr<QPrinter> PrinterSetupDialog::takePrinter() {
    return std::move(printer_);
}

void PrinterSetupDialog::choosePrinter(const QString& name) {
    // Another printer starts from its own defaults.
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setPrinterName(name);
}

void PrinterSetupDialog::setUpPage() {
    // The page set-up works directly on printer_, and its result is not checked here.
    QPageSetupDialog dialog(printer_.get(), this);
    dialog.exec();
}

} // namespace tavelorn
