/*
 * Runs a window command so that any std::exception it throws becomes a warning dialog instead of
 * ending the program.
 */
#include "windowparts.h"

#include "pipeline/usererror.h"
#include "platform/dialogs.h"

namespace tavelorn {

void WindowParts::run(const std::function<void()>& command) const {
    try {
        command();
    } catch (const std::exception& error) {
        ports.dialogs.message(MessageKind::Warning, QString(), messageOf(error));
    }
}

} // namespace tavelorn
