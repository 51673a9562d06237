/*
 * Stands in for the system's printers: names lists them, current is the one selected, and print
 * records a job with the current printer, page rectangle, title and plain text. Each time a dialog
 * is shown it uses up one scripted answer.
 */
#pragma once

#include "platform/printers.h"

#include <QTextDocument>
#include <deque>
#include <optional>
#include <vector>

namespace tavelorn {

/// Printers in memory. Their dialogs answer from scripts: a printer name chooses it, nothing
/// cancels.
class FakePrinters : public Printers {
public:
    QStringList names() const override { return printers; }
    // The first listed printer is the default, and an empty list gives an empty name.
    QString defaultName() const override { return printers.value(0); }
    QString currentName() const override { return current; }
    bool select(const QString& name) override {
        // An unknown name is refused and the current printer stays.
        if (!printers.contains(name))
            return false;
        current = name;
        return true;
    }
    PrintableArea printableArea() const override { return area; }
    void print(const QTextDocument& document, const QRect& pageRect,
               const QString& jobTitle) override {
        jobs.push_back({current, pageRect, jobTitle, document.toPlainText()});
    }
    bool printDialog() override {
        printDialogsOn.push_back(current);
        return answer(printDialogAnswers);
    }
    bool setupDialog() override {
        ++setupDialogs;
        return answer(setupDialogAnswers);
    }

    struct Job {
        QString printer;
        QRect pageRect;
        QString title;
        QString text;
    };

    QStringList printers;
    QString current;
    PrintableArea area;
    std::vector<Job> jobs;
    std::deque<std::optional<QString>> printDialogAnswers;
    std::deque<std::optional<QString>> setupDialogAnswers;
    std::vector<QString> printDialogsOn;
    int setupDialogs = 0;

private:
    bool answer(std::deque<std::optional<QString>>& script) {
        if (script.empty())
            return false;
        const std::optional<QString> chosen = script.front();
        script.pop_front();
        // A chosen name becomes current without being checked against printers; a nullopt entry
        // cancels and leaves current alone.
        if (chosen)
            current = *chosen;
        return chosen.has_value();
    }
};

} // namespace tavelorn
