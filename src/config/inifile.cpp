#include "inifile.h"

#include "pipeline/textutils.h"

namespace tavelorn {

namespace {

constexpr std::size_t noHeader = std::size_t(-1);

// Windows trims spaces and tabs only: a non-breaking space belongs to the text.
QStringView trimmedBlanks(QStringView text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (start < end && blank(text[start]))
        ++start;
    while (end > start && blank(text[end - 1]))
        --end;
    return text.sliced(start, end - start);
}

// The section a line opens: the text between "[" and the last "]", or nothing.
std::optional<QStringView> headerName(QStringView line) {
    const QStringView trimmed = trimmedBlanks(line);
    if (!trimmed.startsWith(u'['))
        return std::nullopt;
    const qsizetype close = trimmed.lastIndexOf(u']');
    if (close < 0)
        return std::nullopt;
    return trimmedBlanks(trimmed.sliced(1, close - 1));
}

struct KeyLine {
    QStringView key;
    QStringView value;
};

std::optional<KeyLine> keyLine(QStringView line) {
    const QStringView trimmed = trimmedBlanks(line);
    if (trimmed.startsWith(u';'))
        return std::nullopt; // a comment
    const qsizetype equals = trimmed.indexOf(u'=');
    if (equals < 0)
        return std::nullopt;
    return KeyLine{trimmedBlanks(trimmed.first(equals)), trimmed.sliced(equals + 1)};
}

bool sameName(QStringView a, QStringView b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString readValue(QStringView raw) {
    const qsizetype nul = raw.indexOf(QChar(u'\0'));
    QStringView value = trimmedBlanks(nul < 0 ? raw : raw.first(nul));
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
        value.back() == value.front())
        value = value.sliced(1, value.size() - 2);
    return value.toString();
}

// Leading blanks are dropped as Windows does. A line break would end the line and let the
// rest of the value pass for further keys or sections, so it is written as a space.
QString writtenValue(const QString& value) {
    qsizetype start = 0;
    while (start < value.size() && (value[start] == u' ' || value[start] == u'\t'))
        ++start;
    QString written = value.sliced(start);
    written.replace(u'\r', u' ');
    written.replace(u'\n', u' ');
    return written;
}

} // namespace

IniFile::IniFile(const QString& text) {
    for (const TextLine& line : SplitLines(text))
        lines_.push_back({line.text.toString(), line.end.toString()});
}

std::optional<IniFile::Block> IniFile::findSection(const QString& section) const {
    std::optional<Block> found;
    if (section.isEmpty())
        found = Block{noHeader, 0, 0}; // the lines before the first header
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const std::optional<QStringView> name = headerName(lines_[i].text);
        if (!name)
            continue;
        if (found) {
            found->end = i;
            return found;
        }
        if (sameName(*name, section))
            found = Block{i, i + 1, i + 1};
    }
    if (found)
        found->end = lines_.size();
    return found;
}

std::optional<std::size_t> IniFile::findKey(const Block& block, const QString& key) const {
    for (std::size_t i = block.first; i < block.end; ++i) {
        const std::optional<KeyLine> line = keyLine(lines_[i].text);
        if (line && sameName(line->key, key))
            return i;
    }
    return std::nullopt;
}

std::optional<QString> IniFile::value(const QString& section, const QString& key) const {
    const std::optional<Block> block = findSection(section);
    if (!block)
        return std::nullopt;
    const std::optional<std::size_t> line = findKey(*block, key);
    if (!line)
        return std::nullopt;
    return readValue(keyLine(lines_[*line].text)->value);
}

void IniFile::setValue(const QString& section, const QString& key, const QString& value) {
    const QString written = writtenValue(value);
    const QString crlf = QStringLiteral("\r\n");
    const std::optional<Block> block = findSection(section);
    if (block) {
        if (const std::optional<std::size_t> line = findKey(*block, key)) {
            // The key keeps the spelling it has in the file.
            const QString spelling = keyLine(lines_[*line].text)->key.toString();
            lines_[*line].text = spelling + u'=' + written;
            return;
        }
        // After the section's last line that is not blank, so blank separators stay last.
        std::size_t at = block->end;
        while (at > block->first && trimmedBlanks(lines_[at - 1].text).isEmpty())
            --at;
        if (at > 0 && lines_[at - 1].end.isEmpty())
            lines_[at - 1].end = crlf;
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at),
                      {key + u'=' + written, crlf});
        return;
    }
    if (!lines_.empty() && lines_.back().end.isEmpty())
        lines_.back().end = crlf;
    lines_.push_back({u'[' + section + u']', crlf});
    lines_.push_back({key + u'=' + written, crlf});
}

QString IniFile::text() const {
    QString text;
    for (const Line& line : lines_)
        text += line.text + (line.end.isEmpty() ? QStringLiteral("\r\n") : line.end);
    return text;
}

} // namespace tavelorn
