#pragma once

#include "pipeline/textattributes.h"

#include <QColor>
#include <QString>
#include <optional>

namespace tavelorn {

enum class MessageKind { Plain, Information, Warning };
enum class Answer { Ok, Cancel, Yes, No };
enum class Question { OkCancel, YesNo, YesNoCancel };

/// The standard dialogs.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    virtual void message(MessageKind kind, const QString& caption, const QString& text) = 0;
    virtual Answer confirm(Question question, const QString& caption, const QString& text) = 0;
    /// An input box with one prefilled field; nothing when the user cancels.
    virtual std::optional<QString> input(const QString& caption, const QString& prompt,
                                         const QString& value) = 0;
    virtual std::optional<CharAttributes> chooseFont(const CharAttributes& current) = 0;
    virtual std::optional<QColor> chooseColor(const QColor& current) = 0;
    /// A save-file dialog; nothing when the user cancels.
    virtual std::optional<QString> saveFileName(const QString& caption, const QString& folder,
                                                const QString& proposedName,
                                                const QString& filter) = 0;
};

} // namespace tavelorn
