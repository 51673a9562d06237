#include "compositionnotice.h"

#include <QStatusBar>

namespace tavelorn {

const QString CompositionNotice::message = QStringLiteral("Composition…");

CompositionNotice::CompositionNotice(QStatusBar& statusBar)
    : statusBar_(statusBar) {
    statusBar_.showMessage(message);
    // The composition holds the event loop: the message is painted now or never.
    statusBar_.repaint();
}

CompositionNotice::~CompositionNotice() {
    statusBar_.clearMessage();
}

} // namespace tavelorn
