#pragma once

#include "app/catalogue.h"
#include "pipeline/rulelists.h"

#include <QWidget>
#include <vector>

class QCheckBox;
class QLineEdit;
class QMenu;
class QTabWidget;
class QTableWidget;

namespace tavelorn {

class Configuration;
class Dialogs;
class LineListEditor;
class PairListEditor;
class StyleBar;
class Workspace;

/// The "Configuration" page: the field list, the styles, the content rules and the
/// regular-expression rules, each edited in place in the Workspace.
///
/// Its page controls are named after the pages the configuration remembers (PageControlId).
/// Its controls are built the first time it shows, or when asked for: the window starts
/// without them, and until then the Workspace holds all that they would show.
class ConfigurationPage : public QWidget {
    Q_OBJECT
public:
    /// `memoMenu` is the context menu of the line lists, `valueListMenu` that of the pair
    /// lists, the field list and the tagged-text pages.
    ConfigurationPage(Workspace& workspace, const Configuration& configuration, Dialogs& dialogs,
                      QMenu* memoMenu, QMenu* valueListMenu, QWidget* parent = nullptr);

    /// Builds the controls, once, showing the Workspace and the pages it holds for them.
    void build();
    bool isBuilt() const { return regexPages_ != nullptr; }
    /// Shows the Workspace again, after the configuration was loaded or the command line read.
    void showWorkspace();
    /// Shows or hides the regular-expression rule pages, now or once built.
    void setRegexPagesVisible(bool visible);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* fieldsPage();
    QWidget* stylesPage();
    QWidget* contentPage();
    QWidget* regexPage();
    QWidget* lineStylePage(StyleId style, LineListId list);
    QWidget* regexRulesPage(std::initializer_list<RegexRule> rules, const QString& introduction);
    QWidget* regexRule(const RegexRuleEntry& rule);

    LineListEditor* lineList(LineListId list);
    PairListEditor* pairList(PairListId list, const QString& keyCaption,
                             const QString& valueCaption);
    StyleBar* styleBar(StyleId style, bool withHelp);
    QCheckBox* switchBox(const QString& name, const QString& caption);
    QLineEdit* patternEdit(const QString& name);

    void showFields();
    void showPattern(QLineEdit* edit);

    Workspace& workspace_;
    const Configuration& configuration_;
    Dialogs& dialogs_;
    QMenu* memoMenu_;
    QMenu* valueListMenu_;

    QLineEdit* commandLine_ = nullptr;
    QTableWidget* fieldList_ = nullptr;
    QTabWidget* regexPages_ = nullptr;
    std::vector<LineListEditor*> lineLists_;
    std::vector<PairListEditor*> pairLists_;
    std::vector<StyleBar*> styleBars_;
    std::vector<QCheckBox*> switchBoxes_;
    std::vector<QLineEdit*> patternEdits_;
    /// The reference table of the "Valeur par défaut" page, kept only while the program runs.
    PairList patternExamples_;
    bool regexPagesVisible_;
    bool showing_ = false;
};

} // namespace tavelorn
