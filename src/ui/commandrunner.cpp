/*
 * Runs commands so that a std::exception thrown by one ends in a warning box with its message
 * instead of leaving the event handler; onCommand ties this to an action's triggered signal.
 */
#include "commandrunner.h"

#include "actions.h"
#include "pipeline/usererror.h"
#include "platform/dialogs.h"

namespace tavelorn {

void CommandRunner::run(const std::function<void()>& command) const {
    try {
        command();
    } catch (const std::exception& error) {
        dialogs_.message(MessageKind::Warning, QString(), messageOf(error));
    }
}

void CommandRunner::onCommand(const CommandActions& actions, const char* key,
                              std::function<void()> command) const {
    onCommand(actions, QLatin1String(key), std::move(command));
}

void CommandRunner::onCommand(const CommandActions& actions, const QString& key,
                              std::function<void()> command) const {
    QAction* action = actions[key];
    // The action is the connection's context object, so the handler is disconnected when the
    // action is destroyed.
    QObject::connect(action, &QAction::triggered, action,
                     [this, command = std::move(command)] { run(command); });
}

} // namespace tavelorn
