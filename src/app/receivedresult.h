#pragma once

#include "pipeline/richdocument.h"

#include <QStringList>
#include <QTextFormat>
#include <memory>
#include <optional>

namespace tavelorn {

/// The result as it arrived (clipboard read, reload, the composer's input), kept apart from
/// the body that the rules change in place, so that what they did can be shown against it.
/// It lives in memory only and is replaced, whole, by the next result.
class ReceivedResult {
public:
    /// Keeps a copy of `body`, with its attributes, in place of the result before.
    void receive(const RichDocument& body);
    /// Forgets the result: no result has arrived since.
    void clear();
    /// Puts the result, with its attributes, in place of what `body` holds.
    void restoreInto(RichDocument& body) const;

    bool isEmpty() const;
    /// The result, read only; an empty document when none arrived.
    const QTextDocument& document() const;
    /// Its lines, in order: line n of the record is `lines()[n - 1]`.
    QStringList lines() const;
    /// Whether `body` holds the result's text as it arrived, line for line.
    bool textIn(const RichDocument& body) const;

private:
    /// A result in one look throughout, as a plain text arrives: its text and that look.
    struct Uniform {
        QString rawText; ///< one paragraph separator a break
        QTextBlockFormat blockFormat;
        QTextCharFormat blockCharFormat;
        QTextCharFormat charFormat;
    };
    static std::optional<Uniform> uniformOf(const RichDocument& body);
    const RichDocument& copy() const;

    // Most results come as plain text: they are kept as their text, and made a document only
    // when one is asked for, rather than copied whole as every result arrives.
    std::optional<Uniform> uniform_;
    mutable std::unique_ptr<RichDocument> document_ = std::make_unique<RichDocument>();
};

} // namespace tavelorn
