/*
 * Runs CheckMenuItem over all eight combinations of its three flags, so a changed branch shows up
 * as one traced row.
 */
#include "skin/forms/menus/model/MenuItemCheck.h"

#include <gtest/gtest.h>

using namespace skinforms;

namespace {

struct CheckCase {
    bool hasSubitems;
    bool click;
    bool keyboard;
    MenuCheckAction expected;
};

// The keyboard flag matters in one pair only: a line with subitems that is not clicked waits for
// its submenu under the mouse and does nothing under the keyboard. A click gives the same action
// either way.
const CheckCase kCheckCases[] = {
    {false, false, false, MenuCheckAction::CloseDeeper},   {false, false, true, MenuCheckAction::CloseDeeper},
    {false, true, false, MenuCheckAction::RunCommand},     {false, true, true, MenuCheckAction::RunCommand},
    {true, false, false, MenuCheckAction::WaitForSubmenu}, {true, false, true, MenuCheckAction::Nothing},
    {true, true, false, MenuCheckAction::OpenSubmenu},     {true, true, true, MenuCheckAction::OpenSubmenu},
};

TEST(MenuItemCheckTest, EveryCombination) {
    for (const CheckCase& c : kCheckCases) {
        SCOPED_TRACE(testing::Message() << "subitems " << c.hasSubitems << " click " << c.click << " keyboard "
                                        << c.keyboard);
        EXPECT_EQ(CheckMenuItem(c.hasSubitems, c.click, c.keyboard), c.expected);
    }
}

} // namespace
