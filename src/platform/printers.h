#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

class QTextDocument;

namespace tavelorn {

/// What a printer can print on: its resolution and the part of the sheet it reaches.
struct PrintableArea {
    int dotsPerInchX = 0;
    int dotsPerInchY = 0;
    QRect paper;     ///< the whole sheet, in device dots
    QRect printable; ///< what the printer reaches, in device dots
};

/// The system's printers and the current one, with the settings chosen for it.
class Printers {
public:
    virtual ~Printers() = default;

    virtual QStringList names() const = 0;
    virtual QString defaultName() const = 0;
    virtual QString currentName() const = 0;
    /// Makes the named printer current with its own default settings; false when the system
    /// lists no such printer.
    virtual bool select(const QString& name) = 0;
    virtual PrintableArea printableArea() const = 0;
    /// Prints on the current printer with its settings, inside `pageRect` (device dots from
    /// the printable area's top left corner), under a job title.
    virtual void print(const QTextDocument& document, const QRect& pageRect,
                       const QString& jobTitle) = 0;
    /// The print dialog on the current printer: the printer and the settings chosen there
    /// (copies included) become current. False when the user cancels.
    virtual bool printDialog() = 0;
    /// The printer set-up dialog: the printer chosen there becomes current. False when the
    /// user cancels.
    virtual bool setupDialog() = 0;
};

} // namespace tavelorn
