#include "clipboardaccess.h"

#include <utility>

namespace tavelorn {

ClipboardAccess::ClipboardAccess(bool focusBound)
    : focusBound_(focusBound)
    , available_(!focusBound) {}

void ClipboardAccess::whenAvailable(std::function<void()> then) {
    if (available_)
        then();
    else
        waiting_.push_back(std::move(then));
}

void ClipboardAccess::offered() {
    offered_ = true;
    releaseWaiting();
}

void ClipboardAccess::focusChanged(bool focused) {
    focused_ = focused;
    releaseWaiting();
}

void ClipboardAccess::copied() {
    taken_ = !focusBound_ || (focused_ && acted_);
    madeAgain_ = false;
}

bool ClipboardAccess::userActed() {
    acted_ = true;
    if (taken_ || madeAgain_ || !focused_)
        return false;
    madeAgain_ = true;
    taken_ = true;
    return true;
}

void ClipboardAccess::releaseWaiting() {
    // The compositor may offer the content just before the focus comes, or just after.
    if (available_ || !offered_ || !focused_)
        return;
    available_ = true;
    // What runs may ask to wait again: it finds the clipboard available and runs at once.
    for (const std::function<void()>& then : std::exchange(waiting_, {}))
        then();
}

} // namespace tavelorn
