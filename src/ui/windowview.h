/*
 * Declares the window's View, which maps each RichDocument to the DocumentEditor showing it, so
 * that commands can focus, repaint or hold the layout by document alone.
 */
#pragma once

#include "platform/view.h"

#include <map>

namespace tavelorn {

class DocumentEditor;
class PageControl;

/// The window as the commands see it: its pages and its editors.
class WindowView : public View {
public:
    WindowView(PageControl& pages, std::initializer_list<DocumentEditor*> editors);

    void showPage(const QString& page) override;
    QString currentPage() const override;
    bool focus(const RichDocument& document) override;
    bool hasFocus(const RichDocument& document) const override;
    void repaint() override;
    void setBusy(bool busy) override;
    void holdLayout(bool hold) override;
    void closeWindow(std::function<void()> closed) override;
    void quit() override;

private:
    DocumentEditor* editorOf(const RichDocument& document) const;

    PageControl& pages_;
    // Keyed by document address; if two editors share a document, the one listed later replaces
    // the earlier.
    std::map<const RichDocument*, DocumentEditor*> editors_;
};

} // namespace tavelorn
