#pragma once

#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/view.h"

#include <QTextStream>

namespace tavelorn {

/// The desktop of a program without a window: messages go to the error stream, questions
/// are answered "Cancel", and there is no clipboard.
class ConsoleDialogs : public Dialogs {
public:
    void message(MessageKind kind, const QString& caption, const QString& text) override;
    Answer confirm(Question question, const QString& caption, const QString& text) override;
    std::optional<QString> input(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
    std::optional<CharAttributes> chooseFont(const CharAttributes&) override {
        return std::nullopt;
    }
    std::optional<QColor> chooseColor(const QColor&) override { return std::nullopt; }
    std::optional<QString> saveFileName(const QString&, const QString&, const QString&,
                                        const QString&) override {
        return std::nullopt;
    }
};

/// A view with no editors to show: every document takes the focus, pages are remembered.
class HeadlessView : public View {
public:
    void showPage(const QString& page) override { page_ = page; }
    QString currentPage() const override { return page_; }
    bool focus(const RichDocument&) override { return true; }
    bool hasFocus(const RichDocument&) const override { return true; }
    void repaint() override {}
    void setBusy(bool) override {}
    void holdLayout(bool) override {}
    void closeWindow(std::function<void()> closed) override { closed(); }
    void quit() override {}

private:
    QString page_ = QString::fromLatin1(previewPage);
};

/// No clipboard: nothing to read, and what is written is dropped.
class NoClipboard : public Clipboard {
public:
    ClipboardContent read() const override { return {}; }
    quint64 revision() const override { return 0; }
    void write(const QByteArray&, const QString&) override {}
    void whenHandedOver(std::function<void()> then) override { then(); }
    void whenAvailable(std::function<void()> then) override { then(); }
};

} // namespace tavelorn
