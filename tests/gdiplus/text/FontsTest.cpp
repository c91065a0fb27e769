/*
 * Checks how class library fonts turn into GDI+ fonts, and how families, collections and string
 * formats report success or failure. Constructors cannot return a status, so the tests read
 * GetLastStatus after building an object and look at the native handle where a failure should
 * leave none. Several tests depend on the fonts of the machine: Tahoma must be installed, while a
 * missing Arial leads to a skip.
 */
#include "gdiplus/graphics/TGPGraphics.h"
#include "gdiplus/text/TGPFont.h"
#include "gdiplus/text/TGPFontCollection.h"
#include "gdiplus/text/TGPFontFamily.h"
#include "gdiplus/text/TGPStringFormat.h"
#include "tests/gdiplus/GdipTestSupport.h"

#include <memory>

using namespace gdip;

namespace {

using FontsTest = gdiptest::GdipTest;

// The callers dereference the result inside the call to MakeFont, so this font is destroyed at the
// end of that statement, and the font made from it must not depend on it later.
std::unique_ptr<cl::TFont> FontOf(const cl::ustring& name, int size, cl::TFontStyles style) {
    auto font = std::make_unique<cl::TFont>();
    font->SetName(name);
    font->SetSize(size);
    font->SetStyle(style);
    return font;
}

// Bold counts 1, italic 2 and underline 4, so all three give 7. Strike-out adds nothing: with bold
// the result stays 1, and alone it is 0, the same as no style.
TEST_F(FontsTest, StylesBecomeGdiplusStyleBitsWithoutStrikeOut) {
    struct Case {
        cl::TFontStyles style;
        int expected;
    } cases[] = {
        {{cl::fsBold, cl::fsItalic, cl::fsUnderline}, 7},
        {{cl::fsStrikeOut}, 0},
        {{cl::fsBold, cl::fsStrikeOut}, 1},
        {{cl::fsItalic}, 2},
        {{}, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(FontStyleOf(c.style), c.expected);
}

TEST_F(FontsTest, ABoldItalicUnderlinedEightPointFontKeepsSizeAndStyle) {
    const auto font = TGPGraphics::MakeFont(*FontOf(u"Tahoma", 8, {cl::fsBold, cl::fsItalic, cl::fsUnderline}));
    ASSERT_EQ(font->GetLastStatus(), gp::Ok);
    EXPECT_FLOAT_EQ(font->GetSize(), 8);
    EXPECT_EQ(font->GetStyle(), 7);
    const auto struck = TGPGraphics::MakeFont(*FontOf(u"Tahoma", 8, {cl::fsStrikeOut}));
    EXPECT_EQ(struck->GetStyle(), 0);
}

TEST_F(FontsTest, AnUninstalledFamilyIsNotFoundAndAFontFromItFails) {
    TGPFontFamily family(u"Zyr No Such Family 1234");
    EXPECT_EQ(family.GetLastStatus(), gp::FontFamilyNotFound);
    // The family object exists but holds no usable family, so the failure must carry over to the
    // font. A null family pointer is a separate case with its own status, checked below.
    TGPFont font(&family, 8);
    EXPECT_NE(font.GetLastStatus(), gp::Ok);
    EXPECT_EQ(font.NativeFont(), nullptr);
    TGPFont noFamily(nullptr, 8);
    EXPECT_EQ(noFamily.GetLastStatus(), gp::InvalidParameter);
}

TEST_F(FontsTest, AnEmptyCollectionStandsForTheInstalledFonts) {
    TGPFontCollection installed;
    TGPFontFamily family(u"Tahoma", &installed);
    EXPECT_EQ(family.GetLastStatus(), gp::Ok);
    EXPECT_NE(family.NativeFamily(), nullptr);
}

// Arial stands in for a family that is not installed; Wine may lack Arial
// too, and then the font fails like any font without a family.
TEST_F(FontsTest, MakeFontFallsBackToArialForAnUninstalledName) {
    const auto font = TGPGraphics::MakeFont(*FontOf(u"Zyr No Such Family 1234", 11, {cl::fsItalic}));
    TGPFontFamily arial(u"Arial");
    // Arial is looked up directly to learn which result to expect. Without it the font must have
    // no native handle, and that is checked before the test is skipped.
    if (arial.GetLastStatus() != gp::Ok) {
        EXPECT_EQ(font->NativeFont(), nullptr);
        GTEST_SKIP() << "Arial is not installed";
    }
    ASSERT_EQ(font->GetLastStatus(), gp::Ok);
    EXPECT_FLOAT_EQ(font->GetSize(), 11);
    // The fallback replaces only the family: the requested size 11 and the italic bit, 2, survive.
    EXPECT_EQ(font->GetStyle(), 2);
}

TEST_F(FontsTest, StringFormatsKeepTheirSettingsAndClone) {
    TGPStringFormat format(0, 0);
    EXPECT_EQ(format.SetAlignment(gp::StringAlignmentCenter), gp::Ok);
    EXPECT_EQ(format.SetLineAlignment(gp::StringAlignmentFar), gp::Ok);
    EXPECT_EQ(format.SetFormatFlags(gp::StringFormatFlagsNoWrap), gp::Ok);
    EXPECT_EQ(format.SetTrimming(gp::StringTrimmingEllipsisCharacter), gp::Ok);
    EXPECT_EQ(format.SetHotkeyPrefix(gp::HotkeyPrefixShow), gp::Ok);
    // The settings are read back from the copy alone, so each check covers both the setter on the
    // source and the copying of that setting.
    TGPStringFormat clone(&format);
    ASSERT_EQ(clone.GetLastStatus(), gp::Ok);
    EXPECT_EQ(clone.GetAlignment(), gp::StringAlignmentCenter);
    EXPECT_EQ(clone.GetLineAlignment(), gp::StringAlignmentFar);
    EXPECT_EQ(clone.GetFormatFlags(), int(gp::StringFormatFlagsNoWrap));
    EXPECT_EQ(clone.GetTrimming(), gp::StringTrimmingEllipsisCharacter);
    EXPECT_EQ(clone.GetHotkeyPrefix(), gp::HotkeyPrefixShow);
}

} // namespace
