#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace tavelorn {

class Clock;
class Workspace;

/// The result in the file `path`, or on standard input when `path` is empty or "-". Throws
/// UserError naming it when it cannot be read.
QByteArray readResult(const QString& path);

/// How a result is composed without a window.
struct HeadlessComposition {
    std::optional<QString> configurationFolder; ///< none: the program's own data folder
    QString fields;                             ///< the records program's one argument
    bool bodyOnly = false;  ///< without the header, as the copy command composes
    bool recording = false; ///< whether the changes the rules make are noted in the workspace

    /// Loads the configuration into `workspace` (it is never written) and composes `result`
    /// there as the window composes what the records program hands it. Throws UserError.
    void compose(Workspace& workspace, const QByteArray& result, const Clock& clock) const;
};

} // namespace tavelorn
