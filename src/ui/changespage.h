#pragma once

#include "app/changemarks.h"
#include "app/changereport.h"
#include "pipeline/richdocument.h"

#include <QWidget>
#include <optional>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace tavelorn {

class DocumentEditor;
class Workspace;

/// The "Écarts" page: the result as received with what the rules changed marked on it, the
/// rules that acted with their counts, and the changes that could not be placed on it.
class ChangesPage : public QWidget {
    Q_OBJECT
public:
    explicit ChangesPage(const Workspace& workspace, QWidget* parent = nullptr);
    ~ChangesPage() override;

    /// Shows the record of changes anew: at once when the page is on screen, else when it next
    /// shows, so that compositions unseen cost nothing here.
    void refresh();

    /// The first change of the rule selected in the list, or nothing.
    std::optional<BodyChange> selectedRule() const;

    /// The received result, marked (read only).
    DocumentEditor* RTF_ECARTS;
    /// Said when the last composition's changes could not be traced to the received result.
    QWidget* panel_NONTRACE;
    QPushButton* btn_RECOMPOSER;
    /// The rules that acted, with what each did.
    QListWidget* ListBox_REGLES;
    QPushButton* btn_RETIRER;
    /// Each change of the rule selected, with its line.
    QPlainTextEdit* MEMO_DETAIL;
    QLabel* label_HORS;
    /// The changes that could not be placed on the received result.
    QPlainTextEdit* MEMO_HORS;

Q_SIGNALS:
    /// "Retirer cette règle" for the rule selected.
    void removeRequested();
    /// "Recomposer depuis le résultat reçu".
    void recomposeRequested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void rebuild();
    /// Highlights the changes of the rule in row `row` of the list and scrolls to the first;
    /// -1 for none.
    void showRule(int row);
    QWidget* buildRulePanel();

    const Workspace& workspace_;
    RichDocument marked_;
    std::vector<ChangePlace> places_;
    std::vector<RuleActivity> activities_;
    bool stale_ = true;
};

} // namespace tavelorn
