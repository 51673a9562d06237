#pragma once

#include "platform/view.h"

#include <QStringList>

namespace tavelorn {

/// A view that records the pages shown and the busy cursor, and can refuse the focus.
class FakeView : public View {
public:
    void showPage(const QString& page) override {
        current = page;
        pagesShown << page;
        if (busy)
            ++pagesShownBusy;
        if (layoutHeld)
            ++pagesShownHeld;
    }
    QString currentPage() const override { return current; }
    bool focus(const RichDocument&) override { return takesFocus; }
    bool hasFocus(const RichDocument&) const override { return takesFocus; }
    void repaint() override { ++repaints; }
    void setBusy(bool on) override { busy = on; }
    void holdLayout(bool hold) override { layoutHeld = hold; }
    void closeWindow(std::function<void()> closed) override {
        ++closes;
        if (!keptOpen)
            closed();
    }
    void quit() override { ++quits; }

    QString current = QString::fromLatin1(previewPage);
    QStringList pagesShown;
    bool takesFocus = true;
    int repaints = 0;
    bool busy = false;       ///< the busy cursor is shown
    int pagesShownBusy = 0;  ///< pages shown while the busy cursor was
    bool layoutHeld = false; ///< the editors lay nothing out
    int pagesShownHeld = 0;  ///< pages shown while the layout was held
    bool keptOpen = false;   ///< the user stays when asked on closing
    int closes = 0;
    int quits = 0;
};

} // namespace tavelorn
