#pragma once

#include <QLineEdit>
#include <QStyledItemDelegate>

namespace tavelorn {

/// Cell editing that reaches the table at every keystroke: a rule still being typed when the
/// configuration is saved or the window closed is saved with it.
class LiveEditDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            auto* self = const_cast<LiveEditDelegate*>(this);
            connect(line, &QLineEdit::textEdited, self,
                    [self, line] { Q_EMIT self->commitData(line); });
        }
        return editor;
    }
};

} // namespace tavelorn
