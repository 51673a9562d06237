/*
 * Turns the current selection of the composed preview into stored rules: line-list entries, titles
 * given by an expression, replacements and tag pairs. Each capture appends to a workspace list and
 * records a CapturedRule in the workspace's capture history, which takeBackLastCapture undoes
 * newest first; most captures then compose again so the rule's effect shows at once. A table maps
 * each LineCapture to its list and to the message shown when nothing is selected. Deletion
 * captures first test the new rule against the body and ask before keeping one that would delete
 * other lines as well.
 */
#include "rulecapture.h"

#include "app/composer.h"
#include "app/deletionpreview.h"
#include "app/workspace.h"
#include "pipeline/bodycleaning.h"
#include "pipeline/textutils.h"
#include "platform/dialogs.h"

#include <QTextBlock>

namespace tavelorn {

namespace {

// One table row: the capture, the line list it feeds, and the UTF-16 message shown when the
// selection is empty.
struct LineCaptureRule {
    LineCapture capture;
    LineListId list;
    const char16_t* nothingSelected;
};

// Needs a row for every LineCapture value, or ruleOf reaches Q_UNREACHABLE.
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

// Linear search over the nine rows; their order has no effect on the result.
const LineCaptureRule& ruleOf(LineCapture capture) {
    for (const LineCaptureRule& rule : lineCaptureRules) {
        if (rule.capture == capture)
            return rule;
    }
    Q_UNREACHABLE();
}

// The deletion rule a capture adds, alone; none for the captures that delete nothing.
std::optional<LineDeletionRules> deletionOf(LineCapture capture, const QString& entry) {
    // Only the field matching the capture gets the entry; for example DeleteLineStarting with "Dr"
    // yields starts = {"Dr"} and leaves exact, contains and ends at their defaults.
    LineDeletionRules rules;
    switch (capture) {
    case LineCapture::DeleteLine:
        rules.exact = {entry};
        return rules;
    case LineCapture::DeleteLineStarting:
        rules.starts = {entry};
        return rules;
    case LineCapture::DeleteLineContaining:
        rules.contains = {entry};
        return rules;
    case LineCapture::DeleteLineEnding:
        rules.ends = {entry};
        return rules;
    default:
        return std::nullopt;
    }
}

// For example, Objet becomes "Objet", quotes included, for the dialog texts.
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

// Order matters: an empty selection stops with a message, then the deletion check may drop the
// capture; only after both does the list grow and the capture get recorded, so a refused deletion
// leaves nothing in the list or the history.
void RuleCapture::captureLine(LineCapture capture) {
    const LineCaptureRule& rule = ruleOf(capture);
    const QString selection = workspace_.RTF.SelText();
    if (selection.isEmpty()) {
        dialogs_.message(MessageKind::Plain, QString(), QString::fromUtf16(rule.nothingSelected));
        return;
    }
    if (!keepsDeletion(capture, selection))
        return;
    workspace_.list(rule.list).lines.append(selection);
    // The first part names the list and its new entry; the two empty parts are filled by setTitle
    // for a title line only.
    CapturedRule captured{{rule.list, selection}, {}, {}};
    // Of the captures, only the "starts with" deletion confirms with a box showing the selection
    // followed by "Ajouté !".
    if (capture == LineCapture::DeleteLineStarting)
        dialogs_.message(MessageKind::Plain, QString(),
                         selection + QStringLiteral("\r\n\r\nAjouté !"));
    if (capture == LineCapture::TitleLine)
        setTitle(selection, captured);
    workspace_.captures.add(std::move(captured));
    composer_.DoCompose();
}

bool RuleCapture::keepsDeletion(LineCapture capture, const QString& selection) {
    const std::optional<LineDeletionRules> deletion = deletionOf(capture, selection);
    if (!deletion)
        return true;
    const RichDocument& preview = workspace_.RTF;
    // The whole line holding the selection's start, read from the preview document, is the line
    // the user means to delete; it is passed so otherLinesDeleted can leave it out of the lines it
    // reports from the body.
    const QString selectedLine =
        preview.document().findBlockByNumber(preview.lineAt(preview.SelStart())).text();
    const QStringList others = otherLinesDeleted(workspace_.RTF_BODY, *deletion, selectedLine);
    if (others.isEmpty())
        return true;
    leaveStayOnTop_();
    return dialogs_.confirm(Question::YesNo, QStringLiteral("Ligne à supprimer"),
                            otherLinesQuestion(others)) == Answer::Yes;
}

// Unlike captureLine, leaves stay-on-top first, before any box, and trims spaces from the
// selection before testing it for emptiness.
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
    // Both the suggested title and the answer go through UpperAsciiLetters, so the stored title
    // takes that form whatever the user types. A cancelled input stores nothing.
    if (answer) {
        const QString title = UpperAsciiLetters(*answer);
        // The row pairs the expression with the title; row.line() is the form the capture history
        // keeps.
        const PairRow row(expression, title);
        workspace_.list(PairListId::TitlesByText).rows.push_back(row);
        CapturedRule captured{{PairListId::TitlesByText, row.line()}, {}, {}};
        setTitle(title, captured);
        workspace_.captures.add(std::move(captured));
    }
    // Composes even when the input was cancelled.
    composer_.DoCompose();
}

void RuleCapture::captureReplacement() {
    const QString selection = workspace_.RTF.SelText();
    if (selection.isEmpty()) {
        dialogs_.message(MessageKind::Plain, QString(),
                         QString::fromUtf16(u"Vous devez d'abord sélectionner un TEXTE"));
        return;
    }
    // The input box starts from the selection; an answer the user empties is stored as an empty
    // replacement.
    if (const std::optional<QString> answer = dialogs_.input(
            QStringLiteral("Remplacer ..."), selection + QStringLiteral(" par :"), selection)) {
        const PairRow row(selection, *answer);
        workspace_.list(PairListId::Replacements).rows.push_back(row);
        workspace_.captures.add({{PairListId::Replacements, row.line()}, {}, {}});
    }
    composer_.DoCompose();
}

// An empty selection is not refused here: it only becomes the starting text of both boxes. A
// cancel at either box stores nothing, and nothing is composed.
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
    // With keepTags the row goes to TaggedTextOnly, otherwise to TaggedTextAndTags; both store the
    // opening and closing tags in that order.
    const PairListId list = keepTags ? PairListId::TaggedTextOnly : PairListId::TaggedTextAndTags;
    const PairRow row(*opening, *closing);
    workspace_.list(list).rows.push_back(row);
    workspace_.captures.add({{list, row.line()}, {}, {}});
}

void RuleCapture::replaceTitleFromBody() {
    // Not recorded in the capture history, so takeBackLastCapture does not undo it.
    workspace_.title = workspace_.RTF_BODY.SelText();
}

void RuleCapture::takeBackLastCapture() {
    if (workspace_.captures.isEmpty()) {
        dialogs_.message(MessageKind::Plain, QString(),
                         QString::fromUtf16(u"Aucune règle capturée à annuler."));
        return;
    }
    // takeBack receives the whole workspace to undo the newest capture; composing then starts from
    // the result received rather than from the current preview.
    workspace_.captures.takeBack(workspace_);
    composer_.composeFromReceived();
}

std::optional<QString> RuleCapture::lastCapture() const {
    if (workspace_.captures.isEmpty())
        return std::nullopt;
    // The caption is derived from the newest capture's rule alone.
    return captionOf(workspace_.captures.newest().rule);
}

// The previous title goes into the capture before it is replaced; titleEntryAdded stays empty when
// AddTitleToList returns false.
void RuleCapture::setTitle(const QString& title, CapturedRule& capture) {
    capture.titleBefore = workspace_.title;
    workspace_.title = title;
    if (composer_.AddTitleToList(title, true))
        capture.titleEntryAdded = title;
}

} // namespace tavelorn
