/*
 * Exercises loading, saving, clearing and editing of a skin, through its INI text, its pictures
 * and the compressed package that carries both. Helpers build packages by hand: plain items are
 * joined into a byte string, deflated into a stored skin and given to the fixture's skin, so that
 * a test can alter one item and leave the others sound. The fixture's messenger records what its
 * one form is sent, and many tests compare that whole record, so they empty it first wherever
 * earlier steps have sent messages. Refused input is checked for the state it leaves as well as
 * for the exception.
 */
#include "classlib/core/Exception.h"
#include "classlib/image/Bmp.h"
#include "classlib/io/MemIniFile.h"
#include "classlib/io/Zlib.h"
#include "classlib/text/StrUtils.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/data/SkinMessages.h"
#include "skin/core/data/SkinPackageBudget.h"
#include "skin/core/data/TbsCompressedSkinList.h"
#include "skin/core/data/TbsCompressedStoredSkin.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/elements/TbsDataSkinButtonControl.h"
#include "skin/core/listelements/TbsDataSkinEditControl.h"
#include "skin/core/objects/TbsDataSkinCaption.h"
#include "skin/core/strings/TbsResourceStrData.h"
#include "tests/skin/core/data/SkinFixture.h"

#include <gtest/gtest.h>

using namespace skincore;

namespace {

using skin_test::RecordingMessenger;

// What one form hears during a whole load or clear, in this order. Failed loads are compared with
// it too, since a change once begun has to be ended for the forms.
const std::vector<int> kChange = {WM_BEFORECHANGESKINDATA, WM_CHANGESKINDATA, WM_AFTERCHANGESKINDATA};

// The INI text a skin writes, for comparing two skins.
cl::ustring IniText(TbsSkinData& skin) {
    // Both skins of a comparison go through the same writer, so their texts can be compared as
    // they are. Pixels are not compared this way: tests that care about them look at the pictures
    // separately.
    cl::MemIniFile ini;
    skin.WriteSkinIni(ini);
    cl::StringList lines;
    ini.GetStrings(lines);
    return lines.Text();
}

// A package made by hand: the inflated items, deflated.
std::unique_ptr<TbsCompressedStoredSkin> Package(cl::astring_view inflated) {
    // The caller owns the result. In a call such as LoadCompressedStoredSkin(Package(...).get())
    // the temporary lives until the end of the full expression, so the stored skin outlasts the
    // load that reads it.
    auto package = std::make_unique<TbsCompressedStoredSkin>();
    package->SetCompressedData(cl::DeflateLevel9(inflated));
    return package;
}

// The package's integers are four bytes, lowest first: 3 gives 03 00 00 00, as the exact layout
// test spells out.
cl::astring Int32(std::int32_t value) {
    cl::MemoryStream stream;
    stream.WriteInt32(value);
    return stream.Bytes();
}

// The text takes the way through a string list and a stream, so that its bytes equal those a real
// package ends with; the exact layout test relies on that equality. The INI length tests also take
// its size as the length to pad from.
cl::astring IniBytes(cl::ustring_view text) {
    cl::StringList lines;
    lines.SetText(text);
    cl::MemoryStream stream;
    lines.SaveToStream(stream);
    return stream.Bytes();
}

// A version-v package without main pictures, with `extras` and one active picture.
cl::astring HandMadePackage(std::int32_t version, cl::astring_view extras, cl::ustring_view ini) {
    // The order is fixed: version, three flags of 1 for "no picture", the extras, the number of
    // active pictures, the pictures, then the INI text up to the end. The extras sit between the
    // flags and the count because that is where a version 2 package has its two additional
    // pictures.
    return Int32(version) + "\x01\x01\x01" + cl::astring(extras) + Int32(1) + skin_test::BmpBytes(3, 2, 0xFF0000FF) +
           IniBytes(ini);
}

// [button] has to stay the last section: a test appends a line to this text and means it to land
// in that section. The border width 2 and font height 9 are values that tests look for after a
// load.
constexpr char16_t kOneControlIni[] =
    u"[VERSION]\r\nver=1\r\n[PICTURES]\r\nactivepicturescount=1\r\n0=x.bmp\r\n[FORMINFO]\r\nborderwidth=2\r\n"
    u"[SKINOBJECTS]\r\ncount=0\r\n[SKINCONTROLS]\r\ncount=1\r\n0=button:button\r\n[button]\r\nfontheight=9\r\n";

// Gives each test a fresh skin already connected to a recording messenger with a single form.
class SkinDataTest : public testing::Test {
protected:
    SkinDataTest() {
        // With one form a load is heard as exactly one of each message, which is what kChange
        // lists. The form's handle is the messenger's own address, the same one a later test sets
        // as the owner.
        messenger.forms = {{&messenger, u"TForm1"}};
        skin.SetFormMessenger(&messenger);
    }

    // Declared before the skin on purpose: members are destroyed in reverse order, so the skin
    // goes first and the messenger it points to is still there.
    RecordingMessenger messenger;
    TbsSkinData skin;
};

TEST_F(SkinDataTest, ASkinWithoutPicturesInflatesToItsExactLayout) {
    skin.SkinName = u"Bare";
    TbsCompressedStoredSkin package;
    package.LoadFromSkinData(skin);
    ASSERT_GE(package.CompressedData().size(), 2u);
    // 78 DA is the zlib header written for the strongest compression.
    EXPECT_EQ(package.CompressedData().substr(0, 2), cl::astring("\x78\xDA"));
    // Inflated after what the stream already holds, and nothing more.
    cl::MemoryStream inflated;
    // Four bytes put in beforehand show that inflating appends at the stream's position and does
    // not replace what is there.
    inflated.WriteBytes("kept");
    package.DeCompressToStream(inflated);
    ASSERT_EQ(inflated.Bytes().substr(0, 4), "kept");
    EXPECT_EQ(inflated.Position(), inflated.Size());
    const cl::astring items = inflated.Bytes().substr(4);
    // version 3, three "no picture" flags, no active picture, then the INI text
    const cl::astring head("\x03\x00\x00\x00\x01\x01\x01\x00\x00\x00\x00", 11);
    // The 11 bytes are 4 for the version, 3 flags and 4 for the picture count. The expected string
    // is built with its length given, because a plain literal would end at the first zero byte,
    // just after \x03.
    EXPECT_EQ(items.substr(0, 11), head);
    EXPECT_EQ(items.substr(11), IniBytes(IniText(skin)));
    EXPECT_NE(IniText(skin).find(u"skinname=Bare\r\n"), cl::ustring::npos);
}

TEST_F(SkinDataTest, APictureCountIsWrittenUnderBothKeysAndReadFromTheNamedOne) {
    // Only a name is added, without a picture: the count in the INI text comes from the list of
    // names.
    skin.FActivePicturesNames.Add(u"one.bmp");
    cl::MemIniFile ini;
    skin.WriteSkinIni(ini);
    EXPECT_EQ(ini.ReadInteger(u"PICTURES", u"activepicturescount", 0), 1);
    EXPECT_EQ(ini.ReadInteger(u"PICTURES", u"count", 0), 1);

    const cl::ustring bareCount =
        u"[VERSION]\r\nver=1\r\n[PICTURES]\r\ncount=1\r\n0=x.bmp\r\n[FORMINFO]\r\nborderwidth=2\r\n"
        u"[SKINOBJECTS]\r\ncount=0\r\n[SKINCONTROLS]\r\ncount=0\r\n";
    // The text has only the bare count key, set to 1, and the names still come out as 0, so the
    // reader does not fall back on that key.
    skin.LoadCompressedStoredSkin(Package(Int32(3) + "\x01\x01\x01" + Int32(0) + IniBytes(bareCount)).get());
    EXPECT_EQ(skin.FActivePicturesNames.Count(), 0);
}

TEST_F(SkinDataTest, AStoredSkinFileReadsBackTheSameBytes) {
    TbsCompressedStoredSkin package;
    package.LoadFromIniFile(skin_test::WriteSkinFolder(u"skn"));
    ASSERT_FALSE(package.Empty());
    const cl::ustring file = skin_test::TempPath(u"skin.skn");
    package.SaveToCompressFile(file);
    TbsCompressedStoredSkin reread;
    reread.LoadFromCompressFile(file);
    EXPECT_EQ(reread.CompressedData(), package.CompressedData());
    cl::MemoryStream bytes;
    bytes.LoadFromFile(file);
    // The file is a version, the length of the compressed data and then the data, so the second
    // integer has to equal the data's size.
    EXPECT_EQ(bytes.ReadInt32(), 3);
    EXPECT_EQ(bytes.ReadInt32(), static_cast<std::int32_t>(package.CompressedData().size()));
}

TEST_F(SkinDataTest, TheStreamFormIsReadWhereTheStreamStands) {
    TbsCompressedStoredSkin package;
    package.SetCompressedData(cl::DeflateLevel9("abc"));
    cl::MemoryStream stream;
    // Five bytes of other data come first, so the stored form begins at position 5 and a reader
    // that went back to the start would fail.
    stream.WriteBytes("junk!");
    package.SaveToCompressStream(stream);
    stream.SetPosition(5);
    TbsCompressedStoredSkin reread;
    reread.LoadFromCompressStream(stream);
    EXPECT_EQ(reread.CompressedData(), package.CompressedData());
    // Reading takes the stated length and stops there, which here is the end of the stream.
    EXPECT_EQ(stream.Remaining(), 0);
}

TEST_F(SkinDataTest, AStoredSkinFileOfAnUnknownVersionLeavesThePackageEmpty) {
    // One past the highest version that loads, zero and a negative number.
    for (const std::int32_t version : {4, 0, -3}) {
        cl::MemoryStream stream;
        stream.WriteInt32(version);
        // The length agrees with the three bytes that follow, so the version is the only reason to
        // refuse the data.
        stream.WriteInt32(3);
        stream.WriteBytes("abc");
        stream.SetPosition(0);
        TbsCompressedStoredSkin package;
        package.LoadFromCompressStream(stream);
        EXPECT_TRUE(package.Empty()) << version;
    }
}

TEST_F(SkinDataTest, AFolderAndThePackageBuiltFromItLoadTheSameSkin) {
    const cl::ustring ini = skin_test::WriteSkinFolder(u"same");
    skin.LoadFromFile(ini);
    ASSERT_FALSE(skin.Empty);
    TbsCompressedStoredSkin package;
    package.LoadFromIniFile(ini);
    EXPECT_EQ(package.CompressedData().substr(0, 2), cl::astring("\x78\xDA"));
    TbsSkinData fromPackage;
    // Both skins report to one messenger, which does no harm here because this test does not look
    // at the messages.
    fromPackage.SetFormMessenger(&messenger);
    fromPackage.LoadCompressedStoredSkin(&package);
    EXPECT_EQ(IniText(fromPackage), IniText(skin));
    // The INI text holds the pictures' names and not their pixels, so equal texts would not show a
    // picture lost or swapped on the way through the package.
    EXPECT_EQ(fromPackage.FPicture.Pixels(), skin.FPicture.Pixels());
    EXPECT_EQ(fromPackage.FMask.Pixels(), skin.FMask.Pixels());
    EXPECT_TRUE(fromPackage.FInActivePicture.Empty());
    ASSERT_EQ(fromPackage.FActivePictures.Count(), 2);
    EXPECT_EQ(fromPackage.FActivePictures[1]->Width(), 30);
    EXPECT_EQ(fromPackage.FActivePictures[1]->Pixels(), skin.FActivePictures[1]->Pixels());
}

TEST_F(SkinDataTest, ALoadedSkinHasItsElementsFormAndColours) {
    int loadEvents = 0;
    skin.OnLoadData = [&](cl::TObject*) {
        ++loadEvents;
        // The event comes between the first message and the second: the forms have been told that
        // a change begins, but not yet to take up the new data.
        EXPECT_TRUE(messenger.Messages() == std::vector<int>{WM_BEFORECHANGESKINDATA});
    };
    messenger.owner = &messenger;
    skin.SetShowLayeredBorders(false);
    // Setting the layered borders sends a message of its own, which would otherwise stand before
    // the three of the load.
    messenger.sent.clear();
    skin.LoadFromFile(skin_test::WriteSkinFolder(u"loaded"));
    EXPECT_EQ(loadEvents, 1);
    EXPECT_EQ(messenger.Messages(), kChange);
    EXPECT_FALSE(skin.ChangeSkinDataProcess);
    EXPECT_EQ(skin.SkinName, u"Fixture");
    EXPECT_EQ(skin.FPictureName, u"main.bmp");
    EXPECT_EQ(skin.FormMinHeight, 0);
    EXPECT_EQ(skin.BorderW, 4);
    EXPECT_EQ(skin.SkinColors().FcBtnFace, 12632256);
    EXPECT_EQ(skin.SkinColors().FcBtnText, cl::clBtnText);
    EXPECT_EQ(skin.LayerFrame->PictureIndex, -1);
    // A mask is named: the empty mask area becomes the client rectangle and a
    // hit-test point with a zero coordinate takes its corner point, before the
    // corners are pulled into the client rectangle.
    EXPECT_EQ(skin.MaskRectArea, cl::Rect(4, 22, 36, 34));
    // The INI gives this point as 0,5, which the test without a mask sees unchanged. Its zero X
    // makes it take the left top corner, 5,20.
    EXPECT_EQ(skin.HitTestLTPoint, cl::Point(5, 20));
    // The client rectangle is 4,22,36,34, so the corner 5,20 has its Y raised to 22. The hit-test
    // point above keeps 20, which shows that it was copied before this step.
    EXPECT_EQ(skin.Cut.LTPoint, cl::Point(5, 22));
    EXPECT_EQ(skin.Cut.RBPoint, cl::Point(35, 34));

    ASSERT_EQ(skin.CtrlList.Count(), 3);
    EXPECT_EQ(skin.GetControlIndex(u"myedit"), 1);
    // Names are matched with their case, so a different spelling finds nothing and gives -1.
    EXPECT_EQ(skin.GetControlIndex(u"MyEdit"), -1);
    EXPECT_NE(dynamic_cast<TbsDataSkinEditControl*>(skin.CtrlList[1]), nullptr);
    EXPECT_EQ(dynamic_cast<TbsDataSkinButtonControl*>(skin.CtrlList[0])->FontColor, 255);
    EXPECT_EQ(skin.GetIndex(u"caption"), 0);
    EXPECT_EQ(dynamic_cast<TbsDataSkinCaption*>(skin.ObjectList[0])->FontHeight, 16);
    EXPECT_EQ(skin.GetIndex(u"Caption"), -1);
}

TEST_F(SkinDataTest, HitTestPointsStayWithoutAMask) {
    cl::ustring ini = skin_test::kSkinIni;
    // 13 is the length of "mask=mask.bmp"; the key stays and its value becomes empty, which means
    // that no mask is named.
    ini.replace(ini.find(u"mask=mask.bmp"), 13, u"mask=");
    skin.LoadFromFile(skin_test::WriteSkinFolder(u"nomask", ini));
    // The zero X is kept as given, because corner points are taken over only when a mask is named.
    EXPECT_EQ(skin.HitTestLTPoint, cl::Point(0, 5));
    EXPECT_TRUE(skin.MaskRectArea == cl::TRect{});
}

// The form's points and rectangles of a hostile skin, anywhere in the integers,
// come out within its 40 x 40 picture, where the frame can add the window's
// growth to them; those at the picture's very edge stay where they are.
TEST_F(SkinDataTest, FormPointsAndRectanglesOutsideThePictureAreHeldToIt) {
    // The values include both ends of the 32-bit range, where adding even a small number to an
    // unchecked coordinate would overflow.
    const cl::ustring hostile =
        u"[FORMINFO]\r\nlefttoppoint=-2147483648,-5\r\n"
        u"righttoppoint=2147483647,-5\r\nleftbottompoint=40,40\r\n"
        u"rightbottompoint=2147483647,2147483647\r\n"
        u"clientrect=-2147483648,22,2147483647,34\r\n"
        u"hittestlefttoppoint=-7,2147483647\r\nhittestrighttoppoint=2147483647,3\r\n"
        u"hittestleftbottompoint=1,-2147483648\r\nhittestrightbottompoint=40,0\r\n"
        u"maskrectarea=-9,-9,2147483647,2147483647\r\n"
        u"captionrect=5,2,2147483647,18\r\nbuttonsrect=-2147483648,2,38,2147483647\r\nborderwidth=4\r\n";
    cl::ustring ini = skin_test::kSkinIni;
    const std::size_t from = ini.find(u"[FORMINFO]");
    // Everything from [FORMINFO] up to [SKINCOLORS] is exchanged, so the length is the distance
    // between the two headings. This needs [SKINCOLORS] to come later in the fixture's text.
    ini.replace(from, ini.find(u"[SKINCOLORS]") - from, hostile);
    skin.LoadFromFile(skin_test::WriteSkinFolder(u"hostileform", ini));
    // Both ends count as inside: 40 is the picture's edge, a valid right or bottom for a
    // rectangle, though no pixel has that coordinate.
    const auto inside = [](cl::TPoint p) { return p.X >= 0 && p.X <= 40 && p.Y >= 0 && p.Y <= 40; };
    for (const cl::TPoint p : {skin.Cut.LTPoint, skin.Cut.RTPoint, skin.Cut.LBPoint, skin.Cut.RBPoint,
                               skin.HitTestLTPoint, skin.HitTestRTPoint, skin.HitTestLBPoint, skin.HitTestRBPoint})
        EXPECT_TRUE(inside(p)) << p.X << "," << p.Y;
    for (const cl::TRect& r : {skin.Cut.ClRect, skin.MaskRectArea, skin.CaptionRect, skin.ButtonsRect})
        EXPECT_TRUE(inside({r.Left, r.Top}) && inside({r.Right, r.Bottom}))
            << r.Left << "," << r.Top << "," << r.Right << "," << r.Bottom;
    EXPECT_EQ(skin.Cut.LBPoint, cl::Point(40, 34)); // the picture's corner, then held to the client
    // Only the right side, 2147483647, was outside and becomes 40; the other three sides keep
    // their values.
    EXPECT_TRUE((skin.CaptionRect == cl::TRect{5, 2, 40, 18}));
}

TEST_F(SkinDataTest, UnknownKindsAndEntriesWithoutColonAreSkipped) {
    const cl::ustring ini =
        u"[VERSION]\r\nver=1\r\n[PICTURES]\r\npicture=\r\n[FORMINFO]\r\nborderwidth=2\r\n"
        u"[SKINOBJECTS]\r\ncount=1\r\n0=caption:Caption\r\n"
        u"[SKINCONTROLS]\r\ncount=5\r\n0=first:Edit\r\n1=nocolon\r\n2=x:gadget\r\n3=myedit:edit\r\n4=:panel\r\n";
    // Kinds are matched with their case, so "Caption" and "Edit" are as unknown as "gadget", and
    // "nocolon" has no kind at all. Of five controls two remain, myedit and the panel, and they
    // move up to indexes 0 and 1.
    skin.LoadCompressedStoredSkin(Package(Int32(3) + "\x01\x01\x01" + Int32(0) + IniBytes(ini)).get());
    EXPECT_EQ(skin.ObjectList.Count(), 0);
    ASSERT_EQ(skin.CtrlList.Count(), 2);
    EXPECT_EQ(skin.CtrlList[0]->IDName, u"myedit");
    // Nothing stands before the colon of ":panel": an empty name is accepted as long as the kind
    // is known.
    EXPECT_EQ(skin.CtrlList[1]->IDName, u"");
    EXPECT_EQ(skin.GetControlIndex(u"first"), -1);
}

TEST_F(SkinDataTest, VersionTwoPackagesSkipTheirTwoExtraPictures) {
    // A flag of 0 means that a picture follows. The zero byte is made with a count and a
    // character, since a literal "\0" would add nothing to the string. The widths 7 and 9 differ
    // from the active picture's 3, so a picture that was not skipped would show in the width
    // checked below.
    const cl::astring extras = cl::astring(1, '\0') + skin_test::BmpBytes(7, 7, 0xFFFFFFFF) + cl::astring(1, '\0') +
                               skin_test::BmpBytes(9, 9, 0xFFFFFFFF);
    for (const std::int32_t version : {1, 2, 3}) {
        skin.LoadCompressedStoredSkin(
            Package(HandMadePackage(version, version == 2 ? extras : "", kOneControlIni)).get());
        // Versions 1 and 3 are built without the extras and have to load just the same.
        EXPECT_FALSE(skin.Empty) << version;
        ASSERT_EQ(skin.FActivePictures.Count(), 1);
        EXPECT_EQ(skin.FActivePictures[0]->Width(), 3);
        EXPECT_EQ(skin.BorderW, 2);
        EXPECT_EQ(skin.CtrlList.Count(), 1);
    }
}

TEST_F(SkinDataTest, UnknownPackageVersionsGiveAnEmptySkinAndStillEndTheChange) {
    for (const std::int32_t version : {4, 0, -1}) {
        // A good skin is loaded first in every round, so an empty skin afterwards proves that the
        // refused package cleared it.
        skin.LoadCompressedStoredSkin(Package(HandMadePackage(3, "", kOneControlIni)).get());
        ASSERT_FALSE(skin.Empty);
        messenger.sent.clear();
        bool loadEvent = false;
        // Set only after the good load, which would raise the event itself.
        skin.OnLoadData = [&](cl::TObject*) { loadEvent = true; };
        skin.LoadCompressedStoredSkin(Package(HandMadePackage(version, "", kOneControlIni)).get());
        // The handler refers to a local variable of this round and must be gone before the next
        // round's first load calls it.
        skin.OnLoadData = nullptr;
        EXPECT_TRUE(skin.Empty) << version;
        EXPECT_FALSE(skin.ChangeSkinDataProcess);
        EXPECT_FALSE(loadEvent);
        EXPECT_EQ(skin.CtrlList.Count(), 0);
        EXPECT_EQ(messenger.Messages(), kChange);
    }
}

TEST_F(SkinDataTest, AFailedLoadClearsTheSkinEndsTheChangeAndRaises) {
    // The line lands in [button], the last section, and gives two numbers where a rectangle has
    // four.
    const cl::ustring badRect = cl::ustring(kOneControlIni) + u"skinrect=1,2\r\n";
    cl::astring brokenZlib = cl::DeflateLevel9(HandMadePackage(3, "", kOneControlIni));
    // Half of the deflated data is cut off, so it ends before the whole package has been inflated.
    brokenZlib.resize(brokenZlib.size() / 2);
    const cl::astring badBmp = Int32(3) + "\x00" + "BMjunk";
    // The picture breaks off after 40 bytes and no INI text follows, so reading it runs into the
    // end of the package.
    const cl::astring shortBmp = Int32(3) + "\x01\x01\x01" + Int32(1) + skin_test::BmpBytes(3, 2, 0).substr(0, 40);

    struct Case {
        const char* name;
        cl::astring compressed;
    };
    const Case cases[] = {
        {"malformed rectangle", cl::DeflateLevel9(HandMadePackage(3, "", badRect))},
        {"broken compressed data", brokenZlib},
        {"bad picture", cl::DeflateLevel9(badBmp)},
        {"picture longer than the package", cl::DeflateLevel9(shortBmp)},
    };
    for (const Case& c : cases) {
        // Each case starts from a loaded skin with a control and a picture; the zero counts below
        // would prove nothing on a skin that was empty before.
        skin.LoadCompressedStoredSkin(Package(HandMadePackage(3, "", kOneControlIni)).get());
        messenger.sent.clear();
        // The bytes are set directly, because Package() would deflate the cut data once more and
        // so wrap it in a sound stream.
        TbsCompressedStoredSkin package;
        package.SetCompressedData(c.compressed);
        EXPECT_THROW(skin.LoadCompressedStoredSkin(&package), cl::Exception) << c.name;
        EXPECT_TRUE(skin.Empty) << c.name;
        EXPECT_FALSE(skin.ChangeSkinDataProcess) << c.name;
        EXPECT_EQ(skin.CtrlList.Count(), 0) << c.name;
        EXPECT_EQ(skin.FActivePictures.Count(), 0) << c.name;
        // The exception reaches the caller, but the form still hears the end of the change and is
        // not left waiting in the middle of it.
        EXPECT_EQ(messenger.Messages(), kChange) << c.name;
    }
}

TEST_F(SkinDataTest, ACountPastWhatThePackageHoldsFailsTheLoadAtOnce) {
    // Replaces the first place where the text occurs, so the text given must be present and must
    // not occur earlier in another role.
    const auto ini = [](cl::ustring_view from, cl::ustring_view to) {
        cl::ustring text = kOneControlIni;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // The heading is part of the search because "count=1" alone would be found first inside
    // "activepicturescount=1".
    const cl::ustring_view controls = u"[SKINCONTROLS]\r\ncount=1";
    struct Case {
        const char* name;
        cl::astring inflated;
    };
    // A count is checked against what could be there at all. The [SKINCONTROLS] section has two
    // lines, its count and one entry, so 3 is the smallest count past them. 2147483647 would keep
    // a loop busy, or reserve huge memory, if it were believed.
    const Case cases[] = {
        {"object list", HandMadePackage(3, "", ini(u"[SKINOBJECTS]\r\ncount=0", u"[SKINOBJECTS]\r\ncount=2147483647"))},
        {"control list", HandMadePackage(3, "", ini(controls, u"[SKINCONTROLS]\r\ncount=2147483647"))},
        {"one past the section's lines", HandMadePackage(3, "", ini(controls, u"[SKINCONTROLS]\r\ncount=3"))},
        {"picture names", HandMadePackage(3, "", ini(u"activepicturescount=1", u"activepicturescount=2147483647"))},
        {"pictures in the package",
         Int32(3) + "\x01\x01\x01" + Int32(2147483647) + skin_test::BmpBytes(3, 2, 0) + IniBytes(kOneControlIni)},
    };
    for (const Case& c : cases) {
        messenger.sent.clear();
        EXPECT_THROW(skin.LoadCompressedStoredSkin(Package(c.inflated).get()), cl::Exception) << c.name;
        EXPECT_TRUE(skin.Empty) << c.name;
        EXPECT_FALSE(skin.ChangeSkinDataProcess) << c.name;
        EXPECT_EQ(messenger.Messages(), kChange) << c.name;
    }
}

namespace {

// A run-length BMP of width x height whose data end at once (every pixel takes
// colour 0), padded with zeros to fileSize bytes.
cl::astring RunLengthBmp(std::int32_t width, std::int32_t height, std::uint32_t fileSize) {
    // The headers take 14 and 40 bytes, the palette 4 and the data 2, so the bytes actually
    // written are 60.
    cl::MemoryStream bmp;
    bmp.WriteUInt8('B');
    bmp.WriteUInt8('M');
    bmp.WriteUInt32(fileSize);
    bmp.WriteUInt32(0);
    bmp.WriteUInt32(14 + 40 + 4); // pixel data after a one-colour palette
    bmp.WriteUInt32(40);
    bmp.WriteInt32(width);
    bmp.WriteInt32(height);
    // One plane, then 8 bits for a pixel, which the run-length form chosen below needs.
    bmp.WriteUInt16(1);
    bmp.WriteUInt16(8);
    bmp.WriteUInt32(1); // run-length, 8 bits
    // The size of the pixel data and the two resolutions, which a BMP may leave at zero.
    for (int field = 0; field < 3; ++field) bmp.WriteUInt32(0);
    bmp.WriteUInt32(1); // colours used
    bmp.WriteUInt32(0);
    bmp.WriteUInt32(0xFF336699);
    // A zero followed by a one is the run-length code that ends the picture, so no pixel is ever
    // stated, whatever width and height the header declares.
    bmp.WriteUInt8(0);
    bmp.WriteUInt8(1); // end of the picture
    cl::astring bytes = bmp.Bytes();
    // Padding only lengthens: a fileSize below 60 would leave the bytes as they are and not cut
    // the picture.
    bytes.resize(std::max<std::size_t>(bytes.size(), fileSize), '\0');
    return bytes;
}

// The count in the package follows the pictures given, while the INI text keeps naming one. The
// pictures loaded are therefore counted by the package and not by the text.
cl::astring ActivePicturesPackage(const std::vector<cl::astring>& pictures) {
    cl::astring package = Int32(3) + "\x01\x01\x01" + Int32(static_cast<std::int32_t>(pictures.size()));
    for (const cl::astring& picture : pictures) package += picture;
    return package + IniBytes(kOneControlIni);
}

} // namespace

// A few kilobytes that ask for hundreds of megabytes: pictures that declare more
// pixels than their bytes hold, or more than a package may have in all.
TEST_F(SkinDataTest, APackageAskingForMorePicturesThanItsBytesHoldFailsTheLoad) {
    // 9,000,000 pixels in 90,000 bytes, which is 100 pixels for a byte. That passes the limit for
    // a single picture, so two of them can fail only on the total.
    const cl::astring large = RunLengthBmp(3000, 3000, 3000 * 3000 / 100);
    struct Case {
        const char* name;
        cl::astring inflated;
    };
    // The first case declares 4,000,000 pixels in 64 bytes, far past what one picture may claim.
    // The second declares 18,000,000 pixels in all, with each picture acceptable alone.
    const Case cases[] = {
        {"run-length picture of a few bytes", ActivePicturesPackage({RunLengthBmp(2000, 2000, 64)})},
        {"pictures past the total", ActivePicturesPackage({large, large})},
    };
    for (const Case& c : cases) {
        const auto package = Package(c.inflated);
        // Keeps the cases honest: the compressed package itself is small, so its size cannot be
        // what gets it refused.
        EXPECT_LT(package->CompressedData().size(), 1024u * 1024u) << c.name;
        messenger.sent.clear();
        EXPECT_THROW(skin.LoadCompressedStoredSkin(package.get()), cl::EReadError) << c.name;
        EXPECT_TRUE(skin.Empty) << c.name;
        EXPECT_EQ(skin.FActivePictures.Count(), 0) << c.name;
        EXPECT_EQ(messenger.Messages(), kChange) << c.name;
    }
    // Within the bounds the same kind of picture loads.
    skin.LoadCompressedStoredSkin(Package(ActivePicturesPackage({RunLengthBmp(300, 200, 3000), large})).get());
    // 60,000 and 9,000,000 pixels together are still within the total, so the large picture is not
    // refused for itself.
    ASSERT_EQ(skin.FActivePictures.Count(), 2);
    EXPECT_EQ(skin.FActivePictures[1]->Width(), 3000);
}

// Pictures that declare a little more than their bytes hold: a run-length
// picture one pixel past what its bytes may cover, an uncompressed one a row
// taller than its bytes. Each fails the load like a damaged package; at the
// bound itself the picture loads.
TEST_F(SkinDataTest, APictureALittlePastItsBytesFailsTheLoad) {
    constexpr std::uint32_t kFileSize = 100;
    // The pictures made from this are one pixel high, so the width is the number of pixels and
    // bound + 1 is past the limit by exactly one.
    const std::int32_t bound = static_cast<std::int32_t>(kFileSize * SkinPackageBudget::kPixelsPerFileByte);
    cl::astring taller = skin_test::BmpBytes(10, 10, 0xFF336699);
    // Offset 22 is 14 for the file header, 4 for the info header's size and 4 for the width. The
    // lowest byte of the height goes from 10 to 11 while the pixel data stay those of ten rows.
    taller[22] = 11; // the height, after the file header and the width
    const struct {
        const char* name;
        cl::astring picture;
    } cases[] = {
        {"run-length, one pixel past", RunLengthBmp(bound + 1, 1, kFileSize)},
        {"uncompressed, a row taller", taller},
    };
    for (const auto& c : cases) {
        messenger.sent.clear();
        EXPECT_THROW(skin.LoadCompressedStoredSkin(Package(ActivePicturesPackage({c.picture})).get()), cl::Exception)
            << c.name;
        EXPECT_TRUE(skin.Empty) << c.name;
        EXPECT_EQ(skin.FActivePictures.Count(), 0) << c.name;
        EXPECT_EQ(messenger.Messages(), kChange) << c.name;
    }
    // The same picture with one pixel less, so the limit itself is allowed.
    skin.LoadCompressedStoredSkin(Package(ActivePicturesPackage({RunLengthBmp(bound, 1, kFileSize)})).get());
    ASSERT_EQ(skin.FActivePictures.Count(), 1);
    EXPECT_EQ(skin.FActivePictures[0]->Width(), bound);
}

// A package's INI text past what a skin can need costs seconds and hundreds
// of megabytes to read: the load is refused, like a damaged package's. One
// byte less loads.
TEST_F(SkinDataTest, AnIniTextLongerThanASkinNeedsFailsTheLoad) {
    const cl::astring head = Int32(3) + "\x01\x01\x01" + Int32(0);
    const cl::astring ini = IniBytes(kOneControlIni);
    // The length is that of the INI text alone; the 11 bytes of the head are not counted in it. It
    // must be at least the text's size plus 3, or the unsigned number of dots would wrap round to
    // a huge value.
    const auto padded = [&](std::int64_t length) {
        // A comment line makes up the length: ";" and dots, then CR LF.
        const auto dots = static_cast<std::size_t>(length - static_cast<std::int64_t>(ini.size()) - 3);
        return head + ini + ";" + cl::astring(dots, '.') + "\r\n";
    };
    EXPECT_THROW(skin.LoadCompressedStoredSkin(Package(padded(SkinPackageBudget::kMaxIniBytes + 1)).get()),
                 cl::EReadError);
    EXPECT_TRUE(skin.Empty);
    EXPECT_EQ(skin.CtrlList.Count(), 0);
    // This was the skin's first load, so the record needs no clearing before the comparison.
    EXPECT_EQ(messenger.Messages(), kChange);

    skin.LoadCompressedStoredSkin(Package(padded(SkinPackageBudget::kMaxIniBytes)).get());
    EXPECT_FALSE(skin.Empty);
    EXPECT_EQ(skin.CtrlList.Count(), 1);
}

// A skin read from a folder is held to the same INI bound before its text is
// read: past it the load is refused and the skin it had stays, untouched, as
// does a package built from the folder. One byte less loads.
TEST_F(SkinDataTest, AFolderWhoseIniIsLongerThanASkinNeedsIsRefused) {
    const cl::ustring file = skin_test::WriteSkinFolder(u"longini");
    const cl::astring ini = IniBytes(skin_test::kSkinIni);
    // Writes over the INI file in the same folder and leaves the pictures beside it, so the length
    // of the text is all that changes.
    const auto writePadded = [&](std::int64_t length) {
        const auto dots = static_cast<std::size_t>(length - static_cast<std::int64_t>(ini.size()) - 3);
        skin_test::WriteFile(file, ini + ";" + cl::astring(dots, '.') + "\r\n");
    };
    skin.LoadFromFile(file);
    ASSERT_EQ(skin.CtrlList.Count(), 3);
    // From here on a message can come only from the loads below, and the refused one must send
    // none.
    messenger.sent.clear();
    TbsCompressedStoredSkin package;
    package.LoadFromIniFile(file);
    // Kept so that the package can be shown to hold its earlier data after it refuses the long
    // file.
    const std::size_t packageBytes = package.CompressedData().size();

    writePadded(SkinPackageBudget::kMaxIniBytes + 1);
    // Unlike a bad package, the long file is refused before the change begins. That is why the
    // skin keeps its three controls and the form hears nothing.
    EXPECT_THROW(skin.LoadFromFile(file), cl::EReadError);
    EXPECT_FALSE(skin.Empty);
    EXPECT_EQ(skin.CtrlList.Count(), 3);
    EXPECT_TRUE(messenger.sent.empty());
    EXPECT_THROW(package.LoadFromIniFile(file), cl::EReadError);
    EXPECT_EQ(package.CompressedData().size(), packageBytes);

    writePadded(SkinPackageBudget::kMaxIniBytes);
    skin.LoadFromFile(file);
    EXPECT_EQ(skin.CtrlList.Count(), 3);
    EXPECT_EQ(messenger.Messages(), kChange);
}

// The same for an element list longer than a skin can need: each entry builds
// an element that reads its section.
TEST_F(SkinDataTest, AnElementListLongerThanASkinNeedsFailsTheLoad) {
    // Makes the named list as long as asked and gives the other list one entry. The count line
    // agrees with the entries that follow, so the load cannot fail for a count past the section's
    // lines.
    const auto listed = [](cl::ustring_view section, int count) {
        cl::ustring text = u"[VERSION]\r\nver=1\r\n[PICTURES]\r\npicture=\r\n[FORMINFO]\r\nborderwidth=2\r\n";
        for (const cl::ustring_view list : {u"SKINOBJECTS", u"SKINCONTROLS"}) {
            const bool long_ = list == section;
            text += u"[" + cl::ustring(list) + u"]\r\ncount=" + cl::IntToStr(long_ ? count : 1) + u"\r\n";
            const cl::ustring entry = list == u"SKINOBJECTS" ? u"=caption:caption\r\n" : u"=button:button\r\n";
            // All entries of a list have the same name; duplicates are not merged, and each one
            // counts as an element.
            for (int i = 0; i < (long_ ? count : 1); ++i) text += cl::IntToStr(i) + entry;
        }
        return Package(Int32(3) + "\x01\x01\x01" + Int32(0) + IniBytes(text));
    };
    for (const cl::ustring_view section : {u"SKINOBJECTS", u"SKINCONTROLS"}) {
        SCOPED_TRACE(cl::Utf8Encode(section));
        messenger.sent.clear();
        EXPECT_THROW(skin.LoadCompressedStoredSkin(listed(section, TbsSkinData::kMaxListEntries + 1).get()),
                     cl::EReadError);
        EXPECT_TRUE(skin.Empty);
        EXPECT_EQ(messenger.Messages(), kChange);
        // The limit itself loads, and into a skin that the refused load has just emptied.
        skin.LoadCompressedStoredSkin(listed(section, TbsSkinData::kMaxListEntries).get());
        EXPECT_FALSE(skin.Empty);
        // The limit is for each list and not for both together: one list is full and the other
        // adds its single element.
        EXPECT_EQ(skin.ObjectList.Count() + skin.CtrlList.Count(), TbsSkinData::kMaxListEntries + 1);
    }
}

TEST(SkinPackageBudgetTest, AnInflatedPackageStopsAtItsBound) {
    BoundedPackageStream stream;
    // Only the position moves, to one byte before the bound, so the two bytes written next would
    // end one byte past it.
    stream.SetPosition(SkinPackageBudget::kMaxInflatedBytes - 1);
    EXPECT_THROW(stream.WriteUInt16(0), cl::EReadError);
    // The write is refused before the stream grows to reach that position; otherwise a tiny write
    // could claim the whole bound in memory.
    EXPECT_LT(stream.Size(), 16);
}

TEST_F(SkinDataTest, AFolderWithAMissingPictureFailsTheSameWay) {
    const cl::ustring ini = skin_test::WriteSkinFolder(u"missing");
    cl::ustring text = skin_test::kSkinIni;
    // 7 is the length of "1=b.bmp". The picture b.bmp is still in the folder, but the text now
    // names a file that is not there.
    text.replace(text.find(u"1=b.bmp"), 7, u"1=gone.bmp");
    cl::StringList lines;
    lines.SetText(text);
    lines.SaveToFile(ini);
    // The text itself is acceptable, so the change has begun by the time the picture is missed.
    // The skin therefore ends empty and all three messages are sent, unlike with an INI text that
    // is too long.
    EXPECT_THROW(skin.LoadFromFile(ini), cl::Exception);
    EXPECT_TRUE(skin.Empty);
    EXPECT_FALSE(skin.ChangeSkinDataProcess);
    EXPECT_EQ(messenger.Messages(), kChange);
}

TEST_F(SkinDataTest, AnIniThatIsNoSkinChangesNothing) {
    const cl::ustring file = skin_test::TempPath(u"notaskin.ini");
    // A version alone does not make a skin: without the other sections the file is passed over
    // silently, as is the absent file below, and no exception is raised.
    skin_test::WriteFile(file, "[VERSION]\r\nver=1\r\n");
    skin.LoadFromFile(file);
    skin.LoadFromFile(skin_test::TempPath(u"absent.ini"));
    TbsCompressedStoredSkin package;
    package.LoadFromIniFile(file);
    EXPECT_TRUE(package.Empty());
    EXPECT_TRUE(messenger.sent.empty());
}

TEST_F(SkinDataTest, EmptyPackagesAndNilChangeNothing) {
    // A loaded skin is needed here, to show that neither an empty package nor null clears it.
    skin.LoadCompressedStoredSkin(Package(HandMadePackage(3, "", kOneControlIni)).get());
    messenger.sent.clear();
    TbsCompressedStoredSkin empty;
    skin.SetCompressedStoredSkin(&empty);
    skin.SetCompressedStoredSkin(nullptr);
    EXPECT_FALSE(skin.Empty);
    EXPECT_TRUE(messenger.sent.empty());
}

TEST_F(SkinDataTest, ClearingAnEmptySkinStillSendsTheChange) {
    // There is nothing to clear, yet the forms are told all the same; callers may count on the
    // messages whatever the skin held.
    skin.ClearSkin();
    EXPECT_EQ(messenger.Messages(), kChange);
}

TEST_F(SkinDataTest, BuilderModeLoadsWithoutMessages) {
    // Must be set before the load, which otherwise sends its messages to the form.
    skin.FBuilderMode = true;
    skin.LoadCompressedStoredSkin(Package(HandMadePackage(3, "", kOneControlIni)).get());
    EXPECT_FALSE(skin.Empty);
    EXPECT_TRUE(messenger.sent.empty());
}

TEST_F(SkinDataTest, TwoComponentsLoadIndependentCopies) {
    auto package = Package(HandMadePackage(3, "", kOneControlIni));
    auto other = std::make_unique<TbsSkinData>();
    other->SetFormMessenger(&messenger);
    other->SetCompressedStoredSkin(package.get());
    skin.SetCompressedStoredSkin(package.get());
    // The first skin is destroyed while the second is in use. Had the two shared the elements
    // built from the package, the control read below would be gone.
    other.reset();
    ASSERT_EQ(skin.CtrlList.Count(), 1);
    EXPECT_EQ(dynamic_cast<TbsDataSkinButtonControl*>(skin.CtrlList[0])->FontHeight, 9);
}

TEST_F(SkinDataTest, SettersTellTheFormsOnAChange) {
    TbsResourceStrData strings;
    skin.SetResourceStrData(&strings);
    skin.SetSkinnableForm(true);
    skin.SetSkinnableForm(false);
    skin.SetShowLayeredBorders(false);
    skin.SetAeroBlurEnabled(false);
    // Five setter calls give four messages: of the two calls of SetSkinnableForm only one is
    // heard, because a value equal to the present one is not announced.
    EXPECT_EQ(messenger.Messages(), (std::vector<int>{WM_CHANGERESOURCESTRDATA, WM_CHANGESKINNABLEFORM,
                                                      WM_CHANGELAYEREDBORDERS, WM_CHANGEAEROBLUR}));
    // The strings are local to this test and are destroyed before the fixture's skin, so the skin
    // lets go of them first.
    skin.SetResourceStrData(nullptr);
}

TEST_F(SkinDataTest, RemovedComponentsAreForgotten) {
    auto strings = std::make_unique<TbsResourceStrData>();
    auto package = Package(HandMadePackage(3, "", kOneControlIni));
    skin.SetResourceStrData(strings.get());
    skin.SetCompressedStoredSkin(package.get());
    // Both components are destroyed while the skin still refers to them. It has to drop its
    // references by itself, since nobody sets them to null here.
    strings.reset();
    package.reset();
    EXPECT_EQ(skin.ResourceStrData(), nullptr);
    EXPECT_EQ(skin.CompressedStoredSkin(), nullptr);
}

TEST_F(SkinDataTest, ASkinListLoadsTheItemAtTheIndex) {
    TbsCompressedSkinList list;
    // The first item stays without data, so that index 0 stands for an empty package and index 1
    // for a real one.
    list.Add();
    list.Add()->Skin().SetCompressedData(cl::DeflateLevel9(HandMadePackage(3, "", kOneControlIni)));
    TbsSkinListItem* third = list.Add();
    // Default names are numbered from zero, so the third item gets 2.
    EXPECT_EQ(third->Name, u"bsSkin2");
    EXPECT_EQ(third->DisplayName(), u"bsSkin2");
    skin.SetSkinList(&list);
    // Attaching the list uses the item at index 0, which has no data, and the skin stays empty.
    EXPECT_TRUE(skin.Empty);
    skin.SetSkinIndex(7);
    // 7 is outside a list of three items: the index is refused and keeps its value, without an
    // exception.
    EXPECT_EQ(skin.SkinIndex(), 0);
    skin.SetSkinIndex(1);
    EXPECT_FALSE(skin.Empty);
    EXPECT_EQ(skin.CtrlList.Count(), 1);

    TbsCompressedSkinList copy;
    copy.SetSkins(list.Skins());
    // The items are copied with their data, including the two that are empty.
    ASSERT_EQ(copy.Count(), 3);
    EXPECT_EQ(copy.Items(1)->Skin().CompressedData(), list.Items(1)->Skin().CompressedData());
    // The list is local and goes before the skin does, so it is detached while both still exist.
    skin.SetSkinList(nullptr);
}

TEST_F(SkinDataTest, SavingWritesTheSkinBackToAFolder) {
    skin.LoadFromFile(skin_test::WriteSkinFolder(u"source"));
    const cl::ustring target = skin_test::TempPath(u"stored");
    cl::ForceDirectories(target);
    skin.StoreToDisk(target + cl::PathDelim + u"skin.ini");
    TbsSkinData reloaded;
    reloaded.SetFormMessenger(&messenger);
    reloaded.LoadFromFile(target + cl::PathDelim + u"skin.ini");
    // Text and pixels are both compared, because storing has to write the picture files beside the
    // INI for the folder to load again.
    EXPECT_EQ(IniText(reloaded), IniText(skin));
    EXPECT_EQ(reloaded.FActivePictures[0]->Pixels(), skin.FActivePictures[0]->Pixels());
}

TEST_F(SkinDataTest, PicturesCopyIntoSkinBitmaps) {
    skin.LoadFromFile(skin_test::WriteSkinFolder(u"bitmaps"));
    TbsBitmap bitmap;
    skin.FActivePictures[1]->AssignTo(bitmap);
    ASSERT_EQ(bitmap.Width(), 30);
    ASSERT_EQ(bitmap.Height(), 12);
    // The alpha byte is masked off, so only the colour, pure green, is compared here.
    EXPECT_EQ(*bitmap.PixelPtr(0, 0) & 0xFFFFFFu, 0x00FF00u);
    EXPECT_EQ(*bitmap.PixelPtr(29, 11), skin.FActivePictures[1]->Pixels().Pixel(29, 11));
    TbsSkinPicture().AssignTo(bitmap);
    // Assigning an empty picture leaves the bitmap with its earlier size; it does not empty it.
    EXPECT_EQ(bitmap.Width(), 30);
}

// A picture added from a file is named by its file name alone and goes last;
// deleting one removes its name and its picture together.
TEST_F(SkinDataTest, ActivePicturesAreAddedFromFilesAndDeletedByIndex) {
    skin.LoadFromFile(skin_test::WriteSkinFolder(u"added"));
    // A folder other than the skin's own, so a name kept with its path would show.
    const cl::ustring folder = skin_test::TempPath(u"elsewhere");
    cl::ForceDirectories(folder);
    const cl::ustring file = folder + cl::PathDelim + u"c.bmp";
    skin_test::WriteFile(file, skin_test::BmpBytes(5, 4, 0xFF0000FF));
    skin.AddBitMap(file);
    ASSERT_EQ(skin.FActivePicturesNames.Count(), 3);
    ASSERT_EQ(skin.FActivePictures.Count(), 3);
    EXPECT_EQ(skin.FActivePicturesNames[2], u"c.bmp");
    EXPECT_EQ(skin.FActivePictures[2]->Width(), 5);
    EXPECT_EQ(skin.FActivePictures[2]->Height(), 4);
    // 4,3 is the last pixel of a picture of 5 x 4, which shows that the data were read to their
    // end.
    EXPECT_EQ(skin.FActivePictures[2]->Pixels().Pixel(4, 3) & 0xFFFFFFu, 0x0000FFu);

    skin.DeleteBitMap(0);
    ASSERT_EQ(skin.FActivePicturesNames.Count(), 2);
    ASSERT_EQ(skin.FActivePictures.Count(), 2);
    // With index 0 gone the others move down by one. A control that refers to pictures by index
    // would from then on mean a different picture.
    EXPECT_EQ(skin.FActivePicturesNames[0], u"b.bmp");
    EXPECT_EQ(skin.FActivePictures[0]->Width(), 30);
    EXPECT_EQ(skin.FActivePicturesNames[1], u"c.bmp");
    EXPECT_EQ(skin.FActivePictures[1]->Width(), 5);
}

TEST_F(SkinDataTest, ASkinSavedAsStoredFileLoadsBackTheSame) {
    skin.LoadFromFile(skin_test::WriteSkinFolder(u"compressed"));
    const cl::ustring file = skin_test::TempPath(u"saved.skn");
    skin.SaveToCompressedFile(file);
    TbsSkinData reloaded;
    reloaded.SetFormMessenger(&messenger);
    reloaded.LoadFromCompressedFile(file);
    EXPECT_FALSE(reloaded.Empty);
    EXPECT_EQ(IniText(reloaded), IniText(skin));
    EXPECT_EQ(reloaded.FPicture.Pixels(), skin.FPicture.Pixels());
    ASSERT_EQ(reloaded.FActivePictures.Count(), 2);
    EXPECT_EQ(reloaded.FActivePictures[0]->Pixels(), skin.FActivePictures[0]->Pixels());
}

// A stored skin put on a form while it is designed.
class DesignedStoredSkin : public TbsCompressedStoredSkin {
public:
    // Set in the constructor, so the state already holds when the first setter is called.
    DesignedStoredSkin() { IncludeState(cl::csDesigning); }
};

// Only while designed do the file setters build the package from their file
// and keep its bare name; otherwise they only keep what they are given.
TEST_F(SkinDataTest, TheFileSettersReadTheirFilesOnlyWhileDesigned) {
    const cl::ustring ini = skin_test::WriteSkinFolder(u"designed");
    DesignedStoredSkin fromIni;
    fromIni.SetFileName(ini);
    EXPECT_FALSE(fromIni.Empty());
    EXPECT_EQ(fromIni.FileName(), u"skin.ini");
    const cl::ustring skn = skin_test::TempPath(u"designed.skn");
    // The file for the second half comes from the package just built, so equal compressed data
    // show that the setter read it.
    fromIni.SaveToCompressFile(skn);
    DesignedStoredSkin fromSkn;
    fromSkn.SetCompressedFileName(skn);
    EXPECT_EQ(fromSkn.CompressedData(), fromIni.CompressedData());
    EXPECT_EQ(fromSkn.CompressedFileName(), u"designed.skn");

    TbsCompressedStoredSkin running;
    running.SetFileName(ini);
    running.SetCompressedFileName(skn);
    EXPECT_TRUE(running.Empty());
    // The full path is kept here, while the designed component above keeps "skin.ini" alone.
    EXPECT_EQ(running.FileName(), ini);
    EXPECT_EQ(running.CompressedFileName(), skn);
}

TEST_F(SkinDataTest, ClearingRestoresTheSkinlessState) {
    skin.LoadFromFile(skin_test::WriteSkinFolder(u"cleared"));
    skin.ClearAll();
    EXPECT_TRUE(skin.Empty);
    EXPECT_EQ(skin.CtrlList.Count(), 0);
    EXPECT_EQ(skin.ObjectList.Count(), 0);
    EXPECT_TRUE(skin.FPicture.Empty());
    EXPECT_EQ(skin.FActivePicturesNames.Count(), 0);
    // The colours go back to the system's own, since controls without a skin still ask for them.
    EXPECT_EQ(skin.SkinColors().FcBtnFace, cl::clBtnFace);
    EXPECT_EQ(skin.GetControlIndex(u"button"), -1);
}

TEST_F(SkinDataTest, GlobalFontChangeReachesEveryFont) {
    skin.LoadFromFile(skin_test::WriteSkinFolder(u"fonts"));
    skin.GlobalChangeFont(u"Tahoma", 2);
    EXPECT_EQ(skin.HintWindow->FontName, u"Tahoma");
    // The number is added to each height and does not replace it: the caption's 16, seen in the
    // loading test, becomes 18. The font name, in contrast, is replaced.
    EXPECT_EQ(skin.HintWindow->FontHeight, 16);
    auto* caption = dynamic_cast<TbsDataSkinCaption*>(skin.ObjectList[0]);
    EXPECT_EQ(caption->FontName, u"Tahoma");
    EXPECT_EQ(caption->FontHeight, 18);
    auto* edit = dynamic_cast<TbsDataSkinEditControl*>(skin.CtrlList[1]);
    EXPECT_EQ(edit->FontHeight, 16);
}

} // namespace
