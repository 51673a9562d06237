#include "windowlifecycle.h"

#include "app/configuration.h"
#include "app/workspace.h"
#include "editpage.h"
#include "pipeline/usererror.h"
#include "platform/dialogs.h"

#include <QMainWindow>
#include <QTabWidget>

namespace tavelorn {

namespace {

// The stored geometry is the outer frame of the earlier program's window: its borders and
// caption add this much to what we lay out (906 × 681 inside, menu bar included in ours).
constexpr int frameExtraWidth = 16;
constexpr int frameExtraHeight = 39;

} // namespace

bool WindowLifecycle::close() {
    takeLayout();
    try {
        configuration_.ini_save();
    } catch (const std::exception& error) {
        const Answer answer = dialogs_.confirm(
            Question::OkCancel, QString(),
            messageOf(error) +
                QString::fromUtf16(u"\n\nQuitter sans enregistrer la configuration ?"));
        return answer == Answer::Ok;
    }
    return true;
}

void WindowLifecycle::restoreGeometry() {
    const QRect& frame = workspace_.windowGeometry;
    window_.move(frame.topLeft());
    window_.resize(std::max(frame.width() - frameExtraWidth, 100),
                   std::max(frame.height() - frameExtraHeight, 100));
}

void WindowLifecycle::takeLayout() {
    Workspace& workspace = workspace_;
    const QMainWindow& window = window_;
    workspace.windowGeometry = QRect(
        window.pos(), QSize(window.width() + frameExtraWidth, window.height() + frameExtraHeight));
    workspace.headPanelHeight = edit_.headHeight();
    for (const QTabWidget* pages : window.findChildren<QTabWidget*>()) {
        if (int* index = workspace.pages.find(pages->objectName()))
            *index = pages->currentIndex();
    }
}

} // namespace tavelorn
