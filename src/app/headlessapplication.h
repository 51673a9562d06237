#pragma once

#include <QGuiApplication>

namespace tavelorn {

/// The application object of programs that show no window (tools, tests, benchmarks): fonts
/// and documents work, on an off-screen display unless the environment names another.
class HeadlessApplication : public QGuiApplication {
public:
    HeadlessApplication(int& argc, char** argv);
};

} // namespace tavelorn
