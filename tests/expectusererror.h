#pragma once

#include "pipeline/usererror.h"

#include <gtest/gtest.h>

namespace tavelorn {

/// Runs `action` and checks that it fails with exactly `message` for the user.
template <typename Action> void expectUserError(Action&& action, const QString& message) {
    try {
        action();
        ADD_FAILURE() << "no error, expected: " << message.toStdString();
    } catch (const UserError& error) {
        EXPECT_EQ(error.message().toStdString(), message.toStdString());
    }
}

} // namespace tavelorn
