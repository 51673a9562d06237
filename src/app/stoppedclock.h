#pragma once

#include "platform/clock.h"

namespace tavelorn {

/// A clock standing at one moment, with another clock's formats and collation: what is composed
/// twice under it carries the same date and time both times.
class StoppedClock : public Clock {
public:
    explicit StoppedClock(const Clock& running)
        : running_(running)
        , moment_(running.now()) {}

    QDateTime now() const override { return moment_; }
    QString shortDate(const QDate& date) const override { return running_.shortDate(date); }
    QString longTime(const QTime& time) const override { return running_.longTime(time); }
    QString inWords(const QDateTime& moment) const override { return running_.inWords(moment); }
    int compare(const QString& a, const QString& b) const override {
        return running_.compare(a, b);
    }
    int compareWithCase(const QString& a, const QString& b) const override {
        return running_.compareWithCase(a, b);
    }

private:
    const Clock& running_;
    const QDateTime moment_;
};

} // namespace tavelorn
