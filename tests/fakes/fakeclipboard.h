#pragma once

#include "platform/clipboard.h"

namespace tavelorn {

/// A clipboard in memory: tests set what it offers and read what was written.
class FakeClipboard : public Clipboard {
public:
    ClipboardContent read() const override { return content; }
    void write(const QByteArray& rtf, const QString& plainText) override {
        content = {rtf, plainText};
        ++writes;
    }

    ClipboardContent content;
    int writes = 0;
};

} // namespace tavelorn
