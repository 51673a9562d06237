#pragma once

#include <QStringList>

namespace tavelorn {

/// The patient's and the physician's particulars that the records program passes on the
/// command line: NAME=VALUE entries in their order; names may repeat.
class FieldList {
public:
    /// Cuts the command line's argument at every ";" (a final ";" gives a final empty
    /// entry). An entry that begins with a double quote runs to its closing quote, which
    /// protects any ";" inside; a doubled quote inside stands for one.
    static QStringList splitArgument(const QString& argument);

    void assign(const QStringList& entries) { entries_ = entries; }
    const QStringList& entries() const { return entries_; }
    int count() const { return static_cast<int>(entries_.size()); }
    /// The name of entry `index`: the text before its first "=", or empty.
    QString name(int index) const;
    QString value(int index) const;
    void setValue(int index, const QString& value);
    /// The value of the first entry with this name, ignoring case, or empty.
    QString value(const QString& name) const;

private:
    QStringList entries_;
};

} // namespace tavelorn
