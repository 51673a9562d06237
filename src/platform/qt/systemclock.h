#pragma once

#include "platform/clock.h"

#include <QCollator>
#include <QLocale>

namespace tavelorn {

/// The computer's clock, and the user's date and time formats and collation.
class SystemClock : public Clock {
public:
    /// A system locale that names no language (C, POSIX) is taken as French.
    explicit SystemClock(const QLocale& system = QLocale::system());

    QDateTime now() const override;
    QString shortDate(const QDate& date) const override;
    /// Hours, minutes and seconds as the user writes them, without a time zone.
    QString longTime(const QTime& time) const override;
    QString inWords(const QDateTime& moment) const override;
    int compare(const QString& a, const QString& b) const override;
    int compareWithCase(const QString& a, const QString& b) const override;

private:
    QLocale locale_;
    QString longTimeFormat_;
    QCollator collator_;
    QCollator collatorWithCase_;
};

} // namespace tavelorn
