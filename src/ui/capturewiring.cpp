#include "capturewiring.h"

#include "commandrunner.h"
#include "rulecapture.h"
#include "workspacedisplay.h"

namespace tavelorn {

void wireCapture(const CommandActions& actions, RuleCapture& capture, WorkspaceDisplay& display,
                 const CommandRunner& runner) {
    // The new rule shows on the configuration pages, and the title it gave in its box.
    const auto onCaptured = [&actions, &display, &runner](const char* key,
                                                          std::function<void()> command) {
        runner.onCommand(actions, key, [&display, command = std::move(command)] {
            command();
            display.showTitle();
            display.showConfigurationPages();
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
}

} // namespace tavelorn
