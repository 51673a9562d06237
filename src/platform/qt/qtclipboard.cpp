#include "qtclipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace tavelorn {

namespace {

// The names other programs offer RTF under, the preferred first.
QStringList rtfFormats() {
#ifdef Q_OS_WIN
    return {QStringLiteral("application/x-qt-windows-mime;value=\"Rich Text Format\"")};
#else
    return {QStringLiteral("text/rtf"), QStringLiteral("text/richtext"),
            QStringLiteral("application/rtf")};
#endif
}

} // namespace

QMimeData* toMimeData(const QByteArray& rtf, const QString& plainText) {
    auto* data = new QMimeData;
    // Plain text alone (a command line) is offered as text only.
    if (!rtf.isEmpty()) {
        for (const QString& format : rtfFormats())
            data->setData(format, rtf);
    }
    data->setText(plainText);
    return data;
}

ClipboardContent fromMimeData(const QMimeData* data) {
    ClipboardContent content;
    if (!data)
        return content;
    for (const QString& format : rtfFormats()) {
        if (data->hasFormat(format)) {
            content.rtf = data->data(format);
            break;
        }
    }
    content.plainText = data->text();
    return content;
}

QtClipboard::QtClipboard() {
    QObject::connect(QGuiApplication::clipboard(), &QClipboard::changed, &changes_,
                     [this](QClipboard::Mode mode) {
                         if (mode == QClipboard::Clipboard)
                             ++revision_;
                     });
}

ClipboardContent QtClipboard::read() const {
    return fromMimeData(QGuiApplication::clipboard()->mimeData());
}

void QtClipboard::write(const QByteArray& rtf, const QString& plainText) {
    // The clipboard takes the data over.
    QGuiApplication::clipboard()->setMimeData(toMimeData(rtf, plainText));
}

void QtClipboard::whenHandedOver(std::function<void()> then) {
    QClipboard* clipboard = QGuiApplication::clipboard();
#ifdef Q_OS_WIN
    // Windows keeps the content when the program that put it there ends.
    const bool served = false;
#else
    const bool served = clipboard->ownsClipboard();
#endif
    QObject::disconnect(handOver_);
    if (!served) {
        then();
        return;
    }
    handOver_ =
        QObject::connect(clipboard, &QClipboard::changed,
                         [this, clipboard, then = std::move(then)](QClipboard::Mode mode) {
                             if (mode != QClipboard::Clipboard || clipboard->ownsClipboard())
                                 return;
                             const std::function<void()> run = then;
                             QObject::disconnect(handOver_);
                             run();
                         });
}

} // namespace tavelorn
