#pragma once

#include "pipeline/textattributes.h"

#include <QColor>
#include <QString>

namespace tavelorn {

class Dialogs;
class RichDocument;
class View;
class Workspace;

/// What the formatting toolbar shows of the body's selection.
struct SelectionLook {
    FontStyles style;
    Alignment alignment = Alignment::Left;
    bool bullet = false;
    int size = 0;
    QString fontName;
    QColor color;
    QColor backColor;

    bool operator==(const SelectionLook&) const = default;
};

/// The hand-editing commands of the header and the body. Two rules pick the editor a command
/// acts on: the focus rule (the header while it holds the focus, else the body) and the
/// last-entered rule (the editor that most recently received the focus; the body at first).
class EditingCommands {
public:
    EditingCommands(Workspace& workspace, View& view, Dialogs& dialogs);

    /// The window says an editor received the focus.
    void editorEntered(const RichDocument& editor);

    RichDocument& focusTarget();
    RichDocument& lastEnteredTarget();

    /// Bold, italic, underline, strike-out: `on` is the command's state after its inversion.
    void setStyle(FontStyle style, bool on);
    void toggleBullets();
    void number();
    void align(Alignment alignment);

    void setColor(const QColor& color);
    void setBackColor(const QColor& color);
    void setFontSize(int points);
    void setFontName(const QString& name);

    /// The font dialog on the body's base font; the choice goes to both editors.
    void chooseBaseFont();
    void setHeadBaseSize(int points);
    void setBodyBaseSize(int points);

    /// Replaces the header's selection by "<" + the caption without "&" + ">".
    void insertField(const QString& caption);
    /// Appends a line "<NAME>" to the header for each entry of the field list.
    void insertAllFields();

    /// The body's selection as the toolbar shows it.
    SelectionLook bodySelectionLook() const;

private:
    Workspace& workspace_;
    View& view_;
    Dialogs& dialogs_;
    bool headerEnteredLast_ = false;
};

} // namespace tavelorn
