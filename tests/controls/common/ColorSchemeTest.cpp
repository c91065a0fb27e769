/*
 * Pins down the colour lookup by scheme and role: the default scheme reads as the blue one, four
 * roles have fixed values in six schemes, and a role without a colour reads as black.
 */
#include "controls/common/ColorScheme.h"

#include <gtest/gtest.h>

using namespace nx;

TEST(ColorScheme, DefaultStandsForBlue) {
    EXPECT_EQ(DefaultColorScheme(), csBlue);
    // Role numbers without a colour are compared too, so the two schemes must agree over the full
    // range.
    for (int role = 0; role < SchemeRoleCount; ++role)
        EXPECT_EQ(SchemeColor(role, csDefault), SchemeColor(role, csBlue)) << role;
}

TEST(ColorScheme, RolesTheControlsRead) {
    struct Case {
        TColorScheme scheme;
        cl::TColor edge, base, start, end;
    };
    const Case cases[] = {
        {csBlack, 0x5C534C, 0xF2F1F0, 0xF2F1F0, 0xCEC8C4},      {csBlue, 0xCF9365, 0xFFEFE3, 0xFFEFE3, 0xFFD6B6},
        {csSilver, 0x74706F, 0xF2F1F0, 0xBFA7A8, 0x977778},     {csBlue2010, 0xBD9D84, 0xE5D0BF, 0xBFA7A8, 0x977778},
        {csSilver2010, 0xB5ACA5, 0xE0DBD6, 0xBFA7A8, 0x977778}, {csBlack2010, 0x3B3B3B, 0x858585, 0xBFA7A8, 0x977778},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.scheme));
        EXPECT_EQ(SchemeColor(RoleSplitterEdge, c.scheme), c.edge);
        EXPECT_EQ(SchemeColor(RolePanelBase, c.scheme), c.base);
        EXPECT_EQ(SchemeColor(RoleSplitterStart, c.scheme), c.start);
        EXPECT_EQ(SchemeColor(RoleSplitterEnd, c.scheme), c.end);
    }
}

TEST(ColorScheme, UnsetAndOutOfRangeRolesAreBlack) {
    // With -1 and 1000 in the list, the lookup has to check both bounds before it indexes.
    for (int role : {0, 1, 5, 15, 21, -1, 24, 1000}) EXPECT_EQ(SchemeColor(role, csSilver), cl::clBlack) << role;
}
