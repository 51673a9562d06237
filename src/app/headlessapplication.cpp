#include "headlessapplication.h"

namespace tavelorn {

namespace {

int& withOffscreenPlatform(int& argc) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return argc;
}

} // namespace

HeadlessApplication::HeadlessApplication(int& argc, char** argv)
    : QGuiApplication(withOffscreenPlatform(argc), argv) {}

} // namespace tavelorn
