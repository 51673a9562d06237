/*
 * Connects each capture command's action, through the command runner, to a call on RuleCapture.
 * After any of these commands the display shows the title and the configuration pages again, and
 * the take-back action is refreshed. The take-back action's enabling and tooltip follow
 * capture.lastCapture(): they are set once at wiring and again after every command wired here.
 */
#include "capturewiring.h"

#include "actions.h"
#include "commandrunner.h"
#include "rulecapture.h"
#include "workspacedisplay.h"

namespace tavelorn {

void wireCapture(const CommandActions& actions, RuleCapture& capture, WorkspaceDisplay& display,
                 const CommandRunner& runner) {
    // "Annuler la dernière règle" works when a capture can be taken back, and says which.
    QAction* takeBack = actions[QStringLiteral("takeBackCapture")];
    // The handlers hold capture and display by reference, so both must outlive the commands wired
    // here.
    const auto showTakeBack = [takeBack, &capture] {
        const std::optional<QString> rule = capture.lastCapture();
        takeBack->setEnabled(rule.has_value());
        takeBack->setToolTip(rule ? QString::fromUtf16(u"Retirer %1").arg(*rule)
                                  : QString::fromUtf16(u"Aucune règle ajoutée depuis l'aperçu"));
    };
    showTakeBack();
    // The new rule shows on the configuration pages, and the title it gave in its box.
    const auto onCaptured = [&actions, &display, &runner,
                             showTakeBack](const char* key, std::function<void()> command) {
        // The command runs before the refresh, so showTakeBack reads lastCapture() as it stands
        // after the rule was added or taken back.
        runner.onCommand(actions, key, [&display, showTakeBack, command = std::move(command)] {
            command();
            display.showTitle();
            display.showConfigurationPages();
            showTakeBack();
        });
    };
    const std::pair<const char*, LineCapture> lineCaptures[] = {
        {"titleFromLine", LineCapture::TitleLine},
        {"FMT_InserePARA", LineCapture::Paragraph},
        {"styleTitle", LineCapture::TitleStyle},
        {"styleSubtitle", LineCapture::SubtitleStyle},
        {"styleHighlight", LineCapture::Highlight},
        {"deleteWholeLine", LineCapture::DeleteLine},
        {"deleteLineStarting", LineCapture::DeleteLineStarting},
        {"deleteLineContaining", LineCapture::DeleteLineContaining},
        {"deleteLineEnding", LineCapture::DeleteLineEnding}};
    for (const auto& [key, line] : lineCaptures)
        onCaptured(key, [&capture, line = line] { capture.captureLine(line); });
    onCaptured("titleFromText", [&capture] { capture.captureTitleExpression(); });
    onCaptured("replaceExpression", [&capture] { capture.captureReplacement(); });
    onCaptured("deleteTaggedKeepTags", [&capture] { capture.captureTagPair(true); });
    onCaptured("deleteTaggedWithTags", [&capture] { capture.captureTagPair(false); });
    onCaptured("replaceTitle", [&capture] { capture.replaceTitleFromBody(); });
    onCaptured("takeBackCapture", [&capture] { capture.takeBackLastCapture(); });
}

} // namespace tavelorn
