#include "rulecapture.h"

#include "app/composer.h"
#include "app/workspace.h"
#include "pipeline/textutils.h"
#include "platform/dialogs.h"

namespace tavelorn {

namespace {

struct LineCaptureRule {
    LineCapture capture;
    LineListId list;
    const char16_t* nothingSelected;
};

const LineCaptureRule lineCaptureRules[] = {
    {LineCapture::TitleLine, LineListId::TitleLines,
     u"Vous devez d'abord sélectionner une LIGNE pour le titre"},
    {LineCapture::Paragraph, LineListId::Paragraphs, u"Vous devez d'abord sélectionner un TEXTE"},
    {LineCapture::TitleStyle, LineListId::Titles, u"Vous devez d'abord sélectionner un TITRE"},
    {LineCapture::SubtitleStyle, LineListId::Subtitles,
     u"Vous devez d'abord sélectionner un SOUS-TITRE"},
    {LineCapture::Highlight, LineListId::Highlights, u"Vous devez d'abord sélectionner un TEXTE"},
    {LineCapture::DeleteLine, LineListId::DeletedLines,
     u"Vous devez d'abord sélectionner une LIGNE"},
    {LineCapture::DeleteLineStarting, LineListId::DeletedLinesStart,
     u"Vous devez d'abord sélectionner une LIGNE"},
    {LineCapture::DeleteLineContaining, LineListId::DeletedLinesWithin,
     u"Vous devez d'abord sélectionner une LIGNE"},
    {LineCapture::DeleteLineEnding, LineListId::DeletedLinesEnd,
     u"Vous devez d'abord sélectionner une LIGNE"},
};

const LineCaptureRule& ruleOf(LineCapture capture) {
    for (const LineCaptureRule& rule : lineCaptureRules) {
        if (rule.capture == capture)
            return rule;
    }
    Q_UNREACHABLE();
}

QString quoted(const QString& text) {
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

RuleCapture::RuleCapture(Workspace& workspace, Composer& composer, Dialogs& dialogs,
                         std::function<void()> leaveStayOnTop)
    : workspace_(workspace)
    , composer_(composer)
    , dialogs_(dialogs)
    , leaveStayOnTop_(std::move(leaveStayOnTop)) {}

void RuleCapture::captureLine(LineCapture capture) {
    const LineCaptureRule& rule = ruleOf(capture);
    const QString selection = workspace_.RTF.SelText();
    if (selection.isEmpty()) {
        dialogs_.message(MessageKind::Plain, QString(), QString::fromUtf16(rule.nothingSelected));
        return;
    }
    workspace_.list(rule.list).lines.append(selection);
    if (capture == LineCapture::DeleteLineStarting)
        dialogs_.message(MessageKind::Plain, QString(),
                         selection + QStringLiteral("\r\n\r\nAjouté !"));
    if (capture == LineCapture::TitleLine)
        setTitle(selection);
    composer_.DoCompose();
}

void RuleCapture::captureTitleExpression() {
    leaveStayOnTop_();
    const QString expression = TrimSpaces(workspace_.RTF.SelText());
    if (expression.isEmpty()) {
        dialogs_.message(MessageKind::Plain, QString(),
                         QString::fromUtf16(u"Vous devez d'abord sélectionner un TEXTE "));
        return;
    }
    const std::optional<QString> answer = dialogs_.input(
        QStringLiteral("TITRE si le texte contient ") + quoted(expression),
        QString::fromUtf16(u"Si l'Expression : ") + quoted(expression) +
            QString::fromUtf16(u"\r\nEst retrouvée dans le document,\r\n\r\n\r\n\r\nAlors le "
                               u"TITRE sera => :"),
        UpperAsciiLetters(expression));
    if (answer) {
        const QString title = UpperAsciiLetters(*answer);
        workspace_.list(PairListId::TitlesByText).rows.emplace_back(expression, title);
        setTitle(title);
    }
    composer_.DoCompose();
}

void RuleCapture::captureReplacement() {
    const QString selection = workspace_.RTF.SelText();
    if (selection.isEmpty()) {
        dialogs_.message(MessageKind::Plain, QString(),
                         QString::fromUtf16(u"Vous devez d'abord sélectionner un TEXTE"));
        return;
    }
    if (const std::optional<QString> answer = dialogs_.input(
            QStringLiteral("Remplacer ..."), selection + QStringLiteral(" par :"), selection))
        workspace_.list(PairListId::Replacements).rows.emplace_back(selection, *answer);
    composer_.DoCompose();
}

void RuleCapture::captureTagPair(bool keepTags) {
    leaveStayOnTop_();
    const QString selection = workspace_.RTF.SelText();
    const std::optional<QString> opening =
        dialogs_.input(QStringLiteral("DEBUT"),
                       QString::fromUtf16(u"Sélectionnez la BALISE de début :"), selection);
    if (!opening)
        return;
    const std::optional<QString> closing = dialogs_.input(
        QStringLiteral("FIN"), QString::fromUtf16(u"Sélectionnez la BALISE de fin :"), selection);
    if (!closing)
        return;
    const PairListId list = keepTags ? PairListId::TaggedTextOnly : PairListId::TaggedTextAndTags;
    workspace_.list(list).rows.emplace_back(*opening, *closing);
}

void RuleCapture::replaceTitleFromBody() {
    workspace_.title = workspace_.RTF_BODY.SelText();
}

void RuleCapture::setTitle(const QString& title) {
    workspace_.title = title;
    composer_.AddTitleToList(title, true);
}

} // namespace tavelorn
