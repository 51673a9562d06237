#pragma once

#include <QString>
#include <stdexcept>

namespace tavelorn {

/// A failure that ends the current command and is shown to the user with this exact message.
class UserError : public std::runtime_error {
public:
    explicit UserError(const QString& message)
        : std::runtime_error(message.toStdString())
        , message_(message) {}

    const QString& message() const { return message_; }

private:
    QString message_;
};

/// What to show the user of any error: the exact message of a UserError. Any other error is
/// the program's own fault, told in French; its text, in English, goes to the developers' log.
QString messageOf(const std::exception& error);

} // namespace tavelorn
