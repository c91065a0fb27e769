#include "skin/forms/menus/model/MenuCloseMessages.h"

#include <gtest/gtest.h>

using namespace skinforms;

namespace {

TEST(MenuCloseMessagesTest, ClosingMessagesAndTheirNeighbours) {
    // move, size, activate, kill focus, cancel mode, mouse activate, the
    // non-client and client button-down messages, parent notify
    for (unsigned message : {3u, 5u, 6u, 8u, 31u, 33u, 161u, 164u, 167u, 513u, 516u, 519u, 528u}) {
        EXPECT_TRUE(IsMenuCloseMessage(message)) << message;
    }
    // creation, paint, set focus, the button-up and double-click messages,
    // mouse move, keys, the wheel
    for (unsigned message : {1u, 7u, 15u, 160u, 162u, 163u, 512u, 514u, 515u, 517u, 520u, 256u, 522u}) {
        EXPECT_FALSE(IsMenuCloseMessage(message)) << message;
    }
}

} // namespace
