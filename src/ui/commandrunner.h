#pragma once

#include <QString>
#include <functional>

namespace tavelorn {

class CommandActions;
class Dialogs;

/// The window's top-level error handler: a command that fails ends there, its message is
/// shown in a warning box, and the program goes on.
class CommandRunner {
public:
    explicit CommandRunner(Dialogs& dialogs)
        : dialogs_(dialogs) {}

    void run(const std::function<void()>& command) const;
    /// Runs `command` this way each time the action of `key` is triggered.
    void onCommand(const CommandActions& actions, const char* key,
                   std::function<void()> command) const;
    void onCommand(const CommandActions& actions, const QString& key,
                   std::function<void()> command) const;

private:
    Dialogs& dialogs_;
};

} // namespace tavelorn
