#pragma once

#include <QRect>
#include <QString>

namespace tavelorn {

class IniValues;
class SettingsStore;

/// Sets Left:Top:Width:Height under the program's name, keyed by the window's name.
void SaveWindowGeometry(IniValues& values, const QString& programName, const QString& windowName,
                        const QRect& geometry);

/// The stored geometry brought within the work area: a window too wide or too high is cut to
/// it, one beyond its right edge moves back, one above its top comes down. A value that is
/// not four integers (a hand edit) leaves the current geometry.
QRect RestoreWindowGeometry(const SettingsStore& store, const QString& programName,
                            const QString& windowName, const QRect& current, const QSize& workArea);

} // namespace tavelorn
