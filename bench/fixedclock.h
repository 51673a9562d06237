/*
 * Gives the benchmarks a Clock whose answers never change: now() is always the same moment, and
 * dates and times use fixed day-first numeric patterns.
 */
#pragma once

#include "platform/clock.h"

namespace tavelorn::bench {

/// The same time and French formats on every run.
class FixedClock : public Clock {
public:
    QDateTime now() const override { return QDateTime(QDate(2026, 12, 12), QTime(9, 30)); }
    QString shortDate(const QDate& date) const override {
        return date.toString(QStringLiteral("dd/MM/yyyy"));
    }
    QString longTime(const QTime& time) const override {
        return time.toString(QStringLiteral("HH:mm:ss"));
    }
    QString inWords(const QDateTime& moment) const override {
        return moment.toString(QStringLiteral("dd/MM/yyyy HH:mm"));
    }
    // compare ignores letter case while compareWithCase does not; both order by UTF-16 code units.
    int compare(const QString& a, const QString& b) const override {
        return a.compare(b, Qt::CaseInsensitive);
    }
    int compareWithCase(const QString& a, const QString& b) const override { return a.compare(b); }
};

} // namespace tavelorn::bench
