/*
 * Draws a style's caption bar in that style's own font and colours, reading the style from the
 * workspace at each paint and size query, so showStyle is all a change needs. A mouse press passes
 * its button to editStyleByClick, shows any exception it throws as a warning, then shows the style
 * again. The constructor can add a help button pushed to the right by a stretch.
 */
#include "stylebar.h"

#include "app/styleediting.h"
#include "app/workspace.h"
#include "pipeline/usererror.h"
#include "platform/dialogs.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

namespace tavelorn {

namespace {

// Space in pixels kept on each side of the caption, and above and below it in sizeHint.
constexpr int padding = 6;

// A value that resolves to an invalid QColor falls back to the palette colour passed in.
QColor shownColor(ColorValue value, const QColor& automatic) {
    const QColor color = resolveColor(value);
    return color.isValid() ? color : automatic;
}

} // namespace

StyleBar::StyleBar(Workspace& workspace, const Configuration& configuration, Dialogs& dialogs,
                   StyleId style, bool withHelp, QWidget* parent)
    : QWidget(parent)
    , workspace_(workspace)
    , configuration_(configuration)
    , dialogs_(dialogs)
    , style_(style) {
    setObjectName(storedName(style));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    if (withHelp) {
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(padding, 2, 2, 2);
        layout->addStretch();
        auto* help = new QToolButton(this);
        help->setText(QStringLiteral("?"));
        help->setAutoRaise(true);
        help->setFocusPolicy(Qt::NoFocus);
        connect(help, &QToolButton::clicked, this, [this] { showStyleHelp(dialogs_); });
        layout->addWidget(help);
    }
    // Sets the tooltip and size from the style before the first paint.
    showStyle();
}

void StyleBar::showStyle() {
    setToolTip(workspace_.style(style_).hint);
    // sizeHint depends on the caption and its font, so the layout is told to query it again.
    updateGeometry();
    update();
}

// A size of zero or less keeps QFont's default point size.
QFont shownFont(const StyleFont& style) {
    QFont font(style.name);
    if (style.size > 0)
        font.setPointSize(style.size);
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    font.setStrikeOut(style.strikeOut);
    return font;
}

QFont StyleBar::captionFont() const {
    return shownFont(workspace_.style(style_).font);
}

QSize StyleBar::sizeHint() const {
    const QFontMetrics metrics(captionFont());
    const int width = metrics.horizontalAdvance(workspace_.style(style_).caption);
    // The height is at least 24 pixels: font height 14 gives 14 + 12 = 26, while height 10 gives
    // 22, raised to 24.
    return {width + 2 * padding, std::max(metrics.height() + 2 * padding, 24)};
}

QSize StyleBar::minimumSizeHint() const {
    // The width may shrink to the padding alone, clipping the caption; the height stays that of
    // sizeHint.
    return {2 * padding, sizeHint().height()};
}

void StyleBar::paintEvent(QPaintEvent*) {
    const StyleRecord& style = workspace_.style(style_);
    QPainter painter(this);
    painter.fillRect(rect(), shownColor(style.background, palette().color(QPalette::Window)));
    painter.setFont(captionFont());
    painter.setPen(shownColor(style.font.color, palette().color(QPalette::WindowText)));
    painter.drawText(rect().adjusted(padding, 0, -padding, 0), Qt::AlignVCenter | Qt::AlignLeft,
                     style.caption);
}

void StyleBar::mousePressEvent(QMouseEvent* event) {
    // Accepted so the press is not passed on to the parent widget.
    event->accept();
    try {
        editStyleByClick(workspace_, configuration_, dialogs_, style_, event->button());
    } catch (const std::exception& error) {
        dialogs_.message(MessageKind::Warning, QString(), messageOf(error));
    }
    // Runs after a success or a failure alike, so the bar always shows the style as it now stands.
    showStyle();
}

} // namespace tavelorn
