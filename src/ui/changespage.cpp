/*
 * Shows the changes page: the received result with each change marked, the list of the rules that
 * acted, and the details of the selected rule. refresh only marks the page stale while it is
 * hidden, and showEvent rebuilds a stale page, so a hidden page does no marking work. rebuild
 * fills places_ and activities_ from the workspace's changes, and showRule reads them by the same
 * indexes to highlight a rule's spans and set the remove button. The buttons only emit
 * recomposeRequested and removeRequested.
 */
#include "changespage.h"

#include "app/workspace.h"
#include "changecommands.h"
#include "documenteditor.h"
#include "platform/view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTextBlock>
#include <QVBoxLayout>
#include <algorithm>

namespace tavelorn {

namespace {

// Background of the spans of the selected rule's changes in the received text.
const QColor selectedRuleBackground(0xff, 0xd5, 0x4f);
const QString removeHint = QStringLiteral("Retirer la règle de sa liste et recomposer le document "
                                          "à partir du résultat reçu");

QLabel* caption(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

QPlainTextEdit* readOnlyText(const char* name, QWidget* parent) {
    auto* text = new QPlainTextEdit(parent);
    text->setObjectName(QLatin1String(name));
    text->setReadOnly(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return text;
}

} // namespace

ChangesPage::ChangesPage(const Workspace& workspace, QWidget* parent)
    : QWidget(parent)
    , workspace_(workspace) {
    setObjectName(QLatin1String(View::changesPage));
    marked_.document().setUndoRedoEnabled(false); // shown, never edited
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);

    panel_NONTRACE = new QFrame(this);
    panel_NONTRACE->setObjectName(QStringLiteral("panel_NONTRACE"));
    panel_NONTRACE->setStyleSheet(QStringLiteral("#panel_NONTRACE { background: #fff4c2; }"));
    auto* notice = new QHBoxLayout(panel_NONTRACE);
    auto* noticeText = new QLabel(
        QStringLiteral("Ces changements ne se rapportent pas au résultat reçu : le contenu avait "
                       "déjà été mis en forme ou modifié à la main."),
        panel_NONTRACE);
    noticeText->setWordWrap(true);
    notice->addWidget(noticeText, 1);
    btn_RECOMPOSER =
        new QPushButton(QStringLiteral("Recomposer depuis le résultat reçu"), panel_NONTRACE);
    btn_RECOMPOSER->setObjectName(QStringLiteral("btn_RECOMPOSER"));
    notice->addWidget(btn_RECOMPOSER);
    // Stays hidden until rebuild finds a line-0 change in a non-empty received result.
    panel_NONTRACE->hide();
    layout->addWidget(panel_NONTRACE);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    auto* received = new QWidget(splitter);
    auto* left = new QVBoxLayout(received);
    left->setContentsMargins(0, 0, 0, 0);
    left->addWidget(caption(QStringLiteral("Résultat reçu"), received));
    RTF_ECARTS = new DocumentEditor(marked_, received);
    RTF_ECARTS->setObjectName(QStringLiteral("RTF_ECARTS"));
    RTF_ECARTS->setReadOnly(true);
    RTF_ECARTS->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    RTF_ECARTS->setLinesUnwrapped();
    left->addWidget(RTF_ECARTS, 1);
    label_HORS = caption(QStringLiteral("Hors du résultat reçu"), received);
    left->addWidget(label_HORS);
    MEMO_HORS = readOnlyText("MEMO_HORS", received);
    MEMO_HORS->setMaximumHeight(100);
    left->addWidget(MEMO_HORS);
    splitter->addWidget(received);
    splitter->addWidget(buildRulePanel());
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    layout->addWidget(splitter, 1);

    connect(btn_RECOMPOSER, &QPushButton::clicked, this, &ChangesPage::recomposeRequested);
    connect(btn_RETIRER, &QPushButton::clicked, this, &ChangesPage::removeRequested);
    connect(ListBox_REGLES, &QListWidget::currentRowChanged, this, &ChangesPage::showRule);
}

ChangesPage::~ChangesPage() {
    // The view is a child widget, deleted after the document it shows: it lets go of it first.
    const QSignalBlocker quiet(RTF_ECARTS);
    RTF_ECARTS->setDocument(nullptr);
}

QWidget* ChangesPage::buildRulePanel() {
    auto* panel = new QWidget(this);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(caption(QStringLiteral("Règles appliquées"), panel));
    ListBox_REGLES = new QListWidget(panel);
    ListBox_REGLES->setObjectName(QStringLiteral("ListBox_REGLES"));
    layout->addWidget(ListBox_REGLES, 2);
    btn_RETIRER = new QPushButton(QStringLiteral("Retirer cette règle"), panel);
    btn_RETIRER->setObjectName(QStringLiteral("btn_RETIRER"));
    layout->addWidget(btn_RETIRER);
    layout->addWidget(caption(QStringLiteral("Changements de la règle"), panel));
    MEMO_DETAIL = readOnlyText("MEMO_DETAIL", panel);
    layout->addWidget(MEMO_DETAIL, 1);
    setTabOrder(ListBox_REGLES, btn_RETIRER);
    setTabOrder(btn_RETIRER, MEMO_DETAIL);
    return panel;
}

void ChangesPage::refresh() {
    // A hidden page waits for showEvent, so any number of refreshes while it is hidden cost a
    // single rebuild.
    stale_ = true;
    if (isVisible())
        rebuild();
}

void ChangesPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (stale_)
        rebuild();
}

void ChangesPage::rebuild() {
    stale_ = false;
    // places_ and activities_ are built from the same vector, so places_[i] and each activity's
    // indexes refer to changes[i]. Both must be rebuilt together.
    const std::vector<BodyChange>& changes = workspace_.changes.changes();
    places_ = markChanges(workspace_.received, changes, marked_);
    activities_ = activityByRule(changes);

    // Blocking signals keeps clearing and refilling from calling showRule for rows being replaced;
    // showRule(-1) at the end updates the page once.
    ListBox_REGLES->blockSignals(true);
    ListBox_REGLES->clear();
    for (const RuleActivity& activity : activities_) {
        auto* item = new QListWidgetItem(activitySummary(changes, activity), ListBox_REGLES);
        item->setToolTip(item->text()); // a pattern is longer than the list is wide
    }
    ListBox_REGLES->blockSignals(false);

    QStringList unplaced;
    for (std::size_t i = 0; i < changes.size(); ++i) {
        // A change with no place in the received text is listed under "Hors du résultat reçu"
        // instead of being highlighted.
        if (!places_[i].placed())
            unplaced << explanationOf(changes[i]);
    }
    MEMO_HORS->setPlainText(unplaced.join(u'\n'));
    label_HORS->setVisible(!unplaced.isEmpty());
    MEMO_HORS->setVisible(!unplaced.isEmpty());
    panel_NONTRACE->setVisible(
        !workspace_.received.isEmpty() &&
        std::any_of(changes.begin(), changes.end(),
                    [](const BodyChange& change) { return change.line == 0; }));
    // After clear no row is current, so this empties the highlights and details and disables the
    // remove button.
    showRule(-1);
}

std::optional<BodyChange> ChangesPage::selectedRule() const {
    const int row = ListBox_REGLES->currentRow();
    if (row < 0 || row >= static_cast<int>(activities_.size()))
        return std::nullopt;
    // A rule is represented by its activity's first change, which is what the refusal check uses.
    return workspace_.changes.changes().at(
        activities_[static_cast<std::size_t>(row)].changes.front());
}

void ChangesPage::showRule(int row) {
    QList<QTextEdit::ExtraSelection> highlights;
    QStringList details;
    // row indexes activities_ below only after selectedRule has checked the current row, so
    // callers must pass the current row; the signal does, and rebuild passes -1 when no row is
    // current.
    const std::optional<BodyChange> rule = selectedRule();
    if (rule) {
        QTextCharFormat highlight;
        highlight.setBackground(selectedRuleBackground);
        const std::vector<BodyChange>& changes = workspace_.changes.changes();
        for (const std::size_t index : activities_[static_cast<std::size_t>(row)].changes) {
            details << explanationOf(changes[index]);
            const ChangePlace& place = places_[index];
            if (!place.placed())
                continue;
            QTextCursor cursor(&marked_.document());
            cursor.setPosition(place.position);
            // The span covers position to position + length; for example, position 40 and length 5
            // highlight characters 40 to 44.
            cursor.setPosition(place.position + place.length, QTextCursor::KeepAnchor);
            highlights.append({cursor, highlight});
        }
    }
    RTF_ECARTS->setExtraSelections(highlights);
    // The caret moves to the first highlight with its selection cleared, so only the extra
    // selections show, and the view scrolls there.
    if (!highlights.isEmpty()) {
        QTextCursor first = highlights.constFirst().cursor;
        first.clearSelection();
        RTF_ECARTS->setTextCursor(first);
        RTF_ECARTS->ensureCursorVisible();
    }
    MEMO_DETAIL->setPlainText(details.join(u'\n'));
    const QString refusal = rule ? ChangeCommands::refusal(*rule) : QString();
    btn_RETIRER->setEnabled(rule && refusal.isEmpty());
    // The button is enabled only for a selected rule with no refusal. When there is a refusal it
    // replaces the hint as the tooltip, so the disabled button says why.
    btn_RETIRER->setToolTip(rule && !refusal.isEmpty() ? refusal : removeHint);
}

} // namespace tavelorn
