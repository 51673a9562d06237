/*
 * Stands in for the program's dialogs: each call records what was shown and takes its answer from
 * the front of a matching queue. Tests fill answers, inputs, fonts, colors and fileNames
 * beforehand and check the recorded vectors afterwards; an empty queue gives the answer of a
 * cancelled dialog.
 */
#pragma once

#include "platform/dialogs.h"

#include <QStringList>
#include <deque>
#include <functional>

namespace tavelorn {

/// Dialogs that answer from scripts and remember what they were asked.
class FakeDialogs : public Dialogs {
public:
    struct Message {
        MessageKind kind;
        QString caption;
        QString text;
    };

    /// An input box or a save-file dialog as it was shown: caption, prompt or folder, value.
    struct Box {
        QString caption;
        // Holds the prompt for an input box and the folder for a save-file dialog.
        QString label;
        QString value;
    };

    void message(MessageKind kind, const QString& caption, const QString& text) override {
        messages.push_back({kind, caption, text});
        if (onMessage)
            onMessage();
    }
    Answer confirm(Question question, const QString& caption, const QString& text) override {
        // A question is also recorded as a plain message, so messages keeps the order of
        // everything shown.
        messages.push_back({MessageKind::Plain, caption, text});
        questions.push_back(question);
        // With no scripted answer left, the question counts as cancelled.
        return next<Answer>(answers, Answer::Cancel);
    }
    std::optional<QString> input(const QString& caption, const QString& prompt,
                                 const QString& value) override {
        inputBoxes.push_back({caption, prompt, value});
        return next<std::optional<QString>>(inputs, std::nullopt);
    }
    std::optional<CharAttributes> chooseFont(const CharAttributes& current) override {
        fontsShown.push_back(current);
        return next<std::optional<CharAttributes>>(fonts, std::nullopt);
    }
    std::optional<QColor> chooseColor(const QColor& current) override {
        colorsShown.push_back(current);
        return next<std::optional<QColor>>(colors, std::nullopt);
    }
    // The last argument is ignored and not recorded.
    std::optional<QString> saveFileName(const QString& caption, const QString& folder,
                                        const QString& proposedName, const QString&) override {
        saveBoxes.push_back({caption, folder, proposedName});
        return next<std::optional<QString>>(fileNames, std::nullopt);
    }

    /// Runs as a message shows, to see what the program shows meanwhile.
    std::function<void()> onMessage;

    std::deque<Answer> answers;
    std::deque<std::optional<QString>> inputs;
    std::deque<std::optional<CharAttributes>> fonts;
    std::deque<std::optional<QColor>> colors;
    std::deque<std::optional<QString>> fileNames;

    std::vector<Message> messages;
    std::vector<Question> questions;
    std::vector<Box> inputBoxes;
    std::vector<Box> saveBoxes;
    std::vector<CharAttributes> fontsShown;
    std::vector<QColor> colorsShown;

private:
    // Swaps the front entry into fallback before popping it, so an entry holding a value is moved
    // out rather than copied; an empty script leaves fallback as the result.
    template <typename T> static T next(std::deque<T>& script, T fallback) {
        if (!script.empty()) {
            std::swap(fallback, script.front());
            script.pop_front();
        }
        return fallback;
    }
};

} // namespace tavelorn
