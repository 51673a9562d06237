#pragma once

#include "platform/view.h"

#include <QStringList>

namespace tavelorn {

/// A view that records the pages shown and can refuse the focus.
class FakeView : public View {
public:
    void showPage(const QString& page) override {
        current = page;
        pagesShown << page;
    }
    QString currentPage() const override { return current; }
    bool focus(const RichDocument&) override { return takesFocus; }
    bool hasFocus(const RichDocument&) const override { return takesFocus; }
    void repaint() override { ++repaints; }

    QString current = QString::fromLatin1(previewPage);
    QStringList pagesShown;
    bool takesFocus = true;
    int repaints = 0;
};

} // namespace tavelorn
