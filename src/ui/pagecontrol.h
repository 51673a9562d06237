#pragma once

#include <QTabWidget>

namespace tavelorn {

/// A page control that tells the pages the user selects from those the program shows.
class PageControl : public QTabWidget {
    Q_OBJECT
public:
    explicit PageControl(QWidget* parent = nullptr)
        : QTabWidget(parent) {
        connect(this, &QTabWidget::currentChanged, this, [this](int index) {
            if (!showingByCommand_)
                Q_EMIT pageSelectedByHand(index);
        });
    }

    void showByCommand(int index) {
        showingByCommand_ = true;
        setCurrentIndex(index);
        showingByCommand_ = false;
    }

Q_SIGNALS:
    void pageSelectedByHand(int index);

protected:
    /// Each page's tab shows the page's icon.
    void tabInserted(int index) override;

private:
    bool showingByCommand_ = false;
};

} // namespace tavelorn
