// Feeds arbitrary bytes to the RTF reader; whatever it reads must survive a write and a
// second read with the same text.
#include "app/headlessapplication.h"
#include "pipeline/rtf/rtfreader.h"
#include "pipeline/rtf/rtfwriter.h"

#include <QTextDocument>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static tavelorn::HeadlessApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tavelorn;
    const QByteArrayView input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QTextDocument first;
    try {
        rtf::read(input, first);
    } catch (const rtf::ReadError&) {
        return 0;
    }
    QTextDocument second;
    rtf::read(rtf::write(first), second);
    if (first.toRawText() != second.toRawText())
        std::abort();
    return 0;
}
