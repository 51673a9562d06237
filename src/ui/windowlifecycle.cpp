#include "windowlifecycle.h"

#include "actions.h"
#include "app/composer.h"
#include "app/configuration.h"
#include "app/workspace.h"
#include "editpage.h"
#include "output/copycommands.h"
#include "pipeline/usererror.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "viewoptions.h"
#include "workspacedisplay.h"

#include <QMainWindow>
#include <QTabWidget>

namespace tavelorn {

namespace {

// The stored geometry is the outer frame of the earlier program's window: its borders and
// caption add this much to what we lay out (906 × 681 inside, menu bar included in ours).
constexpr int frameExtraWidth = 16;
constexpr int frameExtraHeight = 39;

} // namespace

WindowLifecycle::WindowLifecycle(const WindowParts& parts, WorkspaceDisplay& display,
                                 ViewOptions& viewOptions, QString argument)
    : parts_(parts)
    , display_(display)
    , viewOptions_(viewOptions)
    , argument_(std::move(argument)) {}

void WindowLifecycle::start() {
    // What reads or writes the clipboard waits until the program may (a Wayland client once its
    // window has the keyboard focus), so that the result is composed as it arrives and the
    // automatic copy is not refused.
    Clipboard& clipboard = parts_.ports.clipboard;
    if (parts_.workspace.isChecked(ProcessingOption::AutoCopyMode))
        clipboard.whenAvailable(
            [this] { parts_.run([this] { parts_.copy.DoAutoCOPY(argument_); }); });
    viewOptions_.applyAll();
    display_.showPrinters();
    clipboard.whenAvailable([this] {
        parts_.run([this] { parts_.composer.start(argument_); });
        display_.showWorkspace();
    });
}

bool WindowLifecycle::close() {
    takeLayout();
    try {
        parts_.configuration.ini_save();
    } catch (const std::exception& error) {
        const Answer answer = parts_.ports.dialogs.confirm(
            Question::OkCancel, QString(),
            messageOf(error) +
                QString::fromUtf16(u"\n\nQuitter sans enregistrer la configuration ?"));
        return answer == Answer::Ok;
    }
    return true;
}

void WindowLifecycle::restoreGeometry() {
    const QRect& frame = parts_.workspace.windowGeometry;
    parts_.window.move(frame.topLeft());
    parts_.window.resize(std::max(frame.width() - frameExtraWidth, 100),
                         std::max(frame.height() - frameExtraHeight, 100));
}

void WindowLifecycle::takeLayout() {
    Workspace& workspace = parts_.workspace;
    const QMainWindow& window = parts_.window;
    workspace.windowGeometry = QRect(
        window.pos(), QSize(window.width() + frameExtraWidth, window.height() + frameExtraHeight));
    workspace.headPanelHeight = parts_.edit.headHeight();
    for (const QTabWidget* pages : window.findChildren<QTabWidget*>()) {
        if (int* index = workspace.pages.find(pages->objectName()))
            *index = pages->currentIndex();
    }
}

} // namespace tavelorn
