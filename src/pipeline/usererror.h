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

/// What to show the user of any error: the exact message of a UserError, else its text.
inline QString messageOf(const std::exception& error) {
    if (const auto* userError = dynamic_cast<const UserError*>(&error))
        return userError->message();
    return QString::fromStdString(error.what());
}

} // namespace tavelorn
