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

ClipboardContent QtClipboard::read() const {
    ClipboardContent content;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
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

void QtClipboard::write(const QByteArray& rtf, const QString& plainText) {
    auto* data = new QMimeData; // the clipboard takes it over
    for (const QString& format : rtfFormats())
        data->setData(format, rtf);
    data->setText(plainText);
    QGuiApplication::clipboard()->setMimeData(data);
}

} // namespace tavelorn
