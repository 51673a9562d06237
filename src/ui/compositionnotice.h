#pragma once

#include <QString>

class QStatusBar;

namespace tavelorn {

/// While it lives, the status bar says "Composition…" (the composition shows the busy cursor
/// itself). A long result holds the window for seconds; it is not to look frozen.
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
};

} // namespace tavelorn
