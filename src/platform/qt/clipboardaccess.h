#pragma once

#include <functional>
#include <vector>

namespace tavelorn {

/// When the desktop lets this program use the clipboard. Most let it read and copy at any time.
/// A Wayland compositor shows a client the clipboard only once one of its windows has the
/// keyboard focus, offering the content then; and it takes a copy only from the focused client
/// and after an input of the user there (a key or a button pressed, the pointer come in), whose
/// serial number the copy carries. Any other copy it cancels or ignores: the copy never reaches
/// the clipboard, and nobody will ever ask the program for it.
class ClipboardAccess {
public:
    /// `focusBound`: the program is such a Wayland client.
    explicit ClipboardAccess(bool focusBound);

    /// Runs `then` once the clipboard is available: at once when it is, else, in the order
    /// asked, once the first content has been offered and a window of the program has the focus.
    void whenAvailable(std::function<void()> then);
    /// Once available, the clipboard stays so: the compositor offers it again at every focus.
    bool isAvailable() const { return available_; }

    /// The compositor offered the clipboard's content.
    void offered();
    void focusChanged(bool focused);
    /// The program put something on the clipboard.
    void copied();
    /// Whether the system took the last copy.
    bool copyTaken() const { return taken_; }
    /// The user acted in a window of the program: true when the copy the compositor did not
    /// take is to be made again now, which it takes. Only once: made again with the same
    /// input, it would be ignored, and drop the copy taken.
    bool userActed();

private:
    void releaseWaiting();

    const bool focusBound_;
    bool offered_ = false;
    bool focused_ = false;
    bool available_;
    bool acted_ = false;    ///< the user has acted in the program since it started
    bool taken_ = true;     ///< nothing copied counts as taken: nothing is served
    bool madeAgain_ = true; ///< the copy not taken was made again
    std::vector<std::function<void()>> waiting_;
};

} // namespace tavelorn
