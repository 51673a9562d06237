#pragma once

#include <QString>

namespace tavelorn {

class RichDocument;

/// What the commands ask of the window.
class View {
public:
    virtual ~View() = default;

    virtual void showPage(const QString& page) = 0;
    /// Gives the editor of `document` the keyboard focus; returns whether it holds it.
    virtual bool focus(const RichDocument& document) = 0;
    virtual bool hasFocus(const RichDocument& document) const = 0;
    virtual void repaint() = 0;
};

} // namespace tavelorn
