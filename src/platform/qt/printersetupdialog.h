#pragma once

#include <QDialog>
#include <memory>

class QComboBox;
class QPrinter;

namespace tavelorn {

/// The printer set-up dialog: which printer, and its page set-up (paper, orientation).
class PrinterSetupDialog : public QDialog {
    Q_OBJECT
public:
    PrinterSetupDialog(const QStringList& printers, const QString& current,
                       QWidget* parent = nullptr);
    ~PrinterSetupDialog() override;

    /// The printer chosen, with the page set-up chosen for it.
    std::unique_ptr<QPrinter> takePrinter();

private:
    void choosePrinter(const QString& name);
    void setUpPage();

    QComboBox* printers_;
    std::unique_ptr<QPrinter> printer_;
};

} // namespace tavelorn
