// The shared check-image lists, the utility glyphs and the header cursors:
// counts and sizes, the image at every index the check-image table names,
// and a contact sheet of all of them for a person to judge.
#include "tests/support/gui/WinTestSupport.h"
#include "tests/treeview/shared/SharedTestSupport.h"
#include "treeview/shared/VTreeGlobals.h"
#include "treeview/tree/TVTWindowTree.h"

#include "classlib/core/Exception.h"
#include "classlib/gui/graphics/TImageList.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

using namespace tv;

namespace {

using treetest::Dib32;

constexpr std::uint32_t Backdrop = 0x00FFFF; // cyan: no artwork uses it

void EnsureGlobals() {
    wintest::App();
    TVTWindowTree tree; // the first tree sets the globals up
}

// The image drawn transparently on the backdrop; pixels as 0xRRGGBB.
Dib32 Render(cl::TCustomImageList& list, int index) {
    Dib32 dib(list.Width(), list.Height());
    dib.Fill(Backdrop);
    ::ImageList_Draw(list.Handle(), index, dib.Dc(), 0, 0, ILD_TRANSPARENT);
    return dib;
}

std::uint32_t Rgb(Dib32& dib, int x, int y) {
    return dib.At(x, y) & 0xFFFFFF;
}

bool SamePicture(Dib32& a, Dib32& b) {
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (Rgb(a, x, y) != Rgb(b, x, y)) return false;
    return true;
}

const std::array<TCheckImageKind, 6> DrawnKinds = {ckLightCheck, ckDarkCheck, ckLightTick, ckDarkTick, ckFlat, ckXP};

TEST(CheckImagesTest, EveryKindHasTwentyFiveImagesOfItsSizeAndCustomHasNoList) {
    EnsureGlobals();
    for (TCheckImageKind kind : DrawnKinds) {
        cl::TCustomImageList* list = CheckImageList(kind);
        ASSERT_NE(list, nullptr) << int(kind);
        EXPECT_EQ(25, list->Count()) << int(kind);
        EXPECT_EQ(16, list->Width());
        EXPECT_EQ(16, list->Height());
    }
    for (TCheckImageKind kind : {ckSystemDefault, ckSystemFlat}) {
        cl::TCustomImageList* list = CheckImageList(kind);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(25, list->Count());
        EXPECT_EQ(::GetSystemMetrics(SM_CXMENUCHECK) + 3, list->Width());
        EXPECT_EQ(::GetSystemMetrics(SM_CYMENUCHECK) + 3, list->Height());
    }
    EXPECT_EQ(CheckImageList(ckCustom), nullptr);
    ASSERT_NE(UtilityImages(), nullptr);
    EXPECT_EQ(9, UtilityImages()->Count());
    EXPECT_EQ(16, UtilityImages()->Width());
}

// The check-image table: which image a check type and state show, enabled
// or not, hot or not. Groups: 0 radio, 1 radio checked, 2 box, 3 box
// checked, 4 box mixed, 5 push button; looks: 0 normal, 1 hot, 2 pressed,
// 3 disabled.
struct TableRow {
    int index;
    int group;
    int look;
};

const TableRow CheckImageTable[] = {
    {9, 2, 0},  {10, 2, 1}, {11, 2, 2}, {12, 2, 3}, {13, 3, 0}, {14, 3, 1}, {15, 3, 2}, {16, 3, 3},
    {17, 4, 0}, {18, 4, 1}, {19, 4, 2}, {20, 4, 3}, {1, 0, 0},  {2, 0, 1},  {3, 0, 2},  {4, 0, 3},
    {5, 1, 0},  {6, 1, 1},  {7, 1, 2},  {8, 1, 3},  {21, 5, 0}, {22, 5, 1}, {23, 5, 2}, {24, 5, 3},
};

TEST(CheckImagesTest, TheImageAtEveryTableIndexShowsItsControlAndState) {
    EnsureGlobals();
    for (TCheckImageKind kind : DrawnKinds) {
        cl::TCustomImageList& list = *CheckImageList(kind);
        Dib32 empty = Render(list, 0);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) ASSERT_EQ(Backdrop, Rgb(empty, x, y)) << "image 0 of kind " << int(kind);
        for (const TableRow& row : CheckImageTable) {
            SCOPED_TRACE(testing::Message() << "kind " << int(kind) << " image " << row.index);
            Dib32 image = Render(list, row.index);
            const bool radio = row.group <= 1;
            if (radio) {
                // Round: the corner stays clear, the rim's middle is drawn.
                EXPECT_EQ(Backdrop, Rgb(image, 1, 1));
                EXPECT_NE(Backdrop, Rgb(image, 7, 1));
            } else if (row.group < 5) {
                EXPECT_NE(Backdrop, Rgb(image, 1, 1));
            }
            EXPECT_EQ(Backdrop, Rgb(image, 15, 15));
            // The mark: a dot in a checked radio, a check mark through (6, 8)
            // reaching up to (10, 4), a square for the mixed state.
            Dib32 plain = Render(list, (row.group <= 1 ? 1 : 9) + row.look);
            const bool dot = row.group == 1;
            const bool check = row.group == 3;
            const bool mixed = row.group == 4;
            if (row.group != 5) {
                if (radio) {
                    EXPECT_EQ(dot, Rgb(image, 7, 7) != Rgb(plain, 7, 7));
                } else {
                    EXPECT_EQ(check || mixed, Rgb(image, 6, 8) != Rgb(plain, 6, 8));
                    EXPECT_EQ(check, Rgb(image, 10, 4) != Rgb(plain, 10, 4));
                }
            }
            // Hot, pressed and disabled each look different from normal.
            if (row.look != 0) {
                Dib32 normal = Render(list, row.index - row.look);
                EXPECT_FALSE(SamePicture(image, normal));
            }
        }
    }
}

std::uint32_t SystemRgb(int index) {
    const COLORREF c = ::GetSysColor(index);
    return (static_cast<std::uint32_t>(GetRValue(c)) << 16) | (GetGValue(c) << 8) | GetBValue(c);
}

TEST(CheckImagesTest, MappedStripsTakeTheSystemColoursAndTheXpStripKeepsItsOwn) {
    EnsureGlobals();
    cl::TImageList reloaded;
    LoadInternalImageStrip(reloaded, u"VT_CHECK_LIGHT", true);
    EXPECT_EQ(25, reloaded.Count());
    Dib32 box = Render(reloaded, 13);
    EXPECT_EQ(SystemRgb(COLOR_BTNSHADOW), Rgb(box, 1, 7)) << "the frame";
    EXPECT_EQ(SystemRgb(COLOR_WINDOW), Rgb(box, 3, 11)) << "the face";
    EXPECT_EQ(SystemRgb(COLOR_BTNTEXT), Rgb(box, 6, 8)) << "the mark";
    Dib32 pressed = Render(reloaded, 11);
    EXPECT_EQ(SystemRgb(COLOR_BTNFACE), Rgb(pressed, 3, 11));
    Dib32 xp = Render(*CheckImageList(ckXP), 13);
    EXPECT_EQ(0x1C5180u, Rgb(xp, 1, 7));
    EXPECT_EQ(0x21A121u, Rgb(xp, 6, 8));
}

TEST(CheckImagesTest, AMissingStripIsAnAssertionFailureNamingIt) {
    EnsureGlobals();
    cl::TImageList list;
    try {
        LoadInternalImageStrip(list, u"VT_NO_SUCH_STRIP", true);
        FAIL() << "no assertion";
    } catch (const cl::EAssertionFailed& e) {
        EXPECT_EQ(u"Internal image \"VT_NO_SUCH_STRIP\" is missing or corrupt.", e.Message());
    }
}

TEST(CheckImagesTest, UtilityGlyphsSitWhereTheHeaderDrawsThem) {
    EnsureGlobals();
    cl::TCustomImageList& list = *UtilityImages();
    Dib32 leftMark = Render(list, 0);
    Dib32 rightMark = Render(list, 1);
    EXPECT_NE(Backdrop, Rgb(leftMark, 0, 8));
    EXPECT_EQ(Backdrop, Rgb(leftMark, 15, 8));
    EXPECT_NE(Backdrop, Rgb(rightMark, 15, 8));
    EXPECT_EQ(Backdrop, Rgb(rightMark, 0, 8));
    // Descending glyphs are wide at the top, ascending ones at the bottom.
    for (int descending : {2, 4}) {
        Dib32 down = Render(list, descending);
        Dib32 up = Render(list, descending + 1);
        EXPECT_NE(Backdrop, Rgb(down, 5, 6));
        EXPECT_EQ(Backdrop, Rgb(down, 5, 9));
        EXPECT_NE(Backdrop, Rgb(up, 5, 9));
        EXPECT_EQ(Backdrop, Rgb(up, 5, 6));
    }
    // The hot strip runs along the bottom; its ends are rounded off.
    Dib32 stripLeft = Render(list, 6);
    Dib32 stripMiddle = Render(list, 7);
    Dib32 stripRight = Render(list, 8);
    EXPECT_NE(Backdrop, Rgb(stripMiddle, 0, 14));
    EXPECT_EQ(Backdrop, Rgb(stripMiddle, 8, 8));
    EXPECT_EQ(Backdrop, Rgb(stripLeft, 0, 14));
    EXPECT_NE(Backdrop, Rgb(stripLeft, 15, 14));
    EXPECT_EQ(Backdrop, Rgb(stripRight, 15, 14));
}

TEST(CheckImagesTest, HeaderCursorsAreTheTreesOwn) {
    EnsureGlobals();
    ASSERT_NE(cl::Screen, nullptr);
    const HCURSOR arrow = ::LoadCursorW(nullptr, IDC_ARROW);
    EXPECT_NE(cl::Screen->Cursors(CursorHeaderSplit), arrow);
    EXPECT_NE(cl::Screen->Cursors(CursorVerticalSplit), arrow);
    EXPECT_NE(cl::Screen->Cursors(CursorHeaderSplit), cl::Screen->Cursors(CursorVerticalSplit));
}

// Every list, enlarged four times, one row per kind, on a window-coloured
// sheet; the two cursors at the end of the last row.
TEST(CheckImagesTest, ContactSheetOfAllCheckKindsUtilityGlyphsAndCursors) {
    EnsureGlobals();
    constexpr int Zoom = 4;
    constexpr int Cell = 22;
    const std::array<TCheckImageKind, 8> kinds = {ckLightCheck, ckDarkCheck, ckLightTick,     ckDarkTick,
                                                  ckFlat,       ckXP,        ckSystemDefault, ckSystemFlat};
    Dib32 small(25 * Cell, static_cast<int>(kinds.size() + 1) * Cell);
    small.Fill(0xFFFFFF);
    for (std::size_t row = 0; row < kinds.size(); ++row) {
        cl::TCustomImageList& list = *CheckImageList(kinds[row]);
        for (int i = 0; i < 25; ++i)
            ::ImageList_Draw(list.Handle(), i, small.Dc(), i * Cell + 2, static_cast<int>(row) * Cell + 2,
                             ILD_TRANSPARENT);
    }
    const int last = static_cast<int>(kinds.size()) * Cell;
    // The header's glyphs on the header's colour.
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    for (int y = last; y < last + Cell; ++y)
        for (int x = 0; x < 9 * Cell; ++x)
            small.At(x, y) = (GetRValue(face) << 16) | (GetGValue(face) << 8) | GetBValue(face);
    for (int i = 0; i < 9; ++i)
        ::ImageList_Draw(UtilityImages()->Handle(), i, small.Dc(), i * Cell + 2, last + 2, ILD_TRANSPARENT);
    Dib32 sheet(small.Width() * Zoom, small.Height() * Zoom + 40 * 2);
    sheet.Fill(0xFFFFFF);
    ::StretchBlt(sheet.Dc(), 0, 0, small.Width() * Zoom, small.Height() * Zoom, small.Dc(), 0, 0, small.Width(),
                 small.Height(), SRCCOPY);
    ::DrawIconEx(sheet.Dc(), 12 * Cell * Zoom, small.Height() * Zoom + 4, cl::Screen->Cursors(CursorHeaderSplit), 64,
                 64, 0, nullptr, DI_NORMAL);
    ::DrawIconEx(sheet.Dc(), 14 * Cell * Zoom, small.Height() * Zoom + 4, cl::Screen->Cursors(CursorVerticalSplit), 64,
                 64, 0, nullptr, DI_NORMAL);
    // The light check box, checked, sits where the sheet says it does.
    EXPECT_EQ(0x000000u, sheet.At((13 * Cell + 2 + 6) * Zoom + 1, (2 + 8) * Zoom + 1) & 0xFFFFFF);
    EXPECT_TRUE(sheet.Capture().SavePng(testing_support::ScreenshotPath("treeview/shared/check-images.png")));
}

} // namespace
