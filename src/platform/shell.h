#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

namespace tavelorn {

/// The desktop shell.
class Shell {
public:
    virtual ~Shell() = default;

    /// Opens a link (mailto:, https:, file: for a document) with the program the desktop
    /// associates with it; false on failure.
    virtual bool open(const QUrl& link) = 0;
    /// The longest link, in bytes once percent-encoded, that `open` can hand to another program.
    virtual qsizetype longestLink() const = 0;
    /// Opens a text file in the desktop's text editor, also when the file is empty; false when
    /// no editor could be started.
    virtual bool openText(const QString& path) = 0;
    /// Starts a program with arguments, unwatched; false when it cannot start.
    virtual bool start(const QString& program, const QStringList& arguments) = 0;
    /// Moves a file to the trash; false on failure.
    virtual bool moveToTrash(const QString& path) = 0;
    /// Whether a program of that name is found on the search path.
    virtual bool isInstalled(const QString& program) const = 0;
    /// The desktops of the session as XDG_CURRENT_DESKTOP names them ("GNOME", "KDE", "XFCE").
    virtual QStringList currentDesktops() const = 0;
};

} // namespace tavelorn
