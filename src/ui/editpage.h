#pragma once

#include <QWidget>
#include <optional>

class QComboBox;
class QLabel;
class QLayout;
class QPushButton;
class QSlider;
class QSplitter;

namespace tavelorn {

class CaptionPanel;
class CommandActions;
class DocumentEditor;
class FormatToolbar;
struct ContextMenus;
class Workspace;

/// The "Edition" page: the formatting toolbar, the margin indicator, the title, the header
/// and the body editors with their size trackers.
class EditPage : public QWidget {
    Q_OBJECT
public:
    EditPage(Workspace& workspace, const CommandActions& actions, const ContextMenus& menus,
             FormatToolbar* toolbar, QWidget* parent = nullptr);

    /// The header panel's height, and setting it (0 collapses it).
    int headHeight() const;
    void setHeadHeight(int height);
    /// Width and caption of the margin indicator from the margin in `MARGE`.
    void showMargin(int margin);

    FormatToolbar* ToolBar1;
    QLabel* Panel_MARGE;
    QComboBox* Combo_TITRE;
    QSplitter* splitter;
    CaptionPanel* PANEL_HEAD;
    QSlider* JvTracker1;
    DocumentEditor* RTF_HEAD;
    CaptionPanel* panel_body;
    QSlider* JvTracker2;
    DocumentEditor* RTF_BODY;
    QPushButton* btn_COMPOZE;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QSlider* tracker(const char* name, QWidget* parent);
    /// The tracker between its minimum above and its maximum below.
    static QLayout* withLimits(QSlider* slider);

    /// A height given while the page is hidden, to apply once it is laid out: the splitter
    /// would scale it to its own provisional size.
    std::optional<int> pendingHeadHeight_;
};

} // namespace tavelorn
