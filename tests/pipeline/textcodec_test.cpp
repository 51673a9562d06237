/*
 * Checks how decodeText picks an encoding and how encodeText writes text back. A byte-order mark
 * decides on its own. Without one, the cases fix the rule: there must be at least eight valid
 * multi-byte UTF-8 sequences for each stray byte. A text with no sequence at all, plain ASCII
 * included, is read as Windows-1252.
 */
#include "pipeline/textcodec.h"

#include <gtest/gtest.h>

namespace tavelorn {
namespace {

// `count` times "é" in UTF-8: as many valid two-byte sequences.
QByteArray accentsInUtf8(int count) {
    return QByteArray("\xC3\xA9").repeated(count);
}

TEST(TextCodec, ReadsATextByItsMarkElseAsUtf8WhenNearlyAllOfItIsElseAsWindows1252) {
    struct Case {
        const char* name;
        QByteArray bytes;
        TextEncoding encoding;
        QString text;
    };
    const QString accents8 = QString(8, u'é');
    // The thresholds: 8 sequences with 1 stray byte give UTF-8, and so do 16 with 2. Seven with 1,
    // and 15 with 2, fall back to Windows-1252. A four-byte sequence counts once, so 4 + 3 = 7
    // sequences with one stray byte stay Windows-1252.
    const Case cases[] = {
        {"ascii is windows-1252, so that a new entry stays in that code page", "Conclusion",
         TextEncoding::Windows1252, "Conclusion"},
        {"valid utf-8", "cr\xC3\xA9\x61tinine", TextEncoding::Utf8, "créatinine"},
        {"a french windows-1252 text", "R\xE9sultat : h\xE9maties \xE9lev\xE9\x65s \xE0 5 \xB0",
         TextEncoding::Windows1252, "Résultat : hématies élevées à 5 °"},
        {"a windows-1252 text whose accents happen to form one utf-8 sequence",
         "\xC3\xA9t\xE9 \xE9t\xE9", TextEncoding::Windows1252, "Ã©té été"},
        {"eight utf-8 sequences and one stray byte are utf-8",
         accentsInUtf8(4) + " \xE9 " + accentsInUtf8(4), TextEncoding::Utf8,
         QString(4, u'é') + " \uFFFD " + QString(4, u'é')},
        {"seven utf-8 sequences and one stray byte are windows-1252", accentsInUtf8(7) + "\xE9",
         TextEncoding::Windows1252, QString("Ã©").repeated(7) + u'é'},
        {"sixteen utf-8 sequences and two stray bytes are utf-8", accentsInUtf8(16) + "\xE9\xE8",
         TextEncoding::Utf8, QString(16, u'é') + "\uFFFD\uFFFD"},
        {"fifteen utf-8 sequences and two stray bytes are windows-1252",
         accentsInUtf8(15) + "\xE9\xE8", TextEncoding::Windows1252,
         QString("Ã©").repeated(15) + "éè"},
        {"a replacement character written in the file is a valid sequence",
         QByteArray("\xEF\xBF\xBD").repeated(8) + "\xE9", TextEncoding::Utf8,
         QString(9, QChar::ReplacementCharacter)},
        {"a character beyond the first plane is one sequence",
         QByteArray("\xF0\x9F\x98\x80").repeated(4) + accentsInUtf8(3) + "\xE9",
         TextEncoding::Windows1252, QString("ðŸ˜€").repeated(4) + QString("Ã©").repeated(3) + u'é'},
        {"a mark says utf-8 whatever follows", "\xEF\xBB\xBF\xE9t\xE9", TextEncoding::Utf8WithBom,
         "\uFFFDt\uFFFD"},
        {"a mark says utf-16", QByteArray("\xFF\xFEx\0\xE9\0", 6), TextEncoding::Utf16LE, "xé"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DecodedText decoded = decodeText(c.bytes);
        EXPECT_EQ(decoded.encoding, c.encoding);
        EXPECT_EQ(decoded.text, c.text);
    }
}

TEST(TextCodec, AUtf8TextWithAStrayByteIsWrittenBackInUtf8) {
    // There are ten valid sequences (seven é, plus â, œ and è) against the one stray byte 0xE8 in
    // "Fièvre". That meets the eight-to-one ratio, so the whole text is UTF-8.
    const QByteArray bytes = "Cr\xC3\xA9\x61tinine \xC3\xA9lev\xC3\xA9\x65\r\n"
                             "H\xC3\xA9maties, h\xC3\xA9moglobine, \xC3\xA9osinophiles\r\n"
                             "Ur\xC3\xA9\x65, \xC3\xA2ge, \xC5\x93\x64\xC3\xA8me\r\n"
                             "Fi\xE8vre\r\n";
    const DecodedText decoded = decodeText(bytes);
    ASSERT_EQ(decoded.encoding, TextEncoding::Utf8);
    EXPECT_TRUE(decoded.text.startsWith("Créatinine élevée\r\nHématies"));
    EXPECT_TRUE(decoded.text.endsWith("œdème\r\nFi\uFFFDvre\r\n"));
    // Decoding turned the stray byte into U+FFFD. Writing back in UTF-8 therefore puts that
    // character's three bytes where 0xE8 stood and leaves every other byte unchanged.
    QByteArray written = bytes;
    written.replace("\xE8", "\xEF\xBF\xBD");
    EXPECT_EQ(encodeText(decoded.text, decoded.encoding), written);
}

} // namespace
} // namespace tavelorn
