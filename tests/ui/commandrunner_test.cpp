/*
 * Checks that CommandRunner catches a UserError thrown by a command and shows its text as a single
 * warning through the dialogs. It also checks that a command bound to an action with onCommand
 * still runs on each later trigger after one run has failed.
 */
#include "fakes/fakedialogs.h"
#include "pipeline/usererror.h"
#include "ui/actions.h"
#include "ui/commandrunner.h"

#include <gtest/gtest.h>

namespace tavelorn {
namespace {

const QString failure = QString::fromUtf16(u"Impossible d'écrire dans @CONTENU.RTF");

TEST(CommandRunnerTest, AFailureEndsTheCommandAndItsMessageIsShownAsAWarning) {
    FakeDialogs dialogs;
    const CommandRunner runner(dialogs);
    // The exception does not escape run.
    EXPECT_NO_THROW(runner.run([] { throw UserError(failure); }));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].kind, MessageKind::Warning);
    EXPECT_EQ(dialogs.messages[0].text, failure);
}

TEST(CommandRunnerTest, ACommandRunsAtEachTriggerOfItsActionAfterAFailureToo) {
    FakeDialogs dialogs;
    const CommandRunner runner(dialogs);
    CommandActions actions;
    actions.add(QStringLiteral("saveDocument"), QStringLiteral("Enregistrer"));
    int runs = 0;
    runner.onCommand(actions, "saveDocument", [&runs] {
        if (++runs == 1)
            throw UserError(failure);
    });
    actions[QStringLiteral("saveDocument")]->trigger();
    actions[QStringLiteral("saveDocument")]->trigger();
    EXPECT_EQ(runs, 2);
    // Only the failed first run produced a message.
    EXPECT_EQ(dialogs.messages.size(), 1u);
}

} // namespace
} // namespace tavelorn
