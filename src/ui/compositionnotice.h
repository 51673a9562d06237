#pragma once

#include "pipeline/busycursor.h"

#include <QString>

class QStatusBar;

namespace tavelorn {

/// While it lives, the window says that it is composing: the busy cursor, and "Composition…"
/// in the status bar. A long result holds the window for seconds; it is not to look frozen.
class CompositionNotice {
public:
    explicit CompositionNotice(QStatusBar& statusBar);
    ~CompositionNotice();
    CompositionNotice(const CompositionNotice&) = delete;
    CompositionNotice& operator=(const CompositionNotice&) = delete;

    /// What the status bar says meanwhile.
    static const QString message;

private:
    QStatusBar& statusBar_;
    const BusyCursor busy_;
};

} // namespace tavelorn
