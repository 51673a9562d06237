#pragma once

#include "platform/clipboard.h"

#include <utility>
#include <vector>

namespace tavelorn {

/// A clipboard in memory: tests set what it offers and read what was written.
class FakeClipboard : public Clipboard {
public:
    ClipboardContent read() const override { return available ? content : ClipboardContent(); }
    quint64 revision() const override { return revisions; }
    void write(const QByteArray& rtf, const QString& plainText) override {
        content = {rtf, plainText};
        ++writes;
        ++revisions;
    }
    /// Another program puts `offered` on the clipboard.
    void offer(ClipboardContent offered) {
        content = std::move(offered);
        ++revisions;
    }
    void whenHandedOver(std::function<void()> then) override { handOver = std::move(then); }
    /// Another program takes the clipboard over.
    void takeOver() {
        if (const std::function<void()> then = std::exchange(handOver, nullptr))
            then();
    }

    void whenAvailable(std::function<void()> then) override {
        if (available)
            then();
        else
            waiting.push_back(std::move(then));
    }
    /// The window takes the keyboard focus where the clipboard waits for it, and is offered
    /// the clipboard's content.
    void becomeAvailable() {
        available = true;
        ++revisions;
        for (const std::function<void()>& then : std::exchange(waiting, {}))
            then();
    }

    ClipboardContent content;
    bool available = true;
    std::vector<std::function<void()>> waiting; ///< what waits for the clipboard
    int writes = 0;
    quint64 revisions = 0;          ///< changes of the content, written or offered
    std::function<void()> handOver; ///< what waits for another program to take the clipboard
};

} // namespace tavelorn
