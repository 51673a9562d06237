/*
 * Connects the Edition page's actions and controls to EditingCommands, each command running
 * through the runner. Formatting actions start a zero-interval single-shot timer after running,
 * and selection changes in the body or RTF start it too; on its timeout the toolbar shows
 * bodySelectionLook, so many changes in one pass of the event loop yield one refresh. The size
 * trackers and the title box write back only while the display does not report it is showing, so
 * values it puts into them are not stored again. One timer, parented to the page, is shared by the
 * formatting and editor wiring.
 */
#include "editingwiring.h"

#include "actions.h"
#include "app/workspace.h"
#include "commandrunner.h"
#include "documenteditor.h"
#include "editingcommands.h"
#include "editpage.h"
#include "formattoolbar.h"
#include "windowmenus.h"
#include "workspacedisplay.h"

#include <QComboBox>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>

namespace tavelorn {

namespace {

void wireFormatting(const CommandActions& actions, EditingCommands& editing,
                    WorkspaceDisplay& display, QTimer& toolbarRefresh,
                    const CommandRunner& runner) {
    // A command changes the look without moving the selection: the toolbar shows it all the same.
    const auto onFormatting = [&actions, &runner, &toolbarRefresh](const char* key,
                                                                   std::function<void()> command) {
        // The command is moved into the action's lambda, so each action owns its copy; the timer
        // is captured by reference and lives as the page's child.
        runner.onCommand(actions, key, [&toolbarRefresh, command = std::move(command)] {
            command();
            toolbarRefresh.start();
        });
    };
    const std::pair<const char*, FontStyle> styles[] = {{"bold", FontStyle::Bold},
                                                        {"italic", FontStyle::Italic},
                                                        {"underline", FontStyle::Underline},
                                                        {"strikeOut", FontStyle::StrikeOut}};
    for (const auto& [key, style] : styles) {
        // The action is looked up once; its checked state is read when triggered, already toggled,
        // so bold unchecked before a click runs setStyle(Bold, true).
        const QAction* action = actions[QLatin1String(key)];
        onFormatting(key, [&editing, action, style = style] {
            editing.setStyle(style, action->isChecked());
        });
    }
    const std::pair<const char*, Alignment> alignments[] = {{"alignLeft", Alignment::Left},
                                                            {"center", Alignment::Center},
                                                            {"alignRight", Alignment::Right},
                                                            {"justify", Alignment::Justify}};
    for (const auto& [key, alignment] : alignments)
        onFormatting(key, [&editing, alignment = alignment] { editing.align(alignment); });
    onFormatting("bullets", [&editing] { editing.toggleBullets(); });
    onFormatting("numbering", [&editing] { editing.number(); });
    // The base font command does not restart the toolbar refresh; it redraws the trackers, whose
    // sizes the new font moved.
    runner.onCommand(actions, "baseFont", [&editing, &display] {
        editing.chooseBaseFont();
        display.showTrackers();
    });
    runner.onCommand(actions, "insertAllFields", [&editing] { editing.insertAllFields(); });
    // Empty captions are skipped; any other caption "Nom" is looked up as the action "field_Nom"
    // and passed as it stands to insertField.
    for (const char* caption : headerFieldCaptions) {
        if (*caption != '\0') {
            const QString field = QLatin1String(caption);
            QAction* action = actions[QStringLiteral("field_") + field];
            // Each triggering runs insertField through the runner with this action's caption; the
            // action is the connection's context.
            QObject::connect(action, &QAction::triggered, action, [&runner, &editing, field] {
                runner.run([&editing, field] { editing.insertField(field); });
            });
        }
    }
}

void wireToolbar(const FormatToolbar& toolbar, EditingCommands& editing,
                 const CommandRunner& runner) {
    // The toolbar is each connection's context; these choices go to the editor last entered and do
    // not restart the refresh timer.
    QObject::connect(&toolbar, &FormatToolbar::fontSizeChosen, &toolbar,
                     [&runner, &editing](int points) {
                         runner.run([&editing, points] { editing.setFontSize(points); });
                     });
    QObject::connect(&toolbar, &FormatToolbar::fontNameChanged, &toolbar,
                     [&runner, &editing](const QString& name) {
                         runner.run([&editing, name] { editing.setFontName(name); });
                     });
    QObject::connect(&toolbar, &FormatToolbar::colorChosen, &toolbar,
                     [&runner, &editing](const QColor& color) {
                         runner.run([&editing, color] { editing.setColor(color); });
                     });
    QObject::connect(&toolbar, &FormatToolbar::backColorChosen, &toolbar,
                     [&runner, &editing](const QColor& color) {
                         runner.run([&editing, color] { editing.setBackColor(color); });
                     });
}

void wireEditors(EditingCommands& editing, Workspace& workspace, EditPage& edit,
                 WorkspaceDisplay& display, QTimer& toolbarRefresh, const CommandRunner& runner) {
    // Each focus-in records which document was entered last, which the colour, size and name
    // commands follow.
    QObject::connect(edit.RTF_HEAD, &DocumentEditor::entered, &edit,
                     [&editing, &workspace] { editing.editorEntered(workspace.RTF_HEAD); });
    QObject::connect(edit.RTF_BODY, &DocumentEditor::entered, &edit,
                     [&editing, &workspace] { editing.editorEntered(workspace.RTF_BODY); });
    // A composition moves the selection thousands of times: the toolbar shows where it ends.
    toolbarRefresh.setSingleShot(true);
    // With a zero interval and single shot, each start() before the timeout restarts one pending
    // timeout rather than queueing another.
    toolbarRefresh.setInterval(0);
    QObject::connect(&toolbarRefresh, &QTimer::timeout, &edit, [&edit, &editing] {
        edit.ToolBar1->showSelection(editing.bodySelectionLook());
    });
    // A change of selection in RTF restarts the refresh too, though the look shown is always the
    // body's.
    for (RichDocument* document : {&workspace.RTF_BODY, &workspace.RTF})
        QObject::connect(document, &RichDocument::selectionChanged, &toolbarRefresh,
                         qOverload<>(&QTimer::start));

    // Moves of a tracker set the header's base size only while the display does not report it is
    // showing.
    QObject::connect(edit.JvTracker1, &QSlider::valueChanged, &edit,
                     [&display, &runner, &editing](int points) {
                         if (!display.isShowing())
                             runner.run([&editing, points] { editing.setHeadBaseSize(points); });
                     });
    QObject::connect(edit.JvTracker2, &QSlider::valueChanged, &edit,
                     [&display, &runner, &editing](int points) {
                         if (!display.isShowing())
                             runner.run([&editing, points] { editing.setBodyBaseSize(points); });
                     });
}

void wireMarginAndTitle(Workspace& workspace, EditPage& edit, const WorkspaceDisplay& display) {
    // The margin goes straight to the Workspace and the margin panel, without the runner and
    // without an isShowing check, so a value the display sets is stored and shown too.
    QObject::connect(edit.ToolBar1->MARGE, &QSpinBox::valueChanged, &edit,
                     [&workspace, &edit](int margin) {
                         workspace.margin = margin;
                         edit.showMargin(margin);
                     });
    // editTextChanged fires on each keystroke, so the title is stored as typed, except while the
    // display reports it is showing.
    QObject::connect(edit.Combo_TITRE, &QComboBox::editTextChanged, &edit,
                     [&workspace, &display](const QString& title) {
                         if (!display.isShowing())
                             workspace.title = title;
                     });
}

} // namespace

void wireEditing(const CommandActions& actions, EditingCommands& editing, Workspace& workspace,
                 EditPage& edit, WorkspaceDisplay& display, const CommandRunner& runner) {
    // The timer's single shot and zero interval are set in wireEditors; commands start it only
    // once events are processed, after all wiring is done.
    auto* toolbarRefresh = new QTimer(&edit);
    wireFormatting(actions, editing, display, *toolbarRefresh, runner);
    wireToolbar(*edit.ToolBar1, editing, runner);
    wireEditors(editing, workspace, edit, display, *toolbarRefresh, runner);
    wireMarginAndTitle(workspace, edit, display);
}

} // namespace tavelorn
