/*
 * Stores a window's rectangle as one "left:top:width:height" string and reads it back, bringing it
 * within the work area.
 */
#include "windowgeometry.h"

#include "inivalues.h"
#include "pipeline/textutils.h"
#include "settingsstore.h"

namespace tavelorn {

namespace {

QString geometryText(const QRect& geometry) {
    return QStringLiteral("%1:%2:%3:%4")
        .arg(geometry.left())
        .arg(geometry.top())
        .arg(geometry.width())
        .arg(geometry.height());
}

} // namespace

void SaveWindowGeometry(IniValues& values, const QString& programName, const QString& windowName,
                        const QRect& geometry) {
    values.setString(programName, windowName, geometryText(geometry));
}

QRect RestoreWindowGeometry(const SettingsStore& store, const QString& programName,
                            const QString& windowName, const QRect& current,
                            const QSize& workArea) {
    // The current geometry, as text, is the default, so a missing key yields the current
    // rectangle, which still passes through the limits below.
    const QStringList pieces = SplitString(
        store.ReadString(programName, windowName, geometryText(current)), QStringLiteral(":"));
    if (pieces.size() != 4)
        return current;
    int values[4];
    for (int i = 0; i < 4; ++i) {
        const std::optional<int> value = SettingsStore::parseInteger(pieces[i]);
        if (!value)
            return current;
        values[i] = *value;
    }
    auto [left, top, width, height] = values;
    // For example, "2000:-5:3000:700" in a 1920×1080 work area with an 800-wide current window
    // gives left 1120, top 0, width 1920 and height 700.
    if (left > workArea.width())
        left = workArea.width() - current.width();
    top = std::max(top, 0);
    width = std::min(width, workArea.width());
    height = std::min(height, workArea.height());
    return QRect(left, top, width, height);
}

} // namespace tavelorn
