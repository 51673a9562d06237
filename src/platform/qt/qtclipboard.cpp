#include "qtclipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTimer>
#include <QWindow>

namespace tavelorn {

namespace {

// A Wayland client sees the clipboard through its focused window only.
bool focusBound() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// Calls back at every input that gives a Wayland client the serial number a copy needs: a key
// or a mouse button pressed, the pointer come into a window.
class UserInput : public QObject {
public:
    explicit UserInput(std::function<void()> acted)
        : acted_(std::move(acted)) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::Enter:
            acted_();
            break;
        default:
            break;
        }
        return false;
    }

private:
    std::function<void()> acted_;
};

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

QtClipboard::QtClipboard()
    : access_(focusBound())
    , released_(access_.isAvailable()) {
    QObject::connect(QGuiApplication::clipboard(), &QClipboard::changed, &changes_,
                     [this](QClipboard::Mode mode) {
                         if (mode != QClipboard::Clipboard)
                             return;
                         ++revision_;
                         access_.offered();
                     });
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, &changes_,
                     [this](const QWindow* window) { access_.focusChanged(window != nullptr); });
    access_.focusChanged(QGuiApplication::focusWindow() != nullptr);
    // Reads wait for the clipboard too, released just before what waited for it: the start,
    // which composes the result it reads, reads it before the timer can.
    whenAvailable([this] { released_ = true; });
    if (focusBound())
        userInput_ = std::make_unique<UserInput>([this] {
            if (access_.userActed())
                offer();
        });
}

QtClipboard::~QtClipboard() = default;

ClipboardContent QtClipboard::read() const {
    if (!released_)
        return {};
    return fromMimeData(QGuiApplication::clipboard()->mimeData());
}

void QtClipboard::write(const QByteArray& rtf, const QString& plainText) {
    written_ = {rtf, plainText};
    offer();
    access_.copied();
}

void QtClipboard::offer() {
    // The clipboard takes the data over.
    QGuiApplication::clipboard()->setMimeData(toMimeData(written_.rtf, written_.plainText));
}

void QtClipboard::whenHandedOver(std::function<void()> then) {
    QClipboard* clipboard = QGuiApplication::clipboard();
#ifdef Q_OS_WIN
    // Windows keeps the content when the program that put it there ends.
    const bool served = false;
#else
    // A copy the compositor did not take is served to nobody, whatever Qt believes.
    const bool served = access_.copyTaken() && clipboard->ownsClipboard();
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

void QtClipboard::whenAvailable(std::function<void()> then) {
    if (released_) {
        then();
        return;
    }
    // Released while the compositor's events are being handled: what waited (a box, a copy)
    // runs after them, in order.
    access_.whenAvailable(
        [this, then = std::move(then)] { QTimer::singleShot(0, &changes_, then); });
}

} // namespace tavelorn
