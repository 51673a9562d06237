#pragma once

#include "app/catalogue.h"

#include <QWidget>

namespace tavelorn {

struct StyleFont;

class Configuration;
class Dialogs;
class Workspace;

/// The caption bar of a style: shows the style's caption in the style itself. A mouse button
/// pressed on it edits the style (left: the font, right: the background).
class StyleBar : public QWidget {
    Q_OBJECT
public:
    /// `withHelp` adds the small help button of the line styles' bars.
    StyleBar(Workspace& workspace, const Configuration& configuration, Dialogs& dialogs,
             StyleId style, bool withHelp, QWidget* parent = nullptr);

    /// Takes the style's current look and hint.
    void showStyle();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QFont captionFont() const;

    Workspace& workspace_;
    const Configuration& configuration_;
    Dialogs& dialogs_;
    StyleId style_;
};

/// The font a style shows its caption in, and a pattern rule its pattern.
QFont shownFont(const StyleFont& style);

} // namespace tavelorn
