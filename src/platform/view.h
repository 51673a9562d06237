#pragma once

#include <QString>
#include <functional>

namespace tavelorn {

class RichDocument;

/// What the commands ask of the window.
class View {
public:
    virtual ~View() = default;

    /// The pages of the main window, by the names of its tabs.
    static constexpr const char* previewPage = "tab_Apercu";
    static constexpr const char* editPage = "tab_edit";
    static constexpr const char* configurationPage = "TabSheet3";
    static constexpr const char* changesPage = "tab_Ecarts";

    virtual void showPage(const QString& page) = 0;
    virtual QString currentPage() const = 0;
    /// Gives the editor of `document` the keyboard focus; returns whether it holds it.
    virtual bool focus(const RichDocument& document) = 0;
    virtual bool hasFocus(const RichDocument& document) const = 0;
    virtual void repaint() = 0;
    /// Shows the busy mouse cursor from `true` to `false`, while the program works unasked.
    virtual void setBusy(bool busy) = 0;
    /// From `true` to `false`, the editors lay none of their documents out: a composition
    /// changes them thousands of times, and a page change in its midst would otherwise lay an
    /// editor's document out to its caret, to be laid out again when the changes end. Then the
    /// editors shown lay their documents out once; a hidden one, when it is shown.
    virtual void holdLayout(bool hold) = 0;
    /// Closes the main window as the user's close does (the configuration saved), once the
    /// event being handled is done, and hides every other window; `closed` runs then, unless
    /// the user kept the window open. The program runs on until `quit`.
    virtual void closeWindow(std::function<void()> closed) = 0;
    /// Ends the program.
    virtual void quit() = 0;
};

} // namespace tavelorn
