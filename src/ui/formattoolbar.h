#pragma once

#include <QToolBar>

class QComboBox;
class QSpinBox;
class QToolButton;

namespace tavelorn {

class CommandActions;
class Dialogs;
struct SelectionLook;

/// The formatting toolbar of the "Edition" page. Its buttons run the editing commands; what
/// they show pressed, and what the boxes and colour buttons show, follows the body's
/// selection without applying anything.
class FormatToolbar : public QToolBar {
    Q_OBJECT
public:
    FormatToolbar(const CommandActions& actions, Dialogs& dialogs, QWidget* parent = nullptr);

    /// Shows the look of the body's selection.
    void showSelection(const SelectionLook& look);
    void setFontNames(const QStringList& names);

    QSpinBox* MARGE;
    QComboBox* Combo_FontSize;
    QComboBox* Polices;
    QToolButton* ColorText;
    QToolButton* ColorBack;

Q_SIGNALS:
    /// The user chose a size from the list.
    void fontSizeChosen(int points);
    /// The user typed or chose a font name.
    void fontNameChanged(const QString& name);
    void colorChosen(const QColor& color);
    void backColorChosen(const QColor& color);

private:
    QToolButton* commandButton(QAction* action, const QString& symbol, const QString& hint = {});
    QToolButton* colorButton(const char* name, const QString& hint,
                             void (FormatToolbar::*chosen)(const QColor&));
    static void showColor(QToolButton* button, const QColor& color);

    const CommandActions& actions_;
    Dialogs& dialogs_;
    std::map<QString, QToolButton*> lookButtons_; ///< by command: the buttons the selection sets
    QToolButton* justifyButton_;
    bool showing_ = false;
};

} // namespace tavelorn
