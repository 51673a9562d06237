#pragma once

#include "app/catalogue.h"
#include "windowparts.h"

namespace tavelorn {

/// The "Afficher" options: which parts of the window show, at start and on each click.
class ViewOptions {
public:
    /// Connects the options' menu entries.
    explicit ViewOptions(const WindowParts& parts);

    /// All of them, in the order the start applies them; the window opens on first pages.
    void applyAll();
    void apply(ViewOption option);

private:
    /// The header panel at the height last saved, or collapsed to `collapsedHeight`.
    void showHeader(bool shown, int collapsedHeight);

    const WindowParts& parts_;
};

} // namespace tavelorn
