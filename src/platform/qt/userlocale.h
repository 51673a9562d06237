#pragma once

#include <QLocale>

namespace tavelorn {

/// The locale the program speaks to the user in: the system's, or French where the system names
/// none (C, POSIX).
QLocale userLocale(const QLocale& system = QLocale::system());

} // namespace tavelorn
