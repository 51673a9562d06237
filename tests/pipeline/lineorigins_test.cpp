/*
 * Checks how LineOrigins maps each current line to the one-based number of the source line it came
 * from. Lines can be kept, split, joined and placed inside a larger document, and the tests check
 * the mapping after each step. New origins of n lines read 1 to n.
 */
#include "pipeline/lineorigins.h"

#include <gtest/gtest.h>

namespace tavelorn {
namespace {

// Reads every origin from index 0 to count() - 1, so one comparison checks the whole mapping in
// order.
std::vector<int> all(const LineOrigins& origins) {
    std::vector<int> lines;
    for (int line = 0; line < origins.count(); ++line)
        lines.push_back(origins.at(line));
    return lines;
}

TEST(LineOrigins, DeletedLinesTakeTheirOriginsAlong) {
    LineOrigins origins(5);
    // Keeping indices 0, 2 and 4 of five lines leaves origins 1, 3 and 5. Asking past the three
    // remaining lines gives 0, not an error.
    origins.keep({0, 2, 4});
    EXPECT_EQ(all(origins), (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(origins.at(3), 0) << "a line beyond the known ones";
}

TEST(LineOrigins, EveryPartOfASplitLineKeepsItsOrigin) {
    LineOrigins origins(3);
    origins.breakLine(1);
    EXPECT_EQ(all(origins), (std::vector<int>{1, 2, 2, 3}));
    origins.breakLines({0, 0, 3});
    EXPECT_EQ(all(origins), (std::vector<int>{1, 1, 1, 2, 2, 3, 3}));
}

TEST(LineOrigins, APassageOverSeveralLinesReplacedMakesThemOne) {
    LineOrigins origins(6);
    origins.replaceBreaks({1, 4}, 1, 0);
    EXPECT_EQ(all(origins), (std::vector<int>{1, 2, 4, 5}));
    // Adding two breaks at break 0 turns the first line into three lines, all of origin 1.
    origins.replaceBreaks({0}, 0, 2);
    EXPECT_EQ(all(origins), (std::vector<int>{1, 1, 1, 2, 4, 5}));
}

TEST(LineOrigins, PlacedInADocumentTheOtherLinesAreOutsideTheResult) {
    const int outside = LineOrigins::outside;
    LineOrigins origins(2);
    // Placing the two lines at index 3 of a six-line document gives them origins 1 and 2 there.
    // Every other line reads LineOrigins::outside. fit(5) then drops the last line.
    origins.placeAt(3, 6);
    EXPECT_EQ(all(origins), (std::vector<int>{outside, outside, outside, 1, 2, outside}));
    origins.fit(5);
    EXPECT_EQ(all(origins), (std::vector<int>{outside, outside, outside, 1, 2}));
}

} // namespace
} // namespace tavelorn
