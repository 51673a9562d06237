#pragma once

#include "platform/printers.h"

namespace tavelorn {

/// The printers the system lists (CUPS on Linux, the spooler on Windows).
class QtPrinters : public Printers {
public:
    QtPrinters();

    QStringList names() const override;
    QString defaultName() const override;
    QString currentName() const override { return current_; }
    bool select(const QString& name) override;
    PrintableArea printableArea() const override;
    void print(const QTextDocument& document, const QRect& pageRect,
               const QString& jobTitle) override;

private:
    QString current_;
};

} // namespace tavelorn
