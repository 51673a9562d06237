// Composes arbitrary bytes as a result's body with the built-in rules: whatever the labs send,
// the composition ends (or reports an error) without crashing or hanging.
#include "app/composer.h"
#include "app/headlessapplication.h"
#include "app/headlessports.h"
#include "app/workspace.h"
#include "pipeline/usererror.h"
#include "platform/clock.h"

namespace {

class FixedClock : public tavelorn::Clock {
public:
    QDateTime now() const override { return QDateTime(QDate(2026, 12, 12), QTime(9, 30)); }
    QString shortDate(const QDate& date) const override { return date.toString(Qt::ISODate); }
    QString longTime(const QTime& time) const override { return time.toString(Qt::ISODate); }
    QString inWords(const QDateTime& moment) const override { return moment.toString(Qt::ISODate); }
    int compare(const QString& a, const QString& b) const override {
        return a.compare(b, Qt::CaseInsensitive);
    }
    int compareWithCase(const QString& a, const QString& b) const override { return a.compare(b); }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static tavelorn::HeadlessApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tavelorn;
    Workspace workspace;
    NoClipboard clipboard;
    HeadlessView view;
    ConsoleDialogs dialogs;
    const FixedClock clock;
    workspace.list(LineListId::Titles).lines << QStringLiteral("BIOCHIMIE");
    workspace.list(LineListId::Paragraphs).lines << QStringLiteral("Conclusion");
    workspace.list(LineListId::Highlights).lines << QStringLiteral("*");
    try {
        workspace.RTF_BODY.Lines().LoadFromData(
            QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
        Composer(workspace, clipboard, view, dialogs, clock)
            .COMMANDE(QStringLiteral("NOM=<PRENOM>;PRENOM=Jean;\"A=<B>;\";B"));
    } catch (const UserError&) {
        // a report the rules cannot take, said to the user
    }
    return 0;
}
