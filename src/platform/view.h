#pragma once

#include <QString>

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

    virtual void showPage(const QString& page) = 0;
    virtual QString currentPage() const = 0;
    /// Gives the editor of `document` the keyboard focus; returns whether it holds it.
    virtual bool focus(const RichDocument& document) = 0;
    virtual bool hasFocus(const RichDocument& document) const = 0;
    virtual void repaint() = 0;
};

} // namespace tavelorn
