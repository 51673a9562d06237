#pragma once

#include <QHash>
#include <QString>
#include <vector>

namespace tavelorn {

/// Values bound for INI files, in the order they were set: what a save would write. Names
/// match without regard to case, as in the files; an empty file name means the main INI file.
class IniValues {
public:
    struct Value {
        QString file;
        QString section;
        QString key;
        QString value;
    };

    void setString(const QString& section, const QString& key, const QString& value,
                   const QString& file = {});
    void setInteger(const QString& section, const QString& key, int value,
                    const QString& file = {});
    void setBool(const QString& section, const QString& key, bool value, const QString& file = {});
    /// In the user's regional format (the default locale), as it is read back.
    void setFloat(const QString& section, const QString& key, double value,
                  const QString& file = {});

    /// The values that `earlier` lacks or holds with another text, in this one's order.
    IniValues changedSince(const IniValues& earlier) const;
    /// Sets every value of `other`.
    void setAll(const IniValues& other);

    bool isEmpty() const { return values_.empty(); }
    const std::vector<Value>& values() const { return values_; }

private:
    void set(const Value& value);

    std::vector<Value> values_;
    QHash<QString, std::size_t> index_; ///< position in values_ by file, section and key
};

} // namespace tavelorn
