#pragma once

#include "platform/printers.h"

namespace tavelorn {

/// Printers in memory.
class FakePrinters : public Printers {
public:
    QStringList names() const override { return printers; }
    QString defaultName() const override { return printers.value(0); }
    QString currentName() const override { return current; }
    bool select(const QString& name) override {
        if (!printers.contains(name))
            return false;
        current = name;
        return true;
    }
    PrintableArea printableArea() const override { return area; }
    void print(const QTextDocument&, const QRect& pageRect, const QString& jobTitle) override {
        jobs.push_back({pageRect, jobTitle});
    }

    struct Job {
        QRect pageRect;
        QString title;
    };

    QStringList printers;
    QString current;
    PrintableArea area;
    std::vector<Job> jobs;
};

} // namespace tavelorn
