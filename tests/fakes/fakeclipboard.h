#pragma once

#include "platform/clipboard.h"

#include <utility>

namespace tavelorn {

/// A clipboard in memory: tests set what it offers and read what was written.
class FakeClipboard : public Clipboard {
public:
    ClipboardContent read() const override { return content; }
    void write(const QByteArray& rtf, const QString& plainText) override {
        content = {rtf, plainText};
        ++writes;
    }
    void whenHandedOver(std::function<void()> then) override { handOver = std::move(then); }
    /// Another program takes the clipboard over.
    void takeOver() {
        if (const std::function<void()> then = std::exchange(handOver, nullptr))
            then();
    }

    ClipboardContent content;
    int writes = 0;
    std::function<void()> handOver; ///< what waits for another program to take the clipboard
};

} // namespace tavelorn
