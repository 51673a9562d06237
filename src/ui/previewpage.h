#pragma once

#include <QWidget>

class QListWidget;
class QPushButton;

namespace tavelorn {

class CaptionPanel;
class CommandActions;
class DocumentEditor;
struct ContextMenus;
class Workspace;

/// The "Aperçu" page: the rule-capture buttons, the composed document and the command
/// buttons with the recipient and printer lists.
class PreviewPage : public QWidget {
    Q_OBJECT
public:
    PreviewPage(Workspace& workspace, const CommandActions& actions, const ContextMenus& menus,
                QWidget* parent = nullptr);

    DocumentEditor* RTF;
    QWidget* Panel_Format;
    CaptionPanel* captionpanel_RTF;
    QWidget* panel_btn;
    QPushButton* btn_print;
    QPushButton* btn_PDF;
    QPushButton* btn_APICRYPT;
    QPushButton* btn_EMAIL;
    QListWidget* ListBox_EMAIL;
    QPushButton* btn_COPY;
    QPushButton* btn_SAVE;
    QPushButton* btn_EDIT;
    QListWidget* ListBox_PRINTERS;
    QPushButton* btn_colse;

Q_SIGNALS:
    /// A mouse button other than the left one on an output button: the printer it
    /// designates ("default", "pdf" or "apicrypt").
    void printerDesignated(const QString& which);

private:
    /// The buttons that send the document out work once the body holds something.
    void enableOutputButtons(const Workspace& workspace);
    QWidget* buildFormatPanel(const CommandActions& actions);
    QWidget* buildCommandPanel(const CommandActions& actions, const ContextMenus& menus);
};

} // namespace tavelorn
