/*
 * Feeds key releases with made-up times to an edit's auto-completion and checks the proposed item
 * and the part of it left selected. The object remembers when it last completed, so the releases
 * of a case share one object and run in order.
 */
#include "skin/controls/model/lists/EditCompletion.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace skinmodel;
using namespace std::chrono_literals;

// Each key release with the text the edit then holds: what is proposed, and
// the text and selection the edit shows after taking it.
TEST(EditCompletion, KeyReleasesAgainstAFakeClock) {
    using Millis = std::chrono::milliseconds;
    struct Release {
        unsigned key;
        const char16_t* typed;
        Millis at;
        int index; // the item proposed, -1 none
        int selStart;
        int selLength;
    };
    struct Case {
        const char* name;
        int itemIndex;
        std::vector<Release> releases;
    };
    constexpr unsigned B = 'B', A = 'A', N = 'N', Z = 'Z', C = 'C';
    constexpr unsigned kBack = 0x08, kDelete = 0x2E;
    // The selection covers what the user has not typed: Ban in Banana gives start 3 and length 3.
    // A release exactly 200 ms after a completion is still refused, and a refusal does not restart
    // the wait: 1200 gives nothing, yet 1201 completes.
    const Case cases[] = {
        {"B, A, N completes to Banana with the rest selected",
         -1,
         {{B, u"B", 1000ms, 2, 1, 5}, {A, u"Ba", 1300ms, 2, 2, 4}, {N, u"Ban", 1600ms, 2, 3, 3}}},
        {"one letter searches from after the chosen item", 0, {{A, u"A", 1000ms, 1, 1, 6}}},
        {"a longer text searches from the top", 1, {{A, u"Ap", 1000ms, 0, 2, 3}}},
        {"case does not matter", -1, {{A, u"avo", 1000ms, 1, 3, 4}}},
        {"Backspace and Delete never complete",
         -1,
         {{kBack, u"Ba", 1000ms, -1, 0, 0}, {kDelete, u"Ba", 1300ms, -1, 0, 0}}},
        {"within 200 ms of the last completion nothing happens",
         -1,
         {{B, u"B", 1000ms, 2, 1, 5}, {A, u"Ba", 1200ms, -1, 0, 0}, {N, u"Ban", 1201ms, 2, 3, 3}}},
        {"no item begins with the text", -1, {{Z, u"Z", 1000ms, -1, 0, 0}}},
        {"an empty edit", -1, {{C, u"", 1000ms, -1, 0, 0}}},
    };
    const std::vector<cl::ustring> items = {u"Apple", u"Avocado", u"Banana"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditCompletion completion;
        for (const Release& r : c.releases) {
            SCOPED_TRACE(r.at.count());
            const std::optional<Completion> got = completion.KeyUp(r.key, r.typed, r.at, items, c.itemIndex);
            // An assertion rather than an expectation, because a missing proposal must end the
            // test before got is dereferenced below.
            ASSERT_EQ(got.has_value(), r.index >= 0);
            if (!got) continue;
            EXPECT_EQ(got->Index, r.index);
            EXPECT_EQ(got->SelStart, r.selStart);
            EXPECT_EQ(got->SelLength, r.selLength);
        }
    }
}
