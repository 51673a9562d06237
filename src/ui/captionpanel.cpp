/*
 * Builds a panel with a top bar above an empty vertical layout that callers fill through
 * content(). The bar is filled with the palette's highlight colour and shows the caption in bold
 * white. With Button::Menu the bar also holds a flat arrow button, whose clicks are passed on as
 * barButtonClicked.
 */
#include "captionpanel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace tavelorn {

CaptionPanel::CaptionPanel(const QString& caption, Button button, QWidget* parent)
    : QWidget(parent) {
    auto* bar = new QWidget(this);
    // Without auto-fill the bar's Window colour would not be painted, and the white caption would
    // sit on the parent's background.
    bar->setAutoFillBackground(true);
    QPalette colours = bar->palette();
    colours.setColor(QPalette::Window, palette().color(QPalette::Highlight));
    colours.setColor(QPalette::WindowText, Qt::white);
    bar->setPalette(colours);
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(6, 2, 2, 2);
    auto* label = new QLabel(caption, bar);
    label->setFont(QFont(QStringLiteral("Tahoma"), 10, QFont::Bold));
    barLayout->addWidget(label, 1);
    if (button == Button::Menu) {
        auto* menuButton = new QToolButton(bar);
        menuButton->setText(QStringLiteral("▾"));
        menuButton->setAutoRaise(true);
        menuButton->setFocusPolicy(Qt::NoFocus);
        barLayout->addWidget(menuButton);
        connect(menuButton, &QToolButton::clicked, this, &CaptionPanel::barButtonClicked);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    content_ = new QVBoxLayout;
    content_->setContentsMargins(0, 0, 0, 0);
    content_->setSpacing(0);
    layout->addLayout(content_, 1);
}

} // namespace tavelorn
