#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace tavelorn {

/// A program as the desktop's entry for it describes it (a freedesktop.org ".desktop" file):
/// enough to start it with a file.
class DesktopEntry {
public:
    /// The entry of that id ("org.gnome.TextEditor.desktop", "vendor-app.desktop" for
    /// "vendor/app.desktop") in the "applications" folders of the XDG data folders, the user's
    /// first; nothing when there is none, it is hidden or its program runs in a terminal.
    static std::optional<DesktopEntry> find(const QString& id);
    /// The entry in that file; nothing when the file has no "Desktop Entry" group starting a
    /// program, or when the program runs in a terminal.
    static std::optional<DesktopEntry> read(const QString& path);

    /// The program and its arguments that open `file`, its Exec line expanded (the file in
    /// place of %f, %F, %u or %U, or after the arguments when the line names none); empty when
    /// the line is malformed.
    QStringList commandFor(const QString& file) const;

private:
    QString path_;
    QString name_;
    QString icon_;
    QString exec_;
};

} // namespace tavelorn
