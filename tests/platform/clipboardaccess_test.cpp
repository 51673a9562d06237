/*
 * Drives ClipboardAccess through sequences of desktop events and checks when the clipboard becomes
 * available and whether a copy is taken. Without focus binding, access is available at once. With
 * focus binding, it needs both an offer and the focus, in either order, and then stays available.
 * whenAvailable callbacks run once, in order, when access becomes available, or at once if it
 * already is. A copy counts only if it is made while focused after an input. If not, userActed
 * asks once for it to be made again.
 */
#include "platform/qt/clipboardaccess.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace tavelorn {
namespace {

// Each event maps to one ClipboardAccess call in the test body; Focus and Blur share focusChanged.
enum class Event { Offer, Focus, Blur, Act, Copy };

struct Case {
    const char* what;
    // True in the Wayland cases and false in the X ones.
    bool focusBound;
    std::vector<Event> events;
    bool available;
    bool copyTaken;
    int madeAgain = 0; ///< times the copy is to be made again
};

// Lets GoogleTest print a case by its description instead of its raw bytes.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.what;
}

class ClipboardAccessTest : public testing::TestWithParam<Case> {};

TEST_P(ClipboardAccessTest, IsAvailableAndTakesACopyWhenTheDesktopAllows) {
    const Case& c = GetParam();
    ClipboardAccess access(c.focusBound);
    int runs = 0;
    access.whenAvailable([&runs] { ++runs; });
    int madeAgain = 0;
    for (const Event event : c.events) {
        switch (event) {
        case Event::Offer:
            access.offered();
            break;
        case Event::Focus:
        case Event::Blur:
            access.focusChanged(event == Event::Focus);
            break;
        case Event::Act:
            // userActed returns true when the copy has to be made again, and the case counts those
            // returns.
            madeAgain += access.userActed() ? 1 : 0;
            break;
        case Event::Copy:
            access.copied();
            break;
        }
    }
    EXPECT_EQ(access.isAvailable(), c.available);
    // The callback registered before the events must have run exactly once if access became
    // available, and never otherwise.
    EXPECT_EQ(runs, c.available ? 1 : 0);
    EXPECT_EQ(access.copyTaken(), c.copyTaken);
    EXPECT_EQ(madeAgain, c.madeAgain);
}

using enum Event;

// The case description becomes the test name, which GoogleTest allows only with letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Desktops, ClipboardAccessTest,
    testing::Values(
        Case{"an_X_client_may_use_it_at_once", false, {}, true, true},
        Case{"an_X_client_copies_without_the_focus_or_an_input", false, {Blur, Copy}, true, true},
        Case{"a_Wayland_client_may_not_before_its_window_has_the_focus", true, {}, false, true},
        Case{"an_offer_alone_does_not_make_it_available", true, {Offer}, false, true},
        Case{"the_focus_alone_does_not_either_the_offer_follows", true, {Focus}, false, true},
        Case{"the_offer_then_the_focus_make_it_available", true, {Offer, Focus}, true, true},
        Case{"the_focus_then_the_offer_make_it_available", true, {Focus, Offer}, true, true},
        Case{"it_stays_available_when_the_window_loses_the_focus",
             true,
             {Offer, Focus, Blur},
             true,
             true},
        Case{"a_copy_after_a_key_in_the_focused_window_is_taken",
             true,
             {Focus, Offer, Act, Copy},
             true,
             true},
        Case{"a_copy_before_any_input_is_not_taken", true, {Focus, Offer, Copy}, true, false},
        Case{"a_copy_without_the_focus_is_not_taken",
             true,
             {Focus, Offer, Act, Blur, Copy},
             true,
             false},
        Case{"a_copy_not_taken_is_taken_when_made_again_at_the_next_input",
             true,
             {Focus, Offer, Copy, Act},
             true,
             true,
             1},
        Case{"a_copy_not_taken_is_made_again_once_whatever_the_inputs",
             true,
             {Focus, Offer, Copy, Act, Act, Act},
             true,
             true,
             1},
        Case{"a_copy_not_taken_is_not_made_again_while_the_window_has_no_focus",
             true,
             {Focus, Offer, Blur, Copy, Act},
             true,
             false}),
    [](const testing::TestParamInfo<Case>& param) { return std::string(param.param.what); });

TEST(ClipboardAccess, WhatWaitedRunsOnceInTheOrderAsked) {
    ClipboardAccess access(true);
    QStringList ran;
    access.whenAvailable([&ran] { ran << QStringLiteral("automatic copy"); });
    access.whenAvailable([&ran] { ran << QStringLiteral("start"); });
    access.focusChanged(true);
    EXPECT_TRUE(ran.isEmpty());
    access.offered();
    access.offered();
    access.focusChanged(false);
    // A second offer, and a focus lost and then regained, run nothing again.
    access.focusChanged(true);
    EXPECT_EQ(ran, QStringList({QStringLiteral("automatic copy"), QStringLiteral("start")}));
    // Once access is available, a new callback runs at once.
    access.whenAvailable([&ran] { ran << QStringLiteral("later"); });
    EXPECT_EQ(ran.size(), 3);
}

} // namespace
} // namespace tavelorn
