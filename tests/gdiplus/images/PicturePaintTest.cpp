/*
 * Shows a real window whose control paints a picture, first with an allocator that always fails
 * and then with the normal one. The right half is filled after the picture is drawn, so blue there
 * proves that a failed draw did not cut the paint handler short. Window pixels are copied to a
 * surface for checking.
 */
#include "classlib/core/components/TComponent.h"
#include "gdiplus/images/TGDIPPicture.h"
#include "gdiplus/images/TGPGlobalStream.h"
#include "tests/gdiplus/GdipTestSupport.h"
#include "tests/support/gui/WinTestSupport.h"

#include <memory>

using namespace gdip;

namespace {

// Draws the picture into its left half, then fills its right half: what the
// paint handler does after the picture shows whether it went on.
class PictureBox : public cl::TCustomControl {
public:
    explicit PictureBox(cl::TComponent* owner) : TCustomControl(owner) {}
    TGDIPPicture picture;

protected:
    void Paint() override {
        Canvas().Brush().SetColor(cl::clWhite);
        Canvas().FillRect(ClientRect());
        picture.Draw(Canvas(), cl::TRect{0, 0, Width() / 2, Height()});
        Canvas().Brush().SetColor(cl::clBlue);
        Canvas().FillRect(cl::TRect{Width() / 2, 0, Width(), Height()});
    }
};

struct FormDeleter {
    void operator()(cl::TCustomForm* form) const { cl::FreeComponent(form); }
};

HGLOBAL WINAPI NoMemory(UINT, SIZE_T) {
    return nullptr;
}

class PicturePaintTest : public gdiptest::GdipTest {
protected:
    // The allocator is static and outlasts a test, so it is reset here even when an assertion ends
    // the test early.
    void TearDown() override {
        TGPGlobalStream::SetAllocator(nullptr);
        GdipTest::TearDown();
    }
};

void ReadWindow(HWND window, gdiptest::DibSurface& into) {
    const HDC dc = ::GetDC(window);
    ::BitBlt(into.DC(), 0, 0, into.Width(), into.Height(), dc, 0, 0, SRCCOPY);
    ::ReleaseDC(window, dc);
}

TEST_F(PicturePaintTest, APictureWithoutMemoryLeavesTheRestOfThePaintStanding) {
    std::unique_ptr<cl::TCustomForm, FormDeleter> form(wintest::MakeShownForm(200, 80));
    auto* box = new PictureBox(form.get());
    box->SetParent(form.get());
    box->SetBounds(0, 0, 200, 80);
    cl::MemoryStream png(gdiptest::PngBytes(8, 8, 0xFFE08020));
    // The picture is loaded while memory is available, so only the painting meets the failing
    // allocator.
    box->picture.LoadFromStream(png);
    form->Show();
    wintest::App().ProcessMessages();

    TGPGlobalStream::SetAllocator(NoMemory);
    box->Repaint();
    gdiptest::DibSurface without(200, 80);
    ReadWindow(box->Handle(), without);
    // The left half spans x 0 to 99: white means the background was painted but the picture was
    // not.
    EXPECT_EQ(without.Pixel(50, 40), 0xFFFFFFu);
    EXPECT_EQ(without.Pixel(150, 40), 0x0000FFu);

    TGPGlobalStream::SetAllocator(nullptr);
    box->Repaint();
    gdiptest::DibSurface with(200, 80);
    ReadWindow(box->Handle(), with);
    with.SavePng("picture_in_window");
    // The same picture draws after the allocator is restored, so the earlier failure left its data
    // usable.
    EXPECT_EQ(with.Pixel(50, 40), 0xE08020u);
    EXPECT_EQ(with.Pixel(150, 40), 0x0000FFu);
}

} // namespace
