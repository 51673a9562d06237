#pragma once

#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace tavelorn {

/// A panel under a caption bar: white bold text on the caption colour, and optionally a
/// small button at the bar's right end.
class CaptionPanel : public QWidget {
    Q_OBJECT
public:
    enum class Button { None, Menu };

    CaptionPanel(const QString& caption, Button button, QWidget* parent = nullptr);

    /// Where the panel's controls go.
    QVBoxLayout* content() const { return content_; }

Q_SIGNALS:
    void barButtonClicked();

private:
    QVBoxLayout* content_;
};

} // namespace tavelorn
