#pragma once

#include "platform/shell.h"

#include <QFile>
#include <QSet>
#include <vector>

namespace tavelorn {

/// A shell that records what it was asked to open, start and throw away.
class FakeShell : public Shell {
public:
    struct Started {
        QString program;
        QStringList arguments;
    };

    bool open(const QUrl& link) override {
        opened.push_back(link);
        return opens;
    }
    qsizetype longestLink() const override { return linkLimit; }
    bool openText(const QString& path) override {
        textsOpened.push_back(path);
        return opens;
    }
    bool start(const QString& program, const QStringList& arguments) override {
        started.push_back({program, arguments});
        return installed.contains(program);
    }
    bool moveToTrash(const QString& path) override {
        trashed.push_back(path);
        return keepsInTrash && QFile::remove(path);
    }
    bool isInstalled(const QString& program) const override { return installed.contains(program); }
    QStringList currentDesktops() const override { return desktops; }

    bool opens = true; ///< false: no program opens links or texts
    qsizetype linkLimit = 131071;
    bool keepsInTrash = true; ///< false: the trash refuses files
    QSet<QString> installed;
    QStringList desktops;
    std::vector<QUrl> opened;
    std::vector<QString> textsOpened;
    std::vector<Started> started;
    std::vector<QString> trashed;
};

} // namespace tavelorn
