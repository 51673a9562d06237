// Real laboratory results, composed with the built-in configuration.
#include "app/composer.h"
#include "app/workspace.h"
#include "fakes/fakeclipboard.h"
#include "fakes/fakeclock.h"
#include "fakes/fakedialogs.h"
#include "fakes/fakeview.h"
#include "pipeline/rtf/rtfreader.h"
#include "pipeline/textutils.h"
#include "qtprinters.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace tavelorn {
namespace {

// Counts every number in the text by its exact spelling. A decimal with a point or a comma is one
// key, so "4,52" counts once as "4,52" and not as 4 and 52, and "14" and "14.0" are different
// keys.
QMap<QString, int> numbersIn(const QString& text) {
    static const QRegularExpression number(QStringLiteral("\\d+(?:[.,]\\d+)?"));
    QMap<QString, int> counts;
    for (auto it = number.globalMatch(text); it.hasNext();)
        ++counts[it.next().captured()];
    return counts;
}

// Each corpus file, in name order, is loaded into the body, composed and checked four ways. No end
// marker line may remain, no input number may be lost, no dialog message may be shown, and the RTF
// must read back to the same plain text.
TEST(LabReports, ComposeWithoutLosingAnyValue) {
    const QDir folder(QStringLiteral(TAVELORN_CORPUS_DIR "/hprim"));
    const QStringList files = folder.entryList(QDir::Files, QDir::Name);
    // A missing folder also gives an empty list, so a checkout without the corpus skips instead of
    // failing.
    if (files.isEmpty())
        GTEST_SKIP() << "no corpus at " << TAVELORN_CORPUS_DIR;
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        Workspace workspace;
        workspace.RTF_BODY.Lines().LoadFromData(file.readAll());
        const QString input = workspace.RTF_BODY.Text();

        FakeClipboard clipboard;
        FakeView view;
        FakeDialogs dialogs;
        FakeClock clock;
        Composer composer(workspace, clipboard, view, dialogs, clock);
        composer.start(QStringLiteral("NOM=TEST;PRENOM=Patient"));

        const QString output = workspace.RTF.Text();
        for (const QString& line : output.split(QStringLiteral("\r\n")))
            EXPECT_NE(TrimSpaces(line), QStringLiteral("****FINFICHIER****"));
        const QMap<QString, int> produced = numbersIn(output);
        // The output may hold more copies of a number than the input, but not fewer. value() gives
        // 0 for a number the output lacks, so that number fails.
        for (auto [number, count] : numbersIn(input).asKeyValueRange())
            EXPECT_GE(produced.value(number), count) << number.toStdString();
        EXPECT_TRUE(dialogs.messages.empty());

        QTextDocument reread;
        // Reading back the produced RTF into a fresh document must give the same plain text as the
        // composed document.
        rtf::read(workspace.RTF.Rtf(), reread);
        EXPECT_EQ(reread.toPlainText(), workspace.RTF.document().toPlainText());
    }
}

} // namespace
} // namespace tavelorn
