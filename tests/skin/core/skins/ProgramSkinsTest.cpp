// The program's own skins: the generator's output passes the validator, the
// stored packages are what the generator makes, every name the windows look
// up resolves, and the validator catches what it promises to catch.
#include "skin/core/skins/ProgramSkins.h"
#include "skin/core/skins/SkinValidator.h"

#include "classlib/io/MemoryStream.h"
#include "classlib/text/StrUtils.h"
#include "classlib/text/Utf8.h"
#include "skin/core/data/TbsCompressedStoredSkin.h"
#include "skin/core/data/TbsSkinData.h"
#include "tests/skin/core/data/SkinFixture.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace skincore;

namespace {

// The flag picks the lookup: GetControlIndex when it is true, GetIndex otherwise.
struct RequiredName {
    bool control;
    cl::ustring name;
};

// Returns an empty list if the file cannot be opened; the caller's check on the number of names
// turns that into a failure.
std::vector<RequiredName> RequiredNames() {
    std::ifstream file(
        testing_support::FilePath(testing_support::SourcePath("tests/skin/core/skins/RequiredSkinElements.txt")));
    std::vector<RequiredName> names;
    std::string line;
    while (std::getline(file, line)) {
        std::istringstream words(line);
        std::string list, name;
        // A line needs two words, so blank lines drop out here along with those starting with '#'.
        // "control button" becomes {true, "button"}; any other first word gives false, and words
        // after the second are ignored.
        if (!(words >> list >> name) || list.front() == '#') continue;
        names.push_back({list == "control", cl::Utf8Decode(name)});
    }
    return names;
}

// The index is not checked; the tests pass 0 to 3.
GeneratedSkin Generate(int index) {
    return GenerateProgramSkin(ProgramSkinPalettes()[static_cast<std::size_t>(index)]);
}

cl::ustring StoredPackagePath(int index) {
    return cl::Utf8Decode(testing_support::SourcePath("app/skins/" + cl::Utf8Encode(ProgramSkinFileName(index))));
}

// Unpacks a package held in memory, so two packages can be compared by content and not only by
// their compressed bytes.
std::string Inflated(cl::astring_view packageFile) {
    cl::MemoryStream file(packageFile);
    TbsCompressedStoredSkin stored;
    stored.LoadFromCompressStream(file);
    cl::MemoryStream content;
    stored.DeCompressToStream(content);
    return std::string(content.View());
}

// Puts each problem on its own line. No problems give an empty text, so comparing with "" both
// tests for success and prints the whole list on failure.
std::string Joined(const std::vector<cl::ustring>& problems) {
    std::string text;
    for (const cl::ustring& p : problems) text += cl::Utf8Encode(p) + "\n";
    return text;
}

TEST(ProgramSkins, GeneratedSkinsPassTheValidator) {
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Joined(ValidateSkin(Generate(i))), "") << "skin " << i;
}

TEST(ProgramSkins, GeneratingIsDeterministicAndMatchesTheStoredPackages) {
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // The index keeps the skins' working paths apart. The second build below adds "b", so a
        // package that picked up anything from its working path would differ from the first.
        const cl::ustring work = skin_test::TempPath(u"regen" + cl::IntToStr(i));
        const cl::astring fresh = BuildSkinPackage(Generate(i), work);
        EXPECT_EQ(fresh, BuildSkinPackage(Generate(i), work + u"b"));
        const std::string stored = testing_support::ReadFileBytes(cl::Utf8Encode(StoredPackagePath(i)));
        // Stops here for this skin, as there would be nothing to inflate or compare.
        ASSERT_FALSE(stored.empty()) << "app/skins holds no " << cl::Utf8Encode(ProgramSkinFileName(i));
        // What the package holds first, so a difference shows where it lies.
        EXPECT_EQ(Inflated(stored), Inflated(fresh));
        // Compared with == inside EXPECT_TRUE so that a failure prints the message and not two
        // blobs of compressed bytes.
        EXPECT_TRUE(stored == fresh) << "app/skins is not what skin/core/skins/generator makes";
    }
}

TEST(ProgramSkins, StoredPackagesDefineEveryRequiredName) {
    const std::vector<RequiredName> names = RequiredNames();
    // Without this, an unreadable or emptied list would let the loop below pass without checking a
    // single name.
    ASSERT_GT(names.size(), 50u);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        TbsCompressedStoredSkin stored;
        stored.LoadFromCompressFile(StoredPackagePath(i));
        // Declared before data, and so destroyed after it, because data is given a pointer to it.
        skin_test::RecordingMessenger messenger;
        TbsSkinData data;
        data.SetFormMessenger(&messenger);
        data.LoadCompressedStoredSkin(&stored);
        ASSERT_FALSE(data.Empty);
        for (const RequiredName& required : names) {
            // A negative index means the name was not found.
            const int index = required.control ? data.GetControlIndex(required.name) : data.GetIndex(required.name);
            EXPECT_GE(index, 0) << cl::Utf8Encode(required.name);
        }
        // The loaded pictures are measured against a fresh generation, which shows that their
        // sizes survive packing and loading.
        const GeneratedSkin generated = Generate(i);
        EXPECT_EQ(data.SkinName, ProgramSkinPalettes()[static_cast<std::size_t>(i)].Name);
        EXPECT_EQ(data.FPicture.Width(), generated.Frame.Width());
        EXPECT_EQ(data.FPicture.Height(), generated.Frame.Height());
        EXPECT_EQ(data.FMask.Width(), generated.Frame.Width());
        // An assertion, because the loop below uses one index for both lists.
        ASSERT_EQ(data.FActivePictures.Count(), static_cast<int>(generated.ActivePictures.size()));
        for (int p = 0; p < data.FActivePictures.Count(); ++p) {
            EXPECT_EQ(data.FActivePictures[p]->Width(), generated.ActivePictures[p].Width());
            EXPECT_EQ(data.FActivePictures[p]->Height(), generated.ActivePictures[p].Height());
        }
    }
}

// Each case damages one place in the settings text of a generated skin and expects the validator
// to name that fault.
TEST(SkinValidatorTests, CatchesEachKindOfFault) {
    // The first occurrence of from is replaced by to, and expected must then occur somewhere in
    // the joined problems.
    struct Case {
        const char* what;
        cl::ustring from, to;
        const char* expected;
    };
    // Several cases put text in front of a rectangle's existing numbers. "skinrect=9000,9000,"
    // pushes the old left and top into third and fourth place, which makes the rectangle inverted.
    // The "outside" case writes a whole new rectangle and ends with "fontcolor=", so that the old
    // numbers become that key's value.
    const Case cases[] = {
        {"unknown key", u"[button]\r\n", u"[button]\r\nshadowdepth=3\r\n", "button.shadowdepth is not a key of button"},
        {"inverted", u"[button]\r\npictureindex=0\r\nskinrect=", u"[button]\r\npictureindex=0\r\nskinrect=9000,9000,",
         "is inverted"},
        {"outside", u"[treeview]\r\npictureindex=0\r\nskinrect=",
         u"[treeview]\r\npictureindex=0\r\nskinrect=0,0,9000,9000\r\nfontcolor=", "lies outside its picture"},
        {"picture index", u"[button]\r\npictureindex=0", u"[button]\r\npictureindex=7",
         "button.pictureindex names no picture"},
        {"duplicate key", u"[bevel]\r\n", u"[bevel]\r\nlightcolor=1\r\n", "key lightcolor appears twice in [bevel]"},
        {"duplicate section", u"[SKINCOLORS]\r\n", u"[bevel]\r\n[SKINCOLORS]\r\n", "section [bevel] appears twice"},
        {"not ASCII", u"skinauthor=Zyr", u"skinauthor=Zy\u0159", "outside printable ASCII"},
        {"malformed", u"[button]\r\npictureindex=0\r\nskinrect=", u"[button]\r\npictureindex=0\r\nskinrect=x,",
         "button.skinrect is not well formed"},
        {"transparent colour", u"[gauge]\r\n", u"[gauge]\r\nprogresstransparent=1\r\n",
         "gauge.progresstransparentcolor is missing"},
        {"marker colour", u"menumarkertransparentcolor=", u"menumarkertransparentcolour=",
         "menumarkertransparentcolor is missing"},
        {"unknown class", u":stdlabel", u":fancylabel", "fancylabel is not an element class"},
        {"a value its reader drops", u"[hupdown]\r\n", u"[hupdown]\r\nlefttoppoint=2,2\r\n",
         "hupdown.lefttoppoint is not kept by its reader"},
        {"menu items over the frame's corners", u"itemsrect=3,3,37,37", u"itemsrect=1,1,39,39",
         "POPUPWINDOW.itemsrect (1,1,39,39) reaches into its corner pieces"},
        {"edit button beyond its edit", u"buttonrect=101,2,118,19", u"buttonrect=300,2,317,19",
         "buttonedit.buttonrect (300,2,317,19) lies outside its picture"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Generated anew for each case, so faults do not pile up. The skin chosen must contain
        // every from text.
        GeneratedSkin skin = Generate(2);
        const std::size_t at = skin.IniText.find(c.from);
        // Fails when the generator's text has changed and the case no longer edits anything.
        ASSERT_NE(at, cl::ustring::npos);
        skin.IniText.replace(at, c.from.size(), c.to);
        const std::string problems = Joined(ValidateSkin(skin));
        EXPECT_NE(problems, "");
        // One edit may cause further problems, so the expected text only has to be among them.
        EXPECT_NE(problems.find(c.expected), std::string::npos) << problems;
    }
    GeneratedSkin skin = Generate(1);
    // A 10 by 10 mask cannot match the frame, while the settings text stays as generated.
    skin.Mask = cl::PixelBuffer(10, 10, 0xFF000000u);
    EXPECT_NE(Joined(ValidateSkin(skin)).find("the mask is not the frame's size"), std::string::npos);
    GeneratedSkin resized = Generate(1);
    const cl::ustring from = u"[button]\r\npictureindex=0\r\nskinrect=";
    // The inner search finds the button section first, so the outer one lands on that section's
    // activeskinrect and not on an earlier element's.
    const std::size_t at = resized.IniText.find(u"activeskinrect=", resized.IniText.find(from));
    // "activeskinrect=" is 15 characters long, so the digit goes in front of the left edge: 20
    // would become 120. The rectangle then no longer has the size of skinrect.
    resized.IniText.insert(at + 15, 1, u'1');
    EXPECT_NE(Joined(ValidateSkin(resized)).find("button.activeskinrect"), std::string::npos);
}

} // namespace
