#pragma once

#include "platform/shell.h"

namespace tavelorn {

/// The desktop shell: links and documents open with the programs the desktop associates
/// with them, texts in its text editor, programs start on their own, files go to the trash.
class QtShell : public Shell {
public:
    bool open(const QUrl& link) override;
    qsizetype longestLink() const override;
    bool openText(const QString& path) override;
    bool start(const QString& program, const QStringList& arguments) override;
    bool moveToTrash(const QString& path) override;
    bool isInstalled(const QString& program) const override;
    QStringList currentDesktops() const override;
};

} // namespace tavelorn
