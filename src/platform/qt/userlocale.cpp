#include "userlocale.h"

namespace tavelorn {

// A system that names no locale (a container, a service account, a fresh install) would give
// English; the program speaks French, so its formats and Qt's dialogs do too.
QLocale userLocale(const QLocale& system) {
    return system.language() == QLocale::C ? QLocale(QLocale::French, QLocale::France) : system;
}

} // namespace tavelorn
