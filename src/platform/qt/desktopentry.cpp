/*
 * Finds a program's desktop entry by id in the XDG "applications" folders, reads its "Desktop
 * Entry" group and turns its Exec line into the command that opens a given file. find turns the id
 * into a path, first as given and then with its first dash read as a folder, and hands the path to
 * read. read keeps only Exec, Name, Icon, Hidden and Terminal, unescaping each value, and refuses
 * hidden or terminal entries and entries with no Exec. commandFor splits the stored Exec with
 * words and expands its field codes from the name, icon and path that read kept.
 */
#include "desktopentry.h"

#include <QFile>
#include <QStandardPaths>
#include <QTextStream>
#include <utility>

namespace tavelorn {

namespace {

// A value's escapes: \s, \n, \t, \r and \\ (a backslash before anything else stays, for the
// Exec line's own quoting).
QString unescaped(const QString& value) {
    // The two strings run in parallel: the escape letter's place in codes picks the character at
    // the same place in meanings, so "a\sb" becomes "a b".
    static const QString codes = QStringLiteral("sntr\\");
    static const QString meanings = QStringLiteral(" \n\t\r\\");
    QString text;
    text.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        // Only a backslash followed by one of the listed letters is an escape: "\x" and a trailing
        // backslash are copied unchanged.
        const qsizetype code =
            value[i] == u'\\' && i + 1 < value.size() ? codes.indexOf(value[i + 1]) : -1;
        if (code < 0) {
            text += value[i];
        } else {
            text += meanings[code];
            // Skips the escape letter, which has already been consumed.
            ++i;
        }
    }
    return text;
}

// The Exec line's words: blanks separate them, double quotes hold one whole, a backslash in
// quotes takes the next character as it is. Nothing when a quote is left open.
std::optional<QStringList> words(const QString& exec) {
    QStringList found;
    QString word;
    // A word counts as started even when it is only a pair of quotes, so `prog "" x` gives the
    // three words "prog", "" and "x".
    bool inWord = false;
    bool quoted = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (quoted) {
            if (c == u'"')
                quoted = false;
            else if (c == u'\\' && i + 1 < exec.size())
                word += exec[++i];
            else
                word += c;
        } else if (c == u' ' || c == u'\t' || c == u'\n') {
            // A run of blanks closes one word at most and adds no empty words.
            if (inWord)
                found << std::exchange(word, QString());
            inWord = false;
        } else {
            inWord = true;
            // Quotes may sit inside a word and join onto it: `a"b c"d` is the one word "ab cd".
            if (c == u'"')
                quoted = true;
            else
                word += c;
        }
    }
    // For example `prog "x` gives nothing, and commandFor then gives an empty command.
    if (quoted)
        return std::nullopt;
    if (inWord)
        found << word;
    return found;
}

} // namespace

std::optional<DesktopEntry> DesktopEntry::find(const QString& id) {
    // The id must be a plain file name, so an empty id or one with a slash finds nothing.
    if (id.isEmpty() || id.contains(u'/'))
        return std::nullopt;
    QString path = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, id);
    // "vendor-app.desktop" also names the entry "app.desktop" of a folder "vendor".
    if (const qsizetype dash = id.indexOf(u'-'); path.isEmpty() && dash > 0)
        path = QStandardPaths::locate(QStandardPaths::ApplicationsLocation,
                                      QString(id).replace(dash, 1, u'/'));
    if (path.isEmpty())
        return std::nullopt;
    return read(path);
}

std::optional<DesktopEntry> DesktopEntry::read(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    DesktopEntry entry;
    entry.path_ = path;
    bool inEntry = false;
    bool hidden = false;
    bool inTerminal = false;
    QTextStream stream(&file);
    QString line;
    while (stream.readLineInto(&line)) {
        line = line.trimmed();
        // Every group header switches the reading on or off, so keys from any other group are
        // ignored, and a later "[Desktop Entry]" header turns reading back on.
        if (line.startsWith(u'[')) {
            inEntry = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (!inEntry || line.startsWith(u'#') || equals < 0)
            continue;
        // The key is matched whole, so localized keys such as "Name[fr]" are skipped, and a
        // repeated key keeps its last value.
        const QString key = line.left(equals).trimmed();
        const QString value = unescaped(line.mid(equals + 1).trimmed());
        if (key == QLatin1String("Exec"))
            entry.exec_ = value;
        else if (key == QLatin1String("Name"))
            entry.name_ = value;
        else if (key == QLatin1String("Icon"))
            entry.icon_ = value;
        else if (key == QLatin1String("Hidden"))
            hidden = value == QLatin1String("true");
        else if (key == QLatin1String("Terminal"))
            inTerminal = value == QLatin1String("true");
    }
    // A program made for a terminal, started from a window, would run with none to show in.
    if (hidden || inTerminal || entry.exec_.isEmpty())
        return std::nullopt;
    return entry;
}

QStringList DesktopEntry::commandFor(const QString& file) const {
    const std::optional<QStringList> exec = words(exec_);
    if (!exec || exec->isEmpty())
        return {};
    QStringList command;
    bool fileGiven = false;
    for (const QString& word : *exec) {
        // A whole-word %i becomes two arguments, or none when there is no icon. Inside a longer
        // word, %i falls to the default case and leaves nothing.
        if (word == QLatin1String("%i")) {
            if (!icon_.isEmpty())
                command << QStringLiteral("--icon") << icon_;
            continue;
        }
        QString expanded;
        for (qsizetype i = 0; i < word.size(); ++i) {
            // A lone '%' at the end of a word is kept as it is.
            if (word[i] != u'%' || i + 1 == word.size()) {
                expanded += word[i];
                continue;
            }
            // The codes of deprecated fields leave nothing.
            switch (word[++i].unicode()) {
            case u'f':
            case u'F':
            case u'u':
            case u'U':
                // The list codes %F and %U take the one file, just as %f and %u do.
                expanded += file;
                fileGiven = true;
                break;
            case u'c':
                expanded += name_;
                break;
            case u'k':
                expanded += path_;
                break;
            case u'%':
                expanded += u'%';
                break;
            default:
                break;
            }
        }
        // A word that expands to nothing, such as "%d" or "%c" with an empty name, is dropped. A
        // word that was empty from the start, such as `""`, is kept.
        if (!expanded.isEmpty() || word.isEmpty())
            command << expanded;
    }
    // For example, "gedit --new-window" gives ["gedit", "--new-window", file], while "app %U"
    // gives ["app", file].
    if (!fileGiven)
        command << file;
    return command;
}

} // namespace tavelorn
