// Pictures by file extension, the JPEG graphic through libjpeg, icons, and the
// font, pen and brush descriptions with their change notices.
#include "classlib/gui/graphics/TPicture.h"
#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/graphics/TIcon.h"
#include "classlib/gui/graphics/TJPEGImage.h"
#include "classlib/io/MemoryStream.h"
#include "classlib/text/Utf8.h"
#include "tests/classlib/gui/graphics/GraphicsFixtures.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>

using graphics_test::FixturePath;

namespace {

// JPEG is lossy, so a decoded colour is rarely exact. Each channel may be off by up to 8: against
// the 255 of clRed a red value of 247 still passes and 246 does not.
bool Near(std::uint32_t pixel, cl::TColor color) {
    const cl::TColor c = cl::PixelToColor(pixel);
    return std::abs(cl::ColorRed(c) - cl::ColorRed(color)) <= 8 &&
           std::abs(cl::ColorGreen(c) - cl::ColorGreen(color)) <= 8 &&
           std::abs(cl::ColorBlue(c) - cl::ColorBlue(color)) <= 8;
}

} // namespace

TEST(JPEGImage, DecodesThroughLibjpegAndDrawsOnACanvas) {
    cl::TJPEGImage jpeg;
    jpeg.LoadFromFile(FixturePath("quadrants.jpg"));
    ASSERT_EQ(jpeg.Width(), 16);
    ASSERT_EQ(jpeg.Height(), 16);
    EXPECT_FALSE(jpeg.Truncated());

    cl::TBitmap target(32, 32, cl::pf24bit);
    // The four coloured quarters of 8 x 8 double to 16 x 16. The probes at 4 and 27 fall on source
    // pixels 2 and 13, well away from the seams where JPEG mixes neighbouring colours.
    target.Canvas().StretchDraw(cl::Rect(0, 0, 32, 32), jpeg);
    const cl::PixelBuffer pixels = target.ToPixelBuffer();
    EXPECT_TRUE(Near(pixels.Pixel(4, 4), cl::clRed));
    EXPECT_TRUE(Near(pixels.Pixel(27, 4), cl::clLime));
    EXPECT_TRUE(Near(pixels.Pixel(4, 27), cl::clBlue));
    EXPECT_TRUE(Near(pixels.Pixel(27, 27), cl::clWhite));
}

TEST(JPEGImage, KeepsTheFileBytesAndRejectsDamage) {
    // The file is read without the graphic class, which gives an independent copy to compare the
    // saved bytes with.
    const std::string bytes = testing_support::ReadFileBytes(cl::Utf8Encode(FixturePath("quadrants.jpg")));
    ASSERT_FALSE(bytes.empty());
    cl::TJPEGImage jpeg;
    cl::MemoryStream in(bytes);
    jpeg.LoadFromStream(in);
    cl::MemoryStream out;
    jpeg.SaveToStream(out);
    // Equal bytes show that saving writes the loaded data back. Encoding the pixels again would
    // lose quality and hardly give the same file.
    EXPECT_EQ(out.Bytes(), bytes);

    // The data begins like a JPEG, with its start marker, and breaks off into nonsense, so the
    // error has to come from the decoding and not from a look at the first two bytes.
    cl::MemoryStream damaged(std::string("\xFF\xD8garbage", 9));
    EXPECT_THROW(jpeg.LoadFromStream(damaged), cl::EInvalidGraphic);
    EXPECT_EQ(jpeg.Width(), 16); // the image it had stays

    // A missing tail is not treated as damage. The image loads with its full size, and Truncated
    // tells the caller that data was lacking.
    cl::MemoryStream cut(bytes.substr(0, bytes.size() - 20));
    jpeg.LoadFromStream(cut);
    EXPECT_TRUE(jpeg.Truncated());
    EXPECT_EQ(jpeg.Width(), 16);
}

TEST(Picture, LoadsByExtensionAndSwitchesKinds) {
    cl::TPicture picture;
    int changes = 0;
    // The handler is set before the first load, so that load is counted as well.
    picture.OnChange = [&] { ++changes; };
    picture.LoadFromFile(FixturePath("quadrants.jpg"));
    ASSERT_NE(picture.Graphic(), nullptr);
    EXPECT_EQ(picture.Graphic()->ClassName(), u"TJPEGImage");
    EXPECT_EQ(picture.Width(), 16);
    EXPECT_EQ(changes, 1);

    // Asking for the bitmap of a picture that holds a JPEG gives a new, empty bitmap.
    cl::TBitmap& bitmap = picture.Bitmap();
    EXPECT_TRUE(bitmap.Empty());
    // The reference is the picture's own graphic and not a copy, so resizing it changes the
    // picture's width and raises the picture's notice.
    bitmap.SetSize(5, 5);
    EXPECT_EQ(picture.Width(), 5);
    EXPECT_GE(changes, 3); // the graphic's own changes reach the picture

    // The extension is in capitals to show that the format lookup ignores case.
    const cl::ustring path = cl::Utf8Decode(testing_support::TempDir()) + u"\\picture.BMP";
    picture.SaveToFile(path);
    cl::TPicture loaded;
    loaded.LoadFromFile(path);
    EXPECT_EQ(loaded.Graphic()->ClassName(), u"TBitmap");
    EXPECT_EQ(loaded.Height(), 5);

    // No format is registered for this extension, so there is no graphic class that could read it.
    EXPECT_THROW(loaded.LoadFromFile(u"C:\\logo.xyz"), cl::EInvalidGraphic);
    EXPECT_EQ(loaded.Height(), 5); // unchanged after a failed load
}

TEST(Picture, AssignCopiesTheGraphic) {
    cl::TPicture source;
    // An empty picture creates a bitmap when asked for one, so it can be sized at once.
    source.Bitmap().SetSize(3, 2);
    cl::TPicture copy;
    copy.Assign(&source);
    ASSERT_NE(copy.Graphic(), nullptr);
    // The copy holds a graphic of its own, so a later change to one picture does not touch the
    // other.
    EXPECT_NE(copy.Graphic(), source.Graphic());
    EXPECT_EQ(copy.Width(), 3);
    // Assigning null is allowed and empties the picture.
    copy.Assign(nullptr);
    EXPECT_EQ(copy.Graphic(), nullptr);

    // A bitmap takes a picture's graphic; a JPEG drawn onto a bitmap.
    cl::TJPEGImage jpeg;
    jpeg.LoadFromFile(FixturePath("quadrants.jpg"));
    cl::TBitmap bitmap;
    bitmap.Assign(jpeg);
    EXPECT_EQ(bitmap.Width(), 16);
    EXPECT_TRUE(Near(bitmap.ToPixelBuffer().Pixel(2, 2), cl::clRed));
    // A JPEG image cannot take a bitmap: decode only.
    EXPECT_THROW(jpeg.Assign(bitmap), cl::EConvertError);
}

TEST(Picture, RegisteredFormatsReplaceTheBuiltInOnes) {
    // The format table belongs to the class and not to one picture. The name in capitals replaces
    // the entry for the lower-case extension too.
    cl::TPicture::RegisterFileFormat(u".JPG",
                                     [] { return std::unique_ptr<cl::TGraphic>(std::make_unique<cl::TBitmap>()); });
    cl::TPicture picture;
    // The JPEG file now goes to a TBitmap, which cannot read it. The exception thus proves that
    // the new entry is the one in use.
    EXPECT_THROW(picture.LoadFromFile(FixturePath("quadrants.jpg")), cl::EInvalidGraphic);
    // This puts the JPEG class back. Without it later tests in the same run could not load a .jpg
    // file through a picture.
    cl::TPicture::RegisterFileFormat(u".jpg",
                                     [] { return std::unique_ptr<cl::TGraphic>(std::make_unique<cl::TJPEGImage>()); });
    picture.LoadFromFile(FixturePath("quadrants.jpg"));
    EXPECT_EQ(picture.Width(), 16);
}

TEST(Icon, SystemIconsAreSharedAndDrawn) {
    cl::TIcon icon;
    // A null instance together with an IDI_ constant asks for an icon of the system, which Windows
    // shares between its users.
    icon.LoadIcon(nullptr, reinterpret_cast<LPCWSTR>(IDI_APPLICATION));
    EXPECT_FALSE(icon.Empty());
    EXPECT_EQ(icon.Width(), ::GetSystemMetrics(SM_CXICON));
    EXPECT_EQ(icon.Height(), ::GetSystemMetrics(SM_CYICON));

    cl::TBitmap target(48, 48, cl::pf24bit);
    // Fuchsia serves as the ground, so any pixel of another colour inside the icon's area was
    // drawn by the icon.
    target.Canvas().Brush().SetColor(cl::clFuchsia);
    target.Canvas().FillRect(cl::Rect(0, 0, 48, 48));
    target.Canvas().Draw(8, 8, icon);
    const cl::PixelBuffer pixels = target.ToPixelBuffer();
    int drawn = 0;
    for (int y = 8; y < 40; ++y)
        for (int x = 8; x < 40; ++x) drawn += (pixels.Pixel(x, y) & 0xFFFFFF) != 0xFF00FF;
    EXPECT_GT(drawn, 0);
    // An icon of 32 x 32 drawn at (8, 8) ends at 39, so (44, 44) keeps the ground colour.
    EXPECT_EQ(pixels.Pixel(44, 44) & 0xFFFFFF, 0xFF00FFu);

    cl::TIcon copy;
    copy.Assign(icon);
    EXPECT_EQ(copy.Handle(), icon.Handle()); // shared icons are shared, never destroyed
    cl::MemoryStream out;
    EXPECT_THROW(icon.SaveToStream(out), cl::EInvalidGraphicOperation);
    EXPECT_THROW(icon.LoadIcon(nullptr, L"NO_SUCH_ICON"), cl::EResNotFound);
}

TEST(Icon, ReadsAnIcoFileAndRejectsADamagedOne) {
    // A 1 x 1 icon: directory, one entry, a 32-bit DIB with its AND mask.
    std::string dib = std::string("\x28\0\0\0\1\0\0\0\2\0\0\0\1\0\x20\0", 16) + std::string(24, '\0') +
                      std::string("\xFF\0\0\xFF", 4) + // one blue pixel, opaque
                      std::string(4, '\0'); // mask row
    // The lengths are given because the bytes contain zeros, and a string built from the bare
    // literal would end at the first one.
    std::string file = std::string("\0\0\1\0\1\0", 6) + std::string("\1\1\0\0\1\0\x20\0", 8);
    const auto size = static_cast<char>(dib.size());
    // The DIB has 16 + 24 + 4 + 4 = 48 bytes, so one char holds its size. What comes before it
    // takes 6 + 8 + 4 + 4 = 22 bytes, and that is the offset 0x16 written here.
    file += std::string(1, size) + std::string("\0\0\0", 3) + std::string("\x16\0\0\0", 4);
    file += dib;
    cl::MemoryStream stream(file);
    cl::TIcon icon;
    icon.LoadFromStream(stream);
    EXPECT_EQ(icon.Width(), 1);
    EXPECT_EQ(icon.Height(), 1);
    // ReleaseHandle passes the icon to the caller and leaves the object empty, so the test has to
    // destroy the handle itself.
    HICON released = icon.ReleaseHandle();
    EXPECT_TRUE(icon.Empty());
    EXPECT_TRUE(::DestroyIcon(released));

    std::string damaged = file;
    // Byte 18 is the first of the offset field, after 6 + 8 + 4 bytes. The new value is 127, while
    // the whole file has only 22 + 48 = 70 bytes.
    damaged[18] = '\x7F'; // image offset beyond the file
    cl::MemoryStream bad(damaged);
    EXPECT_THROW(icon.LoadFromStream(bad), cl::EInvalidGraphic);
}

TEST(Font, DescriptionHandleAndNotices) {
    cl::TFont font;
    EXPECT_EQ(font.Name(), u"MS Sans Serif");
    EXPECT_EQ(font.Height(), -11);
    EXPECT_EQ(font.Color(), cl::clWindowText);
    EXPECT_EQ(font.Charset(), DEFAULT_CHARSET);
    int changes = 0;
    font.OnChange = [&] { ++changes; };
    const HFONT first = font.Handle();
    EXPECT_EQ(font.Handle(), first); // cached

    // The resolution comes before the size, as SetSize turns points into pixels with it: 9 points
    // at 96 per inch are 9 * 96 / 72 = 12, stored as -12 because a negative height means character
    // height.
    font.SetPixelsPerInch(96);
    font.SetSize(9);
    EXPECT_EQ(font.Height(), -12);
    EXPECT_EQ(font.Size(), 9);
    font.SetStyle({cl::fsBold, cl::fsItalic});
    font.SetOrientation(900);
    font.SetName(u"Arial");
    // Size, style, orientation and name give one notice each. Setting the resolution adds none.
    EXPECT_EQ(changes, 4);
    font.SetName(u"Arial");
    EXPECT_EQ(changes, 4); // no change, no notice

    LOGFONTW description{};
    // The values are read from the GDI font, so the handle must have been made anew after the
    // changes and not kept from the first call.
    ASSERT_EQ(::GetObjectW(font.Handle(), sizeof description, &description), static_cast<int>(sizeof description));
    EXPECT_EQ(description.lfHeight, -12);
    EXPECT_EQ(description.lfWeight, FW_BOLD);
    EXPECT_TRUE(description.lfItalic);
    // The angle is in tenths of a degree, so 900 stands for 90 degrees.
    EXPECT_EQ(description.lfEscapement, 900);
    EXPECT_EQ(std::wstring(description.lfFaceName), L"Arial");

    cl::TFont copy;
    copy.SetHandle(font.Handle());
    // SetHandle works in the other direction and fills the description from an existing GDI font.
    EXPECT_EQ(copy.Name(), u"Arial");
    EXPECT_EQ(copy.Style(), (cl::TFontStyles{cl::fsBold, cl::fsItalic}));
    cl::TFont assigned;
    assigned.Assign(font);
    EXPECT_TRUE(assigned.SameAs(font));
    cl::TPen pen;
    // A pen has no font description to copy, so Assign raises an exception instead of ignoring the
    // call.
    EXPECT_THROW(assigned.Assign(&pen), cl::EConvertError);
}

TEST(Pen, AndBrushDescriptions) {
    cl::TPen pen;
    EXPECT_EQ(pen.Color(), cl::clBlack);
    pen.SetWidth(0);
    // A width of 0 is raised to 1, the smallest width a pen keeps.
    EXPECT_EQ(pen.Width(), 1);
    pen.SetStyle(cl::psDot);
    pen.SetColor(cl::clBtnShadow);
    LOGPEN description{};
    ASSERT_GT(::GetObjectW(pen.Handle(), sizeof description, &description), 0);
    EXPECT_EQ(description.lopnStyle, static_cast<UINT>(PS_DOT));
    // clBtnShadow names a system colour and holds no RGB value. It has to be resolved before GDI
    // can use it.
    EXPECT_EQ(description.lopnColor, static_cast<COLORREF>(cl::ColorToRGB(cl::clBtnShadow)));
    int penChanges = 0;
    // The handler is attached only now, so the changes made above are not in the count.
    pen.OnChange = [&] { ++penChanges; };
    pen.SetMode(cl::pmXor);
    EXPECT_EQ(pen.Rop2(), R2_XORPEN);
    pen.SetColor(cl::clRed);
    pen.SetColor(cl::clRed);
    // The mode and the first red count. The second red changes nothing and gives no notice.
    EXPECT_EQ(penChanges, 2);
    pen.SetMode(cl::pmNot);
    EXPECT_EQ(pen.Rop2(), R2_NOT);

    cl::TBrush brush;
    int brushChanges = 0;
    brush.OnChange = [&] { ++brushChanges; };
    EXPECT_EQ(brush.Color(), cl::clWhite);
    brush.SetStyle(cl::bsClear);
    EXPECT_EQ(brush.Handle(), ::GetStockObject(NULL_BRUSH));
    brush.SetColor(cl::clRed); // a colour makes a clear brush solid
    EXPECT_EQ(brush.Style(), cl::bsSolid);
    // The switch to solid comes with the colour and gives no notice of its own: one for the style,
    // one for the colour.
    EXPECT_EQ(brushChanges, 2);
    LOGBRUSH solid{};
    ASSERT_GT(::GetObjectW(brush.Handle(), sizeof solid, &solid), 0);
    EXPECT_EQ(solid.lbColor, RGB(255, 0, 0));

    cl::TBitmap pattern(8, 8);
    brush.SetBitmap(&pattern);
    ASSERT_GT(::GetObjectW(brush.Handle(), sizeof solid, &solid), 0);
    // GDI may report a brush made from a bitmap under either of these styles, so both are
    // accepted.
    EXPECT_TRUE(solid.lbStyle == BS_PATTERN || solid.lbStyle == BS_DIBPATTERN) << solid.lbStyle;
    cl::TBrush copy;
    copy.Assign(brush);
    EXPECT_NE(copy.Bitmap(), nullptr);
}
