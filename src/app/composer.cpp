#include "composer.h"

#include "pipeline/bodycleaning.h"
#include "pipeline/documentutils.h"
#include "pipeline/finalassembly.h"
#include "pipeline/linestyles.h"
#include "pipeline/regexstyling.h"
#include "pipeline/titlerules.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/printers.h"
#include "platform/view.h"
#include "workspace.h"

namespace tavelorn {

namespace {

QString sign(bool on) {
    return on ? QStringLiteral("+") : QStringLiteral("-");
}

// A state of the view, on from now until the work ends, however it ends: the busy cursor, or
// the editors laying nothing out.
class ViewState {
public:
    ViewState(View& view, void (View::*turn)(bool))
        : view_(view)
        , turn_(turn) {
        (view_.*turn_)(true);
    }
    ~ViewState() { (view_.*turn_)(false); }
    ViewState(const ViewState&) = delete;
    ViewState& operator=(const ViewState&) = delete;

private:
    View& view_;
    void (View::*turn_)(bool);
};

// The documents while a composition changes them, ended or stopped by an error. What it
// changes is the program's work: an undo must not take the preview back to nothing, and its
// changes, kept for undoing, would fill the memory a little more at every composition. The
// editors showing the documents lay them out once, after it, rather than after each of its
// thousands of changes.
class Composition {
public:
    Composition(Workspace& workspace, View& view)
        : busy_(view, &View::setBusy)
        , bodyWork_(workspace.RTF_BODY)
        , finalWork_(workspace.RTF)
        , layoutHold_(view, &View::holdLayout)
        , bodyChanges_(workspace.RTF_BODY)
        , finalChanges_(emptied(workspace.RTF)) {}

private:
    // Emptied before its changes are grouped, the final document is emptied at once.
    static RichDocument& emptied(RichDocument& document) {
        document.Clear();
        return document;
    }

    const ViewState busy_;
    const RichDocument::ProgramChanges bodyWork_;
    const RichDocument::ProgramChanges finalWork_;
    // Ends after the changes: nothing lays the documents out as they end; the editors lay
    // them out once, then follow the selection they leave.
    const ViewState layoutHold_;
    const RichDocument::UpdateGroup bodyChanges_;
    const RichDocument::UpdateGroup finalChanges_;
};

// Runs `done` as the scope ends, however it ends.
class AtExit {
public:
    explicit AtExit(std::function<void()> done)
        : done_(std::move(done)) {}
    ~AtExit() { done_(); }
    AtExit(const AtExit&) = delete;
    AtExit& operator=(const AtExit&) = delete;

private:
    std::function<void()> done_;
};

} // namespace

Composer::Composer(Workspace& workspace, Clipboard& clipboard, View& view, Dialogs& dialogs,
                   const Clock& clock)
    : workspace_(workspace)
    , clipboardReader_(clipboard, dialogs)
    , view_(view)
    , dialogs_(dialogs)
    , clock_(clock) {}

void Composer::start(const QString& argument) {
    workspace_.title =
        QStringLiteral("Korvil_") + clock_.now().toString(QStringLiteral("yyyy_MM_dd-HHmmss"));
    workspace_.titleEntries.lines = workspace_.list(LineListId::TitleLines).lines;
    // The result read at start prints once the command line has composed it.
    const bool read = readClipboard();
    COMMANDE(argument);
    if (read && workspace_.isChecked(ProcessingOption::AutoPrint)) {
        if (argument.isEmpty())
            DoCompose();
        printDirectly();
    }
}

void Composer::COMMANDE(const QString& argument) {
    if (readArgument(argument))
        DoCompose();
}

bool Composer::readArgument(const QString& argument) {
    if (argument.isEmpty())
        return false;
    workspace_.commandLineText = argument;
    workspace_.fields.assign(FieldList::splitArgument(argument));
    return true;
}

void Composer::ClipBoard_READ() {
    // What prints is the result just read, not the document composed before it arrived.
    if (readClipboard() && workspace_.isChecked(ProcessingOption::AutoPrint)) {
        DoCompose();
        printDirectly();
    }
}

bool Composer::readClipboard() {
    if (!workspace_.RTF_BODY.Text().isEmpty() ||
        !workspace_.isChecked(ProcessingOption::ReadClipboard))
        return false;
    clipboardReader_.readInto(workspace_.RTF_BODY);
    if (workspace_.RTF_BODY.Text().isEmpty())
        return false;
    workspace_.received.receive(workspace_.RTF_BODY);
    return true;
}

void Composer::printDirectly() {
    if (directPrint_)
        directPrint_();
}

void Composer::DoCompose() {
    view_.repaint();
    receiveUnlessReceived();
    startRecord();
    const AtExit renewed([this] { tellChangesRenewed(); });
    const Composition composition(workspace_, view_);
    DoCompoze_HEAD();
    DoCompoze_BODY();
    DoCompoze_FinalRTF();
}

void Composer::composeBodyOnly() {
    receiveUnlessReceived();
    startRecord();
    const AtExit renewed([this] { tellChangesRenewed(); });
    const Composition composition(workspace_, view_);
    DoCompoze_BODY();
    DoCompoze_FinalRTF();
}

void Composer::composeFromReceived() {
    if (!workspace_.received.isEmpty())
        workspace_.received.restoreInto(workspace_.RTF_BODY);
    DoCompose();
}

void Composer::receiveUnlessReceived() {
    // A result typed, pasted or dropped into the editor arrives without a read: it is the
    // body that the first composition finds. A composer that records nothing keeps no copy.
    if (recording_ && workspace_.received.isEmpty())
        workspace_.received.receive(workspace_.RTF_BODY);
}

void Composer::startRecord() {
    Workspace& ws = workspace_;
    if (!recording_) {
        ws.changes = {};
        return;
    }
    // A body composed before, or edited, no longer has the received result's lines.
    const bool received = ws.received.textIn(ws.RTF_BODY);
    ws.changes.start(ws.RTF_BODY.document().blockCount(), received,
                     ws.RTF_BODY.document().revision());
}

void Composer::tellChangesRenewed() const {
    if (changesRenewed_)
        changesRenewed_();
}

ChangeRecord* Composer::record() {
    return recording_ ? &workspace_.changes : nullptr;
}

void Composer::DoCompoze_HEAD() {
    Workspace& ws = workspace_;
    view_.showPage(QLatin1String(View::previewPage));
    if (const std::optional<QString> title = titleByRules(
            ws.RTF_BODY, ws.list(PairListId::TitlesByText), ws.list(LineListId::TitleLines).lines))
        ws.title = *title;
    AppendRichText(ws.RTF_HEAD, ws.RTF);
}

void Composer::DoCompoze_BODY() {
    Workspace& ws = workspace_;
    view_.showPage(QLatin1String(View::editPage));
    view_.focus(ws.RTF_BODY);
    if (workspace_.isChecked(ProcessingOption::ProcessBody)) {
        cleanBody();
        if (workspace_.isChecked(ProcessingOption::RegexStyles))
            DoRegEx();
        MISE_EN_STYLE(ws.RTF_BODY, lineStyleRules(), record());
    }
    view_.showPage(QLatin1String(View::previewPage));
    view_.focus(ws.RTF);
    const int bodyStart = ws.RTF.lineAt(ws.RTF.SelStart());
    // Searches in the body are over: a long result's copies of its text would go on taking
    // room while the final document is made.
    ws.RTF_BODY.ForgetTextCopies();
    AppendRichText(ws.RTF_BODY, ws.RTF);
    // From here on the record follows the lines of the final document; a composition of the
    // body as it stands now (a rule captured from the preview) starts from its lines.
    if (ChangeRecord* changes = record()) {
        changes->keepBodyOrigins(ws.RTF_BODY.document().revision());
        changes->origins().placeAt(bodyStart, ws.RTF.document().blockCount());
    }
}

QStringList Composer::lines(LineListId list) const {
    return workspace_.list(list).lines;
}

void Composer::cleanBody() {
    Workspace& ws = workspace_;
    RichDocument& body = ws.RTF_BODY;
    Supprimer_Texte_Balise_AVEC(body, ws.list(PairListId::TaggedTextAndTags), record());
    deleteRuleLines(body,
                    {lines(LineListId::DeletedLines), lines(LineListId::DeletedLinesStart),
                     lines(LineListId::DeletedLinesEnd), lines(LineListId::DeletedLinesWithin)},
                    record());
    Remplacer_Texte_LISTE(body, ws.list(PairListId::Replacements), record());
}

LineStyleRules Composer::lineStyleRules() const {
    const Workspace& ws = workspace_;
    LineStyleRules rules;
    rules.paragraphs = lines(LineListId::Paragraphs);
    rules.titles = lines(LineListId::Titles);
    rules.subtitles = lines(LineListId::Subtitles);
    rules.highlights = lines(LineListId::Highlights);
    rules.titleStyle = ws.style(StyleId::Title);
    rules.subtitleStyle = ws.style(StyleId::Subtitle);
    rules.highlightStyle = ws.style(StyleId::Highlight);
    rules.wrapTitles = ws.isChecked(ProcessingOption::WrapTitles);
    rules.wrapSubtitles = ws.isChecked(ProcessingOption::WrapSubtitles);
    return rules;
}

void Composer::DoRegEx() {
    const Workspace& ws = workspace_;
    const QStringList messages = tavelorn::DoRegEx(
        workspace_.RTF_BODY, [&ws](RegexRule rule) { return ws.regexRule(rule); },
        ws.isChecked(ProcessingOption::PathoBullet), record());
    for (const QString& message : messages)
        dialogs_.message(MessageKind::Plain, QString(), message);
}

void Composer::DoCompoze_FinalRTF() {
    Workspace& ws = workspace_;
    RichDocument& document = ws.RTF;
    // A preview off screen (window hidden) cannot take the focus: nothing is completed unseen.
    if (!view_.focus(document))
        return;
    const QDateTime now = clock_.now();
    fillMergeFields(document, {ws.title, clock_.shortDate(now.date()), clock_.longTime(now.time())},
                    ws.fields);
    if (ChangeRecord* changes = record()) // a value of several lines shifts those after it
        changes->origins().fit(document.document().blockCount());
    if (workspace_.isChecked(ProcessingOption::RemoveEmptyFields))
        removeLeftoverMarkers(document, record());
    if (workspace_.isChecked(ProcessingOption::ReduceBlankLines))
        reduceBlankLines(document, record());
    removeSquareBrackets(document);
    DeleteTrailingEmptyLines(document);
    MoveToTop(document);
    document.ForgetTextCopies(); // the document is read next as RTF, or by the user
}

bool Composer::AddTitleToList(const QString& title, bool notify) {
    const QString text = title.isEmpty() ? workspace_.title : title;
    if (!addTitle(workspace_.titleEntries.lines, text))
        return false;
    if (notify)
        dialogs_.message(MessageKind::Information, QString(),
                         QStringLiteral("\"%1\" ajouté à la liste").arg(text));
    return true;
}

TimerStatus Composer::tick(const Printers& printers) {
    ClipBoard_READ();
    return {printers.currentName(), sign(workspace_.isChecked(ProcessingOption::ReadClipboard)),
            sign(workspace_.isChecked(ProcessingOption::AutoPrint)),
            sign(workspace_.isChecked(ProcessingOption::PrintAndQuit)),
            !workspace_.RTF.Text().isEmpty()};
}

void Composer::escape() {
    if (view_.currentPage() != QLatin1String(View::editPage))
        view_.showPage(QLatin1String(View::editPage));
    workspace_.RTF_BODY.Clear();
    workspace_.received.clear();
    workspace_.changes = {}; // they spoke of the result forgotten
    tellChangesRenewed();
}

} // namespace tavelorn
