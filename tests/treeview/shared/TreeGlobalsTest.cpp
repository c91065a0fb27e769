// The once-per-process set-up, the clipboard-format registry and the
// buffered strings of the content exports.
#include "tests/support/gui/WinTestSupport.h"
#include "treeview/shared/TBufferedAnsiString.h"
#include "treeview/shared/TClipboardFormatList.h"
#include "treeview/shared/TWideBufferedString.h"
#include "treeview/shared/VTreeGlobals.h"
#include "treeview/text/TVStringTree.h"
#include "treeview/tree/TVTWindowTree.h"

#include "classlib/text/CodePage.h"

#include <gtest/gtest.h>

#include <ole2.h>

#include <thread>
#include <vector>

using namespace tv;

namespace {

// The text tree enters the text formats, once, for its own kind.
void EnsureTextFormats() {
    wintest::App();
    // Constructing a tree runs the once-per-process set-up, so the globals are ready before the
    // formats are entered. The tree goes at the end of the function; the entries stay in the
    // registry.
    TVStringTree first;
    RegisterTextTreeClipboardFormats(TreeClassOf<TCustomVStringTree>());
}

TEST(TreeGlobalsTest, TheFirstTreeSetsUpOnceAndASecondRepeatsNothing) {
    wintest::App();
    auto first = std::make_unique<TVTWindowTree>();
    ASSERT_TRUE(TreeGlobalsReady());
    const int formats = ClipboardFormatRegistry().Count();
    cl::TCustomImageList* lights = CheckImageList(ckLightCheck);
    const std::uint16_t reference = ClipboardFormatTreeReference;
    // The first tree is gone before the second is built, so the comparisons below also show that
    // the globals outlive the tree that set them up.
    first.reset();
    TVTWindowTree second;
    EXPECT_TRUE(TreeGlobalsReady());
    EXPECT_EQ(formats, ClipboardFormatRegistry().Count());
    EXPECT_EQ(lights, CheckImageList(ckLightCheck));
    EXPECT_EQ(reference, ClipboardFormatTreeReference);
    // Windows hands out ids for registered clipboard formats from 0xC000 upwards, so anything
    // above 0xBFFF means the registration succeeded; a failed one would give 0.
    EXPECT_GT(ClipboardFormatTreeReference, 0xC000 - 1);
    EXPECT_TRUE(PlatformIsNT);
#if defined(__x86_64__)
    EXPECT_TRUE(CpuHasMmx); // every 64-bit processor has MMX
#endif
    EXPECT_EQ(CpuHasMmx, DetectMmx());
}

// OLE is the program entry's to start: setting the tree up on a thread
// without it leaves the thread without it.
TEST(TreeGlobalsTest, SettingUpLeavesTheThreadsOleAlone) {
    wintest::App();
    // Starts as a failure, so a thread that never reaches the probe cannot pass the S_OK check.
    HRESULT probe = E_FAIL;
    std::thread fresh([&] {
        // Globals left by earlier trees would turn the set-up into a no-op; releasing them first
        // makes it really run on this thread.
        ReleaseTreeGlobals();
        InitTreeGlobals();
        probe = ::OleInitialize(nullptr); // S_FALSE would say someone started it already
        // S_FALSE counts as success too, and each successful OleInitialize needs its own
        // OleUninitialize.
        if (SUCCEEDED(probe)) ::OleUninitialize();
        ReleaseTreeGlobals();
    });
    fresh.join();
    // Puts the globals back on the test's own thread, since later tests in the process use them.
    // The join above has to come first, both for this and for reading the probe.
    InitTreeGlobals();
    EXPECT_EQ(probe, S_OK);
    EXPECT_TRUE(TreeGlobalsReady());
}

TEST(TreeGlobalsTest, ATextTreeOffersSevenFormatsInPriorityOrderAPlainTreeOnlyItsData) {
    EnsureTextFormats();
    EnsureTextFormats(); // registering twice adds nothing
    TVStringTree textTree;
    TVTWindowTree plainTree;
    // This is the order of priority in the registry. The text entries were made for
    // TCustomVStringTree, yet a TVStringTree offers them as well, while the plain window tree gets
    // the tree data alone.
    const std::vector<cl::ustring> expected = {u"VTree Data",       u"HTML Format", u"Rich Text Format Without Objects",
                                               u"Rich Text Format", u"CSV",         u"Unicode text",
                                               u"Plain text"};
    EXPECT_EQ(expected, ClipboardFormatRegistry().EnumerateFormatNames(textTree));
    const std::vector<FORMATETC> formats = ClipboardFormatRegistry().EnumerateFormats(textTree);
    ASSERT_EQ(7u, formats.size());
    EXPECT_EQ(ClipboardFormatTreeData, formats[0].cfFormat);
    EXPECT_EQ(ClipboardFormatCsv, formats[4].cfFormat);
    EXPECT_EQ(CF_UNICODETEXT, formats[5].cfFormat);
    EXPECT_EQ(CF_TEXT, formats[6].cfFormat);
    for (const FORMATETC& f : formats) {
        EXPECT_EQ(static_cast<DWORD>(TYMED_HGLOBAL), f.tymed);
        EXPECT_EQ(static_cast<DWORD>(DVASPECT_CONTENT), f.dwAspect);
        // An lindex of -1 asks for the whole content, the usual value for DVASPECT_CONTENT.
        EXPECT_EQ(-1, f.lindex);
    }
    EXPECT_EQ(std::vector<cl::ustring>{u"VTree Data"}, ClipboardFormatRegistry().EnumerateFormatNames(plainTree));
    // The filter names its formats in the reverse of their priority. The result still follows the
    // registry: tree data first, then CSV.
    const std::vector<cl::ustring> allowed = {u"CSV", u"VTree Data"};
    const std::vector<FORMATETC> some = ClipboardFormatRegistry().EnumerateFormats(textTree, &allowed);
    ASSERT_EQ(2u, some.size());
    EXPECT_EQ(ClipboardFormatTreeData, some[0].cfFormat);
    EXPECT_EQ(ClipboardFormatCsv, some[1].cfFormat);
}

TEST(TreeGlobalsTest, FindFormatIgnoresCaseAndKnowsIdsAndNames) {
    EnsureTextFormats();
    const TClipboardFormatListEntry* csv = ClipboardFormatRegistry().FindFormat(u"csv");
    ASSERT_NE(csv, nullptr);
    EXPECT_EQ(u"CSV", csv->Description);
    std::uint16_t id = 0;
    // This overload returns the tree class of the entry and passes the id back through its second
    // argument; the one above returns the entry itself.
    EXPECT_EQ(TreeClassOf<TCustomVStringTree>(), ClipboardFormatRegistry().FindFormat(u"rich text format", id));
    EXPECT_EQ(ClipboardFormatRtf, id);
    cl::ustring name;
    EXPECT_EQ(TreeClassOf<TCustomVStringTree>(),
              ClipboardFormatRegistry().FindFormat(std::uint16_t(CF_UNICODETEXT), name));
    EXPECT_EQ(u"Unicode text", name);
    // A miss returns null and leaves the output argument as it was, so a caller has to test the
    // result and not the id.
    std::uint16_t untouched = 77;
    EXPECT_EQ(nullptr, ClipboardFormatRegistry().FindFormat(u"no such format", untouched));
    EXPECT_EQ(77, untouched);
    EXPECT_EQ(nullptr, ClipboardFormatRegistry().FindFormat(u"nothing"));
}

TEST(TreeGlobalsTest, UnknownFormatIdsAreSilentlyLeftOut) {
    TClipboardFormatList& registry = ClipboardFormatRegistry();
    EnsureTextFormats();
    // Counted after the text formats are in, so that only the two calls below could change it.
    // They report nothing, and the count is the sign that they were dropped.
    const int before = registry.Count();
    AddClipboardFormatEntry(0, TreeClassOf<TCustomVStringTree>(), 300);
    AddClipboardFormatEntry(17, TreeClassOf<TCustomVStringTree>(), 300); // neither standard nor registered
    EXPECT_EQ(before, registry.Count());
}

TEST(BufferedStringTest, WideTextGrowsInBlocksAndAlsoWhenItWouldFillTheBlockExactly) {
    TWideBufferedString buffer;
    buffer.Add(u"abc");
    EXPECT_EQ(4096u, buffer.Capacity());
    // 3 + 4092 units make 4095, which leaves one unit free in the first block of 4096, so no
    // growth yet.
    buffer.Add(cl::ustring(4093 - 1, u'x'));
    EXPECT_EQ(4096u, buffer.Capacity());
    buffer.Add(u"y"); // exactly the free space: grows before copying
    EXPECT_EQ(8192u, buffer.Capacity());
    buffer.AddNewLine();
    const cl::ustring text = buffer.AsString();
    ASSERT_EQ(4098u, text.size());
    EXPECT_EQ(u"abc", text.substr(0, 3));
    // The y sits at index 4095, the last place of the first block, and the line break after it
    // lies in the second: 4096 + 2 gives the 4098 units.
    EXPECT_EQ(u"y\r\n", text.substr(4095));
    TWideBufferedString lines;
    // 2047 breaks take 4094 units, so the next pair would fill the block exactly and meets the
    // same growth rule in AddNewLine. The last pair starts at 5998.
    for (int i = 0; i < 3000; ++i) lines.AddNewLine();
    EXPECT_EQ(6000u, lines.AsString().size());
    EXPECT_EQ(u"\r\n", lines.AsString().substr(5998));
}

TEST(BufferedStringTest, EightBitTextGoesThroughTheSystemCodePage) {
    cl::SetSystemCodePageForTests(1250);
    TBufferedAnsiString buffer;
    // The four Polish letters have a byte each in code page 1250; the Chinese character has none
    // and becomes a question mark.
    buffer.Add(u"Za\u017C\u00F3\u0142\u0107 \u4E2D");
    buffer.AddNewLine();
    buffer.Add(u"ok");
    // The code page is reset before the result is read, so the expected bytes only come out if Add
    // converts at once and AsString merely returns them.
    cl::SetSystemCodePageForTests(0);
    EXPECT_EQ(std::string("Za\xBF\xF3\xB3\xE6 ?\r\nok"), buffer.AsString());
    EXPECT_EQ(4096u, buffer.Capacity());
}

} // namespace
