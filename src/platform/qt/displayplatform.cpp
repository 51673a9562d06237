#include "displayplatform.h"

namespace tavelorn {

std::optional<QByteArray> preferredDisplayPlatform(const QByteArray& chosen,
                                                   const QByteArray& display) {
    // Qt takes an empty choice for none. Without an X display Qt's own choice stands, rather
    // than a failed X connection being logged on every start.
    if (!chosen.isEmpty() || display.isEmpty())
        return std::nullopt;
    return QByteArrayLiteral("xcb;wayland");
}

} // namespace tavelorn
