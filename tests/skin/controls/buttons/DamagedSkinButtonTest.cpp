// A skinned button painted from a skin file whose button element a damage left
// with a client rectangle reaching to the ends of the integers: the skin is
// read from its INI text, held to the element as a one-pixel client, and laid
// over a client millions of pixels wide at the button's size. The button
// paints at once, the client's pixel over the part of the client on the button.
#include "skin/controls/buttons/TbsSkinButton.h"

#include "classlib/image/Bmp.h"
#include "skin/core/data/TbsSkinData.h"
#include "tests/skin/core/data/SkinFixture.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/ControlRender.h"
#include "tests/support/gui/WinTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr std::uint32_t kClientPixel = 0xF0C020;
constexpr std::uint32_t kFace = 0x4070A0;

// The button element's picture: kFace but for its top-left pixel, which the
// damaged client rectangle is held to.
cl::ustring WriteDamagedSkin() {
    const cl::ustring ini =
        u"[VERSION]\r\nver=1\r\nskinname=Damaged\r\n"
        u"[PICTURES]\r\npicture=main.bmp\r\ninactivepicture=\r\nmask=\r\nactivepicturescount=1\r\n0=face.bmp\r\n"
        u"[FORMINFO]\r\nlefttoppoint=5,20\r\nrighttoppoint=35,20\r\nleftbottompoint=5,35\r\n"
        u"rightbottompoint=35,35\r\nclientrect=4,22,36,34\r\nborderwidth=4\r\n"
        u"[SKINCOLORS]\r\ncbtnface=12632256\r\n"
        u"[SKINOBJECTS]\r\ncount=0\r\n"
        u"[SKINCONTROLS]\r\ncount=1\r\n0=button:button\r\n"
        u"[button]\r\npictureindex=0\r\nskinrect=0,0,20,10\r\nactiveskinrect=0,0,20,10\r\n"
        u"downskinrect=0,0,20,10\r\nfocusedskinrect=0,0,20,10\r\ndisabledskinrect=0,0,20,10\r\n"
        u"lefttoppoint=4,3\r\nrighttoppoint=16,3\r\nleftbottompoint=4,7\r\nrightbottompoint=16,7\r\n"
        u"clientrect=-2147483648,-2147483648,1,1\r\nstretcheffect=0\r\n";
    const cl::ustring path = skin_test::WriteSkinFolder(u"damagedbutton", ini);
    cl::PixelBuffer face(20, 10, 0xFF000000u | kFace);
    face.SetPixel(0, 0, 0xFF000000u | kClientPixel);
    cl::MemoryStream stream;
    cl::Bmp(face).SaveToStream(stream);
    const cl::ustring folder = path.substr(0, path.size() - cl::ustring(u"skin.ini").size());
    skin_test::WriteFile(folder + u"face.bmp", stream.Bytes());
    return path;
}

} // namespace

TEST(DamagedSkinButton, AClientRectangleToTheEndsOfTheIntegersPaintsOnlyTheButton) {
    wintest::FormPtr form{wintest::MakeShownForm(200, 80)};
    auto skin = std::make_unique<skincore::TbsSkinData>();
    skin->LoadFromFile(WriteDamagedSkin());
    auto* button = new skincontrols::TbsSkinButton(form.get());
    button->SetParent(form.get());
    button->SetBounds(10, 10, 75, 25);
    button->SetCaption(u"");
    button->SetSkinData(skin.get());
    const testing_support::ScreenCapture shot = testing_support::RenderControl(*button);
    shot.SavePng(testing_support::ScreenshotPath("skin_controls", "damaged_skin_button.png"));
    // The client, grown with the button from (1, 1) to (56, 16) and reaching
    // back to the ends of the integers, covers the button's top-left part.
    for (int y = 0; y < shot.Height(); ++y)
        for (int x = 0; x < shot.Width(); ++x)
            ASSERT_EQ(shot.Pixel(x, y) == kClientPixel, x < 56 && y < 16) << x << "," << y;
}
