// The drag image drawn by the tree itself: its alpha (fading from the centre,
// none on the colour key), the blend over what the screen shows, the
// restricted moves, and that hiding gives the screen back.
#include "tests/support/TestSupport.h"
#include "tests/support/gui/ScreenCapture.h"
#include "tests/support/gui/WinTestSupport.h"
#include "treeview/mouse/TVTDragImage.h"
#include "treeview/tree/TVTWindowTree.h"

#include <gtest/gtest.h>

#include <vector>

using namespace tv;

namespace {

// Side of the square picture in pixels. Pixels, At and the captured screen rectangles all use it,
// so a picture of another size would be read with the wrong row length.
constexpr int Size = 40;
constexpr COLORREF Key = RGB(0, 255, 0);

// A red picture with a key-coloured square in its top-left corner.
cl::UniqueBitmap MakePicture() {
    HDC screen = ::GetDC(nullptr);
    // Compatibility comes from the screen DC because a fresh memory DC holds a monochrome bitmap,
    // and a bitmap made from that one could not store red and green.
    cl::UniqueBitmap picture(::CreateCompatibleBitmap(screen, Size, Size));
    ::ReleaseDC(nullptr, screen);
    cl::UniqueMemoryDC dc(::CreateCompatibleDC(nullptr));
    // The previous bitmap is kept so it can be selected back before returning; the caller needs a
    // picture that is no longer selected into any DC.
    HGDIOBJ old = ::SelectObject(dc.Get(), picture.Get());
    cl::UniqueBrush red(::CreateSolidBrush(RGB(255, 0, 0)));
    cl::UniqueBrush key(::CreateSolidBrush(Key));
    const RECT all{0, 0, Size, Size};
    // FillRect leaves out the right and bottom edges, so the key covers x and y from 0 to 7 and
    // the probe at (2, 2) lies well inside it.
    const RECT corner{0, 0, 8, 8};
    ::FillRect(dc.Get(), &all, red.Get());
    ::FillRect(dc.Get(), &corner, key.Get());
    ::SelectObject(dc.Get(), old);
    return picture;
}

std::vector<uint32_t> Pixels(HBITMAP bitmap) {
    std::vector<uint32_t> pixels(Size * Size);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = Size;
    // A negative height asks for rows from the top down. With a positive one the picture would
    // arrive upside down and (2, 2) would read near the bottom edge.
    info.bmiHeader.biHeight = -Size;
    info.bmiHeader.biPlanes = 1;
    // At 32 bits a row needs no padding and each pixel fills one uint32_t, with blue in the lowest
    // byte and alpha in the highest.
    info.bmiHeader.biBitCount = 32;
    HDC screen = ::GetDC(nullptr);
    ::GetDIBits(screen, bitmap, 0, Size, pixels.data(), &info, DIB_RGB_COLORS);
    ::ReleaseDC(nullptr, screen);
    return pixels;
}

// Rows lie one after another, so (2, 2) is element 2 * 40 + 2 = 82. Coordinates are not
// range-checked.
uint32_t At(const std::vector<uint32_t>& pixels, int x, int y) {
    return pixels[static_cast<size_t>(y * Size + x)];
}

bool AllWhite(const testing_support::ScreenCapture& shot) {
    for (int y = 0; y < shot.Height(); ++y)
        for (int x = 0; x < shot.Width(); ++x)
            if (shot.Pixel(x, y) != 0xFFFFFFu) return false;
    return true;
}

class DragImageTest : public ::testing::Test {
protected:
    void SetUp() override {
        form_.reset(wintest::MakeShownForm(300, 200));
        form_->Show();
        origin_ = form_->ClientToScreen({100, 80});
        // The image blends over what the screen shows, and the platform puts
        // a freshly painted form on the screen only later: wait until the
        // whole square the image covers shows the form's white.
        ASSERT_TRUE(wintest::PumpUntil([&] {
            form_->Update();
            return AllWhite(testing_support::ScreenCapture::FromScreen(
                RECT{origin_.X, origin_.Y, origin_.X + Size, origin_.Y + Size}));
        }));
    }
    cl::TPoint origin_;
    TVTWindowTree tree_;

private:
    std::unique_ptr<cl::TForm> form_;
};

TEST_F(DragImageTest, ColourKeyNeverShowsAndTheCentreIsOpaque) {
    TVTDragImage& image = tree_.DragImage();
    EXPECT_TRUE(image.Fade());
    EXPECT_EQ(200, image.Transparency());
    image.SetColorKey(static_cast<cl::TColor>(Key));
    cl::UniqueBitmap picture = MakePicture();
    image.PrepareDrag(picture.Get(), origin_, {origin_.X + Size / 2, origin_.Y + Size / 2}, nullptr);
    // Preparing alone leaves the image hidden; it reaches the screen only with ShowDragImage.
    EXPECT_TRUE(image.States().ContainsAll({disHidden, disInDrag, disPrepared}));
    EXPECT_FALSE(image.Visible());
    const std::vector<uint32_t> prepared = Pixels(image.PreparedImage());
    EXPECT_EQ(0u, At(prepared, 2, 2) >> 24);
    EXPECT_EQ(255u, At(prepared, Size / 2, Size / 2) >> 24);
    // The right edge, 19 pixels from the centre, must have faded to an alpha below 40 of 255.
    EXPECT_LT(At(prepared, Size - 1, Size / 2) >> 24, 40u);

    image.ShowDragImage();
    ASSERT_TRUE(image.Visible());
    const auto shown =
        testing_support::ScreenCapture::FromScreen(RECT{origin_.X, origin_.Y, origin_.X + Size, origin_.Y + Size});
    shown.SavePng(testing_support::ScreenshotPath("treeview/drag-image.png"));
    // The key square shows the white form beneath; the centre is mostly red.
    EXPECT_EQ(0xFFFFFFu, shown.Pixel(2, 2));
    // At transparency 200, red over white leaves green at about 255 - 200 = 55 (0x37), under the
    // 0x50 limit, while red stays full because both colours have it.
    const uint32_t centre = shown.Pixel(Size / 2, Size / 2);
    EXPECT_GT((centre >> 16) & 0xFF, 0xF0u);
    EXPECT_LT((centre >> 8) & 0xFF, 0x50u);

    image.HideDragImage();
    // Captured before EndDrag, so hiding alone must have put the white back.
    const auto hidden =
        testing_support::ScreenCapture::FromScreen(RECT{origin_.X, origin_.Y, origin_.X + Size, origin_.Y + Size});
    EXPECT_EQ(0xFFFFFFu, hidden.Pixel(Size / 2, Size / 2));
    image.EndDrag();
    EXPECT_FALSE(image.States().Intersects({disInDrag, disPrepared}));
}

TEST_F(DragImageTest, WithoutFadeOrKeyEveryPixelShowsAtTheConstantTransparency) {
    // Neither fade nor key is set here: the test relies on a directly built image starting without
    // them, unlike the tree's own image, whose Fade is true.
    TVTDragImage image(tree_);
    image.SetTransparency(128);
    cl::UniqueBitmap picture = MakePicture();
    image.PrepareDrag(picture.Get(), origin_, origin_, nullptr);
    image.ShowDragImage();
    const std::vector<uint32_t> blended = Pixels(image.BlendedImage());
    // Red over white at half strength, in the corner as in the centre.
    for (const cl::TPoint p : {cl::TPoint{Size / 2, Size / 2}, cl::TPoint{Size - 1, Size - 1}})
        EXPECT_EQ(0xFF7F7Fu, At(blended, p.X, p.Y) & 0xFFFFFF) << p.X << "," << p.Y;
    image.EndDrag();
}

// Both points are offsets from the picture's starting corner, not screen positions.
struct MoveCase {
    TVTDragMoveRestriction restriction;
    cl::TPoint to;
    cl::TPoint expectedTopLeft;
};

TEST_F(DragImageTest, RestrictedMovesFollowOnlyTheirAxis) {
    const std::vector<MoveCase> cases = {
        {dmrNone, {15, 7}, {15, 7}},
        {dmrHorizontalOnly, {15, 7}, {15, 0}},
        {dmrVerticalOnly, {15, 7}, {0, 7}},
    };
    cl::UniqueBitmap picture = MakePicture();
    for (const MoveCase& c : cases) {
        // A new image for each case keeps the position and restriction of the previous drag out of
        // the next one.
        TVTDragImage image(tree_);
        image.SetMoveRestriction(c.restriction);
        image.PrepareDrag(picture.Get(), origin_, origin_, nullptr);
        image.ShowDragImage();
        const cl::TPoint target{origin_.X + c.to.X, origin_.Y + c.to.Y};
        EXPECT_TRUE(image.WillMove(target));
        EXPECT_TRUE(image.DragTo(target));
        const cl::TRect r = image.GetDragImageRect();
        EXPECT_EQ(origin_.X + c.expectedTopLeft.X, r.Left);
        EXPECT_EQ(origin_.Y + c.expectedTopLeft.Y, r.Top);
        // Repeating the same target changes nothing, so DragTo reports no move.
        EXPECT_FALSE(image.DragTo(target));
        image.EndDrag();
        EXPECT_TRUE(image.GetDragImageRect().Width() == 0);
    }
}

} // namespace

TEST(DragImageBackground, ATreeRepaintedUnderTheImageShowsThroughItsKeyAndStaysWhenItGoes) {
    std::unique_ptr<cl::TForm> form(wintest::MakeShownForm(300, 200));
    TVTWindowTree tree;
    tree.SetBounds(20, 20, 200, 150);
    tree.SetColor(cl::clWhite);
    tree.SetParent(form.get());
    form->Show();
    // The square covers 40 to 79 on both axes of the tree's client area, which leaves room beside
    // it for a probe the image never touches.
    const cl::TPoint origin = tree.ClientToScreen({40, 40});
    const RECT square{origin.X, origin.Y, origin.X + Size, origin.Y + Size};
    ASSERT_TRUE(wintest::PumpUntil([&] {
        form->Update();
        return AllWhite(testing_support::ScreenCapture::FromScreen(square));
    }));
    TVTDragImage& image = tree.DragImage();
    image.SetColorKey(static_cast<cl::TColor>(Key));
    cl::UniqueBitmap picture = MakePicture();
    image.PrepareDrag(picture.Get(), origin, {origin.X + Size / 2, origin.Y + Size / 2}, nullptr);
    image.ShowDragImage();
    ASSERT_TRUE(image.Visible());

    // The tree turns blue, but the window itself is not repainted: only what
    // lies under the image is, into the image's saved background.
    tree.SetColor(cl::clBlue);
    ::ValidateRect(tree.Handle(), nullptr);
    // Called while the image is visible; the capture that follows pumps no messages, so the new
    // blend must already be on the screen when this returns.
    image.RecaptureBackground(tree, tree.ClientRect(), nullptr, false, true);
    const auto shown = testing_support::ScreenCapture::FromScreen(square);
    shown.SavePng(testing_support::ScreenshotPath("treeview/drag-image-recaptured.png"));
    EXPECT_TRUE(image.Visible());
    EXPECT_EQ(0x0000FFu, shown.Pixel(2, 2)); // the key shows the new background
    // The red image still blends over the blue.
    const uint32_t centre = shown.Pixel(Size / 2, Size / 2);
    // With 200 of 255 red over blue, red is about 200 (0xC8) and blue about 55 (0x37), which the
    // two limits bracket.
    EXPECT_GT((centre >> 16) & 0xFF, 0xC0u);
    EXPECT_LT(centre & 0xFF, 0x80u);
    // This point lies outside the square and must still be white, which shows that the colour
    // change did not repaint the rest of the window.
    const cl::TPoint beside = tree.ClientToScreen({5, 5});
    EXPECT_EQ(
        0xFFFFFFu,
        testing_support::ScreenCapture::FromScreen(RECT{beside.X, beside.Y, beside.X + 1, beside.Y + 1}).Pixel(0, 0));

    // Hiding must give back the recaptured blue, not the white saved when the image was first
    // shown.
    image.HideDragImage();
    EXPECT_EQ(0x0000FFu, testing_support::ScreenCapture::FromScreen(square).Pixel(Size / 2, Size / 2));
    image.EndDrag();
    tree.SetParent(nullptr);
}
