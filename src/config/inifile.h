#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace tavelorn {

/// The text of an INI file, read and changed line by line the way the Windows INI functions
/// do: names match without regard to case, only the first block of a section and the first
/// line of a key count, and a change touches one line and leaves every other as it was.
class IniFile {
public:
    explicit IniFile(const QString& text = {});

    /// The value of a key (blanks around it removed, then one pair of matching quotes), or
    /// nothing when the section or key is absent.
    std::optional<QString> value(const QString& section, const QString& key) const;
    /// Replaces the key's value in place, or adds the key at the end of its section, or the
    /// section at the end of the file.
    void setValue(const QString& section, const QString& key, const QString& value);

    /// The file's text, every line ended (CR LF for the lines this class added).
    QString text() const;

private:
    struct Line {
        QString text;
        QString end; ///< the line's own line end, kept as it was read
    };
    struct Block {
        std::size_t header; ///< index of the header line; npos for the lines before any header
        std::size_t first;  ///< first line after the header
        std::size_t end;    ///< one past the block's last line
    };

    std::optional<Block> findSection(const QString& section) const;
    std::optional<std::size_t> findKey(const Block& block, const QString& key) const;

    std::vector<Line> lines_;
};

} // namespace tavelorn
