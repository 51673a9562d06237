#include "clipboardreader.h"

#include "app/documentclipboard.h"
#include "pipeline/richdocument.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"

#include <QLocale>
#include <QScopedValueRollback>

namespace tavelorn {

namespace {

// A paste of 100,000 lines (5 MB) holds the window up for half a minute and takes 700 MB.
constexpr qsizetype largeResultSize = 5'000'000;

// The size of what will be read: the plain text when there is one (an RTF offered beside it
// may owe its size to pictures, which are not read), in characters, which are bytes in the
// practice's files.
qsizetype resultSize(const ClipboardContent& content) {
    return content.plainText.isEmpty() ? content.rtf.size() : content.plainText.size();
}

// Megabytes as a French reader expects them: "5,3", "12", "1 250".
QString megabytes(qsizetype bytes) {
    const double value = static_cast<double>(bytes) / 1e6;
    return QLocale(QLocale::French).toString(value, 'f', value < 10 ? 1 : 0);
}

} // namespace

ClipboardReader::ClipboardReader(const Clipboard& clipboard, Dialogs& dialogs)
    : clipboard_(clipboard)
    , dialogs_(dialogs) {}

void ClipboardReader::readInto(RichDocument& body) {
    const quint64 revision = clipboard_.revision();
    if (reading_ || setAside_ == revision)
        return;
    const QScopedValueRollback busy(reading_, true);
    const ClipboardContent content = clipboard_.read();
    if (!userAgreesToReadLarge(content)) {
        setAside_ = revision;
        return;
    }
    paste(body, content, revision);
}

bool ClipboardReader::userAgreesToReadLarge(const ClipboardContent& content) {
    const qsizetype size = resultSize(content);
    if (size <= largeResultSize)
        return true;
    const QString question =
        QStringLiteral("Le presse-papiers contient %1 Mo de texte. Le lire quand même ?")
            .arg(megabytes(size));
    return dialogs_.confirm(Question::YesNo, QString(), question) == Answer::Yes;
}

void ClipboardReader::paste(RichDocument& body, const ClipboardContent& content, quint64 revision) {
    std::optional<QString> unreadable;
    PasteContent(body, content, [&unreadable](const QString& reason) { unreadable = reason; });
    if (!unreadable)
        return;
    // With no plain text in its place the body stays empty, and the timer would read the
    // same RTF and say so again every second.
    if (content.plainText.isEmpty())
        setAside_ = revision;
    dialogs_.message(MessageKind::Warning, QString(),
                     QStringLiteral("Le presse-papiers contient un document RTF illisible : %1")
                         .arg(*unreadable));
}

} // namespace tavelorn
