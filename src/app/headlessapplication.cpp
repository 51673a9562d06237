#include "headlessapplication.h"

#include <QDir>
#include <QFile>

namespace tavelorn {

namespace {

int& withOffscreenPlatform(int& argc) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef Q_OS_UNIX
    // Without a desktop session there is no runtime folder; Qt makes one and warns about it
    // on every run, in the middle of what a tool prints.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString folder =
            QDir::tempPath() + QStringLiteral("/runtime-") + qEnvironmentVariable("USER");
        if (QDir().mkpath(folder)) {
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ExeOwner);
            qputenv("XDG_RUNTIME_DIR", folder.toLocal8Bit());
        }
    }
#endif
    return argc;
}

} // namespace

HeadlessApplication::HeadlessApplication(int& argc, char** argv)
    : QGuiApplication(withOffscreenPlatform(argc), argv) {}

} // namespace tavelorn
