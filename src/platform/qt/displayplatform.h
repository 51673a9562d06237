#pragma once

#include <QByteArray>
#include <optional>

namespace tavelorn {

/// The Qt platform plugins to ask for, given the environment's `QT_QPA_PLATFORM` and `DISPLAY`:
/// nothing when the user chose a plugin or there is no X display, else X first, Wayland where X
/// cannot be reached. The records program is an X client (often a Windows program under Wine):
/// through XWayland the program shares its clipboard whatever window has the focus, and may
/// copy to it before its window is shown, which a Wayland client may not.
std::optional<QByteArray> preferredDisplayPlatform(const QByteArray& chosen,
                                                   const QByteArray& display);

} // namespace tavelorn
