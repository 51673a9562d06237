#include "windowview.h"

#include "documenteditor.h"
#include "pagecontrol.h"
#include "pipeline/richdocument.h"

#include <QApplication>
#include <QCursor>
#include <QTimer>

namespace tavelorn {

WindowView::WindowView(PageControl& pages, std::initializer_list<DocumentEditor*> editors)
    : pages_(pages) {
    for (DocumentEditor* editor : editors)
        editors_[&editor->richDocument()] = editor;
}

void WindowView::showPage(const QString& page) {
    if (auto* widget = pages_.findChild<QWidget*>(page))
        pages_.showByCommand(pages_.indexOf(widget));
}

QString WindowView::currentPage() const {
    const QWidget* page = pages_.currentWidget();
    return page ? page->objectName() : QString();
}

bool WindowView::focus(const RichDocument& document) {
    DocumentEditor* editor = editorOf(document);
    if (!editor || !editor->isVisible() || !editor->isEnabled())
        return false;
    editor->setFocus(Qt::OtherFocusReason);
    return hasFocus(document);
}

bool WindowView::hasFocus(const RichDocument& document) const {
    // The window's focused control, also while another window is active: it gets the keys
    // as soon as the window is active again.
    const DocumentEditor* editor = editorOf(document);
    return editor && editor->window()->focusWidget() == editor;
}

void WindowView::repaint() {
    for (const auto& [document, editor] : editors_)
        editor->viewport()->repaint();
}

void WindowView::setBusy(bool busy) {
    if (busy)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    else
        QGuiApplication::restoreOverrideCursor();
}

void WindowView::holdLayout(bool hold) {
    for (const auto& [document, editor] : editors_)
        editor->holdLayout(hold);
}

void WindowView::closeWindow(std::function<void()> closed) {
    QWidget* window = pages_.window();
    // Not inside the command that asked: it may run while the window is being shown.
    QTimer::singleShot(0, window, [window, closed = std::move(closed)] {
        // The program may have to outlive its window, serving what it put on the clipboard.
        QApplication::setQuitOnLastWindowClosed(false);
        // The user sees the program go at once; the configuration is saved after.
        for (QWidget* shown : QApplication::topLevelWidgets())
            shown->hide();
        if (!window->close()) {
            window->show();
            QApplication::setQuitOnLastWindowClosed(true);
            return;
        }
        closed();
    });
}

void WindowView::quit() {
    QCoreApplication::quit();
}

DocumentEditor* WindowView::editorOf(const RichDocument& document) const {
    const auto found = editors_.find(&document);
    return found == editors_.end() ? nullptr : found->second;
}

} // namespace tavelorn
