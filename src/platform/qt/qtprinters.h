#pragma once

#include "platform/printers.h"

#include <memory>

class QPrinter;
class QWidget;

namespace tavelorn {

/// The printers the system lists (CUPS on Linux, the spooler on Windows). The current
/// printer keeps the settings chosen in the print dialog until another printer is selected.
class QtPrinters : public Printers {
public:
    explicit QtPrinters(QWidget* parent = nullptr);
    ~QtPrinters() override;

    /// The window the dialogs belong to.
    void setParent(QWidget* parent) { parent_ = parent; }

    QStringList names() const override;
    QString defaultName() const override;
    QString currentName() const override;
    bool select(const QString& name) override;
    PrintableArea printableArea() const override;
    void print(const QTextDocument& document, const QRect& pageRect,
               const QString& jobTitle) override;
    bool printDialog() override;
    bool setupDialog() override;

private:
    /// The current printer, made on first use: the window starts without asking the print
    /// system anything.
    QPrinter& printer() const;

    QWidget* parent_;
    mutable std::unique_ptr<QPrinter> printer_;
};

/// What a printer reaches, from its page layout: the sheet less the printer's own margins.
PrintableArea printableAreaOf(const QPrinter& printer);

} // namespace tavelorn
