#pragma once

#include "platform/clock.h"

#include <QLocale>

namespace tavelorn {

/// A fixed time with French formats, and a collation that ignores case.
class FakeClock : public Clock {
public:
    QDateTime now() const override { return time; }
    QString shortDate(const QDate& date) const override {
        return date.toString(QStringLiteral("dd/MM/yyyy"));
    }
    QString longTime(const QTime& t) const override {
        return t.toString(QStringLiteral("HH:mm:ss"));
    }
    QString inWords(const QDateTime& moment) const override {
        return QLocale(QLocale::French)
            .toString(moment, QString::fromUtf16(u"dddd d MMMM yyyy 'à' HH:mm"));
    }
    int compare(const QString& a, const QString& b) const override {
        return a.compare(b, Qt::CaseInsensitive);
    }
    /// Small letters before capitals, as a French collation puts them.
    int compareWithCase(const QString& a, const QString& b) const override {
        const int folded = a.compare(b, Qt::CaseInsensitive);
        return folded != 0 ? folded : -a.compare(b);
    }

    QDateTime time{QDate(2026, 12, 12), QTime(9, 30, 0)};
};

} // namespace tavelorn
