/*
 * Gives the current time, formats dates and times in the user's locale, and compares texts with
 * two collators built once for that locale: one ignores case, the other does not.
 */
#include "systemclock.h"

#include "userlocale.h"

namespace tavelorn {

SystemClock::SystemClock(const QLocale& system)
    : locale_(userLocale(system))
    , longTimeFormat_(locale_.timeFormat(QLocale::LongFormat).remove(u't').trimmed())
    , collator_(locale_)
    , collatorWithCase_(locale_) {
    collator_.setCaseSensitivity(Qt::CaseInsensitive);
    collatorWithCase_.setCaseSensitivity(Qt::CaseSensitive);
}

QDateTime SystemClock::now() const {
    return QDateTime::currentDateTime();
}

QString SystemClock::shortDate(const QDate& date) const {
    return locale_.toString(date, QLocale::ShortFormat);
}

QString SystemClock::longTime(const QTime& time) const {
    return locale_.toString(time, longTimeFormat_);
}

QString SystemClock::inWords(const QDateTime& moment) const {
    return locale_.toString(moment, QString::fromUtf16(u"dddd d MMMM yyyy 'à' HH:mm"));
}

int SystemClock::compare(const QString& a, const QString& b) const {
    return collator_.compare(a, b);
}

int SystemClock::compareWithCase(const QString& a, const QString& b) const {
    return collatorWithCase_.compare(a, b);
}

} // namespace tavelorn
