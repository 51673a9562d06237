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
    body.SetSelLength(11);
    body.SelAttributes().SetStyle(FontStyle::Bold, true);
    ReceivedResult received;
    received.receive(body);
    body.Lines().Delete(1);
    body.SetText("changed");
    EXPECT_EQ(received.lines(), (QStringList{"Hémoglobine : 14", "Conclusion : normal"}));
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

} // namespace
} // namespace tavelorn
