/*
 * Tests ReceivedResult, which copies a RichDocument body when receive is called. The copy keeps
 * its text and character formats whatever the body becomes afterwards. It is empty before a
 * receive and after clear. restoreInto writes it back so that the body's RTF equals, byte for
 * byte, what it was on arrival. The restore test runs once for each of five ways of filling the
 * body, from plain text to nothing at all.
 */
#include "app/receivedresult.h"
#include "pipeline/richdocument.h"

#include <QTextBlock>
#include <gtest/gtest.h>

namespace tavelorn {
namespace {

TEST(ReceivedResult, KeepsTheResultWithItsLooksWhateverTheBodyBecomes) {
    RichDocument body;
    body.SetText("Hémoglobine : 14\r\nConclusion : normal\r\n");
    body.SetSelStart(0);
    // The first 11 characters are "Hémoglobine", so only that word becomes bold.
    body.SetSelLength(11);
    body.SelAttributes().SetStyle(FontStyle::Bold, true);
    ReceivedResult received;
    received.receive(body);
    // Deleting a line and then replacing the whole text must not reach the copy taken by receive.
    body.Lines().Delete(1);
    body.SetText("changed");
    // The trailing CRLF does not yield a third, empty line.
    EXPECT_EQ(received.lines(), (QStringList{"Hémoglobine : 14", "Conclusion : normal"}));
    // The first fragment of the first block of the copy is the bolded word, so its weight shows
    // whether formats were kept.
    EXPECT_TRUE(received.document().begin().begin().fragment().charFormat().fontWeight() >=
                QFont::Bold);
}

TEST(ReceivedResult, IsEmptyUntilAResultArrivesAndOnceItIsForgotten) {
    ReceivedResult received;
    EXPECT_TRUE(received.isEmpty());
    EXPECT_TRUE(received.lines().isEmpty());
    RichDocument body;
    body.SetText("résultat");
    received.receive(body);
    EXPECT_FALSE(received.isEmpty());
    received.clear();
    EXPECT_TRUE(received.isEmpty());
    EXPECT_TRUE(received.lines().isEmpty());
}

// One way of filling the body. name also becomes the test name suffix.
struct Arrival {
    const char* name;
    void (*fill)(RichDocument& body);
};

class ResultRestored : public testing::TestWithParam<Arrival> {};

// Whatever way it is kept, the result given back is the one that arrived, looks included.
TEST_P(ResultRestored, GivesTheBodyBackAsItArrived) {
    RichDocument body;
    GetParam().fill(body);
    // The RTF and lines are taken before receive, so they are what the result was on arrival.
    const QByteArray arrived = body.Rtf();
    const QStringList lines = body.Lines().All();
    ReceivedResult received;
    received.receive(body);
    body.SetText("changed by the rules");
    EXPECT_EQ(received.lines(), lines);
    // textIn is false while the body holds other text and true once the result is restored into
    // it.
    EXPECT_FALSE(received.textIn(body));
    received.restoreInto(body);
    EXPECT_TRUE(received.textIn(body));
    EXPECT_EQ(body.Rtf(), arrived);
    EXPECT_EQ(received.document().toPlainText(), body.document().toPlainText());
}

INSTANTIATE_TEST_SUITE_P(
    Arrivals, ResultRestored,
    testing::Values(Arrival{"PlainText",
                            [](RichDocument& body) {
                                // The blank middle line and the trailing CRLF check that empty
                                // lines survive the round trip.
                                body.SetText("Hémoglobine : 14\r\n\r\nFin\r\n");
                            }},
                    Arrival{"PlainTextInAFont",
                            [](RichDocument& body) {
                                body.SetText("Hémoglobine : 14\r\nFin");
                                body.SelectAll();
                                body.SelAttributes().SetSize(14);
                            }},
                    Arrival{"OneWordInBold",
                            [](RichDocument& body) {
                                body.SetText("Hémoglobine : 14\r\nFin");
                                body.SetSelStart(0);
                                // Only the first four characters become bold, so the format
                                // changes inside a word.
                                body.SetSelLength(4);
                                body.SelAttributes().SetStyle(FontStyle::Bold, true);
                            }},
                    Arrival{"ACentredLine",
                            [](RichDocument& body) {
                                body.SetText("TITRE\r\nHémoglobine : 14");
                                body.SetSelStart(0);
                                // With the cursor at 0, the paragraph format applies to the first
                                // line only.
                                body.Paragraph().SetAlignment(Alignment::Center);
                            }},
                    Arrival{"Nothing", [](RichDocument&) {}}),
    [](const testing::TestParamInfo<Arrival>& arrival) { return arrival.param.name; });

} // namespace
} // namespace tavelorn
