/*
 * Implements the platform dialogs with Qt widgets, each shown modally over parent_, which can be
 * set at construction or changed later with setParent.
 */
#pragma once

#include "platform/dialogs.h"

class QWidget;

namespace tavelorn {

/// The standard dialogs of the desktop, over the window `parent`.
class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget* parent = nullptr)
        : parent_(parent) {}

    // Only later dialogs use the new window. A dialog that is already open keeps its parent.
    void setParent(QWidget* parent) { parent_ = parent; }

    void message(MessageKind kind, const QString& caption, const QString& text) override;
    Answer confirm(Question question, const QString& caption, const QString& text) override;
    std::optional<QString> input(const QString& caption, const QString& prompt,
                                 const QString& value) override;
    std::optional<CharAttributes> chooseFont(const CharAttributes& current) override;
    std::optional<QColor> chooseColor(const QColor& current) override;
    std::optional<QString> saveFileName(const QString& caption, const QString& folder,
                                        const QString& proposedName,
                                        const QString& filter) override;

private:
    // May be null, in which case each dialog opens as a top-level window.
    QWidget* parent_;
};

} // namespace tavelorn
