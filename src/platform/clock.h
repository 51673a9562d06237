#pragma once

#include <QDateTime>
#include <QString>

namespace tavelorn {

/// The time and the user's formats for it, so that tests can fix both.
class Clock {
public:
    virtual ~Clock() = default;

    virtual QDateTime now() const = 0;
    virtual QString shortDate(const QDate& date) const = 0;
    virtual QString longTime(const QTime& time) const = 0;
    /// A moment in words, with the user's day and month names: "mardi 3 décembre 2019 à 14:05".
    virtual QString inWords(const QDateTime& moment) const = 0;
    /// Compares two texts in the user's collation, ignoring case: negative, zero or positive.
    virtual int compare(const QString& a, const QString& b) const = 0;
    /// The same, where letters that differ only in case are different.
    virtual int compareWithCase(const QString& a, const QString& b) const = 0;
};

} // namespace tavelorn
