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

void WindowParts::sayNotYetAvailable(QString command) const {
    ports.dialogs.message(
        MessageKind::Information, QString(),
        QString::fromUtf16(u"« %1 » n'est pas encore disponible dans cette version de Tavelorn.")
            .arg(command.remove(QLatin1Char('&'))));
}

} // namespace tavelorn
