/*
 * Tests ClipboardReader::readInto, which fills a body from a fake clipboard and can ask or warn
 * through fake dialogs. Content over five million characters brings a yes/no question in French
 * giving its size, and declining it leaves the body empty and the clipboard unwritten. A declined
 * content, or RTF reported unreadable, is not raised again until the clipboard is offered anew.
 * Unreadable RTF is reported while its plain text is read. No second box opens while one is
 * showing, even when a timer tick reads again behind it.
 */
#include "app/clipboardreader.h"
#include "fakes/fakeclipboard.h"
#include "fakes/fakedialogs.h"
#include "pipeline/richdocument.h"
#include "qtprinters.h"

#include <gtest/gtest.h>

namespace tavelorn {
namespace {

const QString deepRtfReason = QStringLiteral(
    "Le presse-papiers contient un document RTF illisible : groupes imbriqués trop profondément");

// 100000 nested groups, deep enough that the reader reports the RTF as unreadable.
QByteArray deeplyNestedRtf() {
    return "{\\rtf1 " + QByteArray(100000, '{') + "x" + QByteArray(100000, '}') + "}";
}

QString largeQuestion(const char* megabytes) {
    return QStringLiteral("Le presse-papiers contient %1 Mo de texte. Le lire quand même ?")
        .arg(QLatin1String(megabytes));
}

class ClipboardReaderTest : public testing::Test {
protected:
    FakeClipboard clipboard;
    FakeDialogs dialogs;
    ClipboardReader reader{clipboard, dialogs};
    RichDocument body;
};

TEST_F(ClipboardReaderTest, AsksBeforeReadingAResultOverFiveMegabytesAndSaysItsSizeInFrench) {
    struct Case {
        const char* name;
        ClipboardContent content;
        const char* megabytes; ///< nullptr: read without a question
    };
    // Plain text is measured in characters: exactly 5,000,000 is read without asking and one more
    // is asked about; below ten the size has one decimal with a comma (6,240,000 gives "6,2"),
    // from ten it is rounded to whole (12,600,000 gives "13"); RTF alone is measured by its bytes,
    // but RTF that sits beside a short plain text is read without asking however large.
    const Case cases[] = {
        {"a text of exactly five megabytes is read", {{}, QString(5'000'000, u'x')}, nullptr},
        {"a text one character over is asked about", {{}, QString(5'000'001, u'x')}, "5,0"},
        {"one decimal below ten megabytes", {{}, QString(6'240'000, u'x')}, "6,2"},
        {"whole megabytes from ten", {{}, QString(12'600'000, u'x')}, "13"},
        {"rtf offered alone counts by its bytes",
         {"{\\rtf1 " + QByteArray(7'000'000, 'x') + "}", {}},
         "7,0"},
        {"rtf large for its pictures beside a short text is read",
         {"{\\rtf1 court{\\pict " + QByteArray(8'000'000, '0') + "}}", QStringLiteral("court")},
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.messages.clear();
        body.Clear();
        clipboard.offer(c.content);
        reader.readInto(body);
        if (!c.megabytes) {
            EXPECT_TRUE(dialogs.messages.empty());
            EXPECT_FALSE(body.Text().isEmpty());
            continue;
        }
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].text, largeQuestion(c.megabytes));
        // questions.back() is the kind of the last question asked.
        EXPECT_EQ(dialogs.questions.back(), Question::YesNo);
    }
}

TEST_F(ClipboardReaderTest, NoLeavesTheBodyEmptyAndTheClipboardAsItWas) {
    const QString large = QString(6'000'000, u'x');
    clipboard.offer({{}, large});
    // The answer queued for the size question.
    dialogs.answers = {Answer::No};
    reader.readInto(body);
    EXPECT_EQ(body.Text().size(), 0);
    // No write shows the reader left the clipboard as it found it after a No.
    EXPECT_EQ(clipboard.writes, 0);
    EXPECT_EQ(clipboard.content.plainText.size(), large.size());
}

TEST_F(ClipboardReaderTest, YesReadsTheLargeResult) {
    clipboard.offer({{}, QString(6'000'000, u'x')});
    dialogs.answers = {Answer::Yes};
    reader.readInto(body);
    EXPECT_EQ(body.Text().size(), 6'000'000);
}

// Each call stands for a timer tick; content already declined must not bring the question back.
TEST_F(ClipboardReaderTest, AResultDeclinedIsNotAskedAboutAgainUntilTheClipboardChanges) {
    const ClipboardContent large{{}, QString(6'000'000, u'x')};
    clipboard.offer(large);
    for (int tick = 0; tick < 3; ++tick)
        reader.readInto(body);
    EXPECT_EQ(dialogs.questions.size(), 1u) << "asked once for the same content";
    EXPECT_EQ(body.Text().size(), 0);

    // Offering the same content again counts as a new copy and is asked about again.
    clipboard.offer(large);
    reader.readInto(body);
    EXPECT_EQ(dialogs.questions.size(), 2u) << "copied again, it is asked about again";

    clipboard.offer({{}, QStringLiteral("le résultat suivant")});
    reader.readInto(body);
    EXPECT_EQ(body.Text(), QStringLiteral("le résultat suivant"));
}

// The timer goes on ticking behind a modal box: these dialogs read again while they are open.
class DialogsTickingBehind : public FakeDialogs {
public:
    // Each box first runs tickBehind, so the reader is called again while its box is still open.
    Answer confirm(Question question, const QString& caption, const QString& text) override {
        tickBehind();
        return FakeDialogs::confirm(question, caption, text);
    }
    void message(MessageKind kind, const QString& caption, const QString& text) override {
        tickBehind();
        FakeDialogs::message(kind, caption, text);
    }

    std::function<void()> tickBehind;
};

TEST(ClipboardReader, ReadsNothingMoreWhileItsBoxIsOpen) {
    const std::pair<const char*, ClipboardContent> contents[] = {
        {"the question about a large result", {{}, QString(6'000'000, u'x')}},
        {"the message about unreadable rtf", {deeplyNestedRtf(), {}}},
    };
    for (const auto& [name, content] : contents) {
        SCOPED_TRACE(name);
        FakeClipboard clipboard;
        DialogsTickingBehind dialogs;
        ClipboardReader reader(clipboard, dialogs);
        RichDocument body;
        // The tick reads into the same body; a single message shows the reader opened no second
        // box during the first.
        dialogs.tickBehind = [&reader, &body] { reader.readInto(body); };
        clipboard.offer(content);
        reader.readInto(body);
        EXPECT_EQ(dialogs.messages.size(), 1u);
    }
}

TEST_F(ClipboardReaderTest, UnreadableRtfIsSaidInFrenchAndItsPlainTextRead) {
    clipboard.offer({deeplyNestedRtf(), QStringLiteral("le texte brut")});
    reader.readInto(body);
    EXPECT_EQ(body.Text(), QStringLiteral("le texte brut"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].kind, MessageKind::Warning);
    EXPECT_EQ(dialogs.messages[0].text, deepRtfReason);
}

TEST_F(ClipboardReaderTest, UnreadableRtfAloneIsSaidOnceForTheSameContent) {
    // Unreadable RTF with no plain text leaves the body empty and is reported once over three
    // ticks; once readable RTF is offered it is read.
    clipboard.offer({deeplyNestedRtf(), {}});
    for (int tick = 0; tick < 3; ++tick)
        reader.readInto(body);
    EXPECT_EQ(body.Text(), QString());
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, deepRtfReason);

    clipboard.offer({"{\\rtf1 lisible}", {}});
    reader.readInto(body);
    EXPECT_EQ(body.Text(), QStringLiteral("lisible"));
}

// With nothing to read, nothing is remembered, so content set directly on the fake, without an
// offer, is still read on the next call.
TEST_F(ClipboardReaderTest, AnEmptyClipboardIsReadAgainAtEveryTick) {
    reader.readInto(body);
    clipboard.content = {{}, QStringLiteral("arrivé sans que le presse-papiers le dise")};
    reader.readInto(body);
    EXPECT_EQ(body.Text(), QStringLiteral("arrivé sans que le presse-papiers le dise"));
}

} // namespace
} // namespace tavelorn
