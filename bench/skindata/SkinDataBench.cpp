// Loading one stored skin package the size of the program's own: a 24-bit
// main picture and its mask, ten active pictures and the INI text of every
// element the skinned windows ask for, each section with all of its keys.
// Timed: inflating, decoding the pictures, parsing the INI and building the
// elements, as the windows do when they are created. Then what a skin's INI
// costs as it grows: a numbered list read key by key, and a package made to
// be expensive (a long element list that deflates well).
#include "classlib/core/Exception.h"
#include "classlib/image/Bmp.h"
#include "classlib/io/MemIniFile.h"
#include "classlib/io/MemoryStream.h"
#include "classlib/io/Zlib.h"
#include "classlib/text/StrUtils.h"
#include "classlib/text/StringList.h"
#include "skin/core/data/SkinElementFactory.h"
#include "skin/core/data/TbsCompressedStoredSkin.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/elements/TbsDataSkinControl.h"
#include "skin/core/ini/SkinIniValues.h"
#include "skin/core/objects/TbsDataSkinObject.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

using namespace skincore;

namespace {

// One row of a skin's element list. PackageBytes writes it as a numbered "name:kind" entry and
// passes both strings to the element factory, whose result supplies the keys of that element's own
// section.
struct Entry {
    const char16_t* name;
    const char16_t* kind;
};

// The position in the table becomes the entry's key and the starting index for WriteSection, and
// the count comes from std::size, so a row can be added without another change. Every kind must be
// one that CreateSkinObject can build, because PackageBytes dereferences the result directly.
constexpr Entry kObjects[] = {{u"closebutton", u"stdbutton"},
                              {u"caption", u"caption"},
                              {u"menuitem", u"menuitem"},
                              {u"mainmenubaritem", u"mainmenubaritem"},
                              {u"sysmenubutton", u"stdbutton"},
                              {u"rollupbutton", u"stdbutton"},
                              {u"traybutton", u"stdbutton"},
                              {u"menubarsysmenubutton", u"mainmenubarbutton"},
                              {u"menubarclosebutton", u"mainmenubarbutton"},
                              {u"menubarminbutton", u"mainmenubarbutton"},
                              {u"menubarmaxbutton", u"mainmenubarbutton"},
                              {u"minbutton", u"stdbutton"},
                              {u"maxbutton", u"stdbutton"}};

// Many names share a kind, for instance button, toolbutton and resizebutton, yet each row is built
// as an element of its own and gets its full set of keys, so the INI grows with the rows and not
// with the kinds.
constexpr Entry kControls[] = {{u"button", u"button"},
                               {u"toolpanel", u"panel"},
                               {u"toolbutton", u"button"},
                               {u"checkbox", u"checkradio"},
                               {u"gauge", u"gauge"},
                               {u"vgauge", u"gauge"},
                               {u"radiobox", u"checkradio"},
                               {u"panel", u"panel"},
                               {u"label", u"label"},
                               {u"trackbar", u"trackbar"},
                               {u"htrackbar", u"trackbar"},
                               {u"grid", u"grid"},
                               {u"tab", u"tab"},
                               {u"edit", u"edit"},
                               {u"memo", u"memo"},
                               {u"hscrollbar", u"scrollbar"},
                               {u"vscrollbar", u"scrollbar"},
                               {u"listbox", u"listbox"},
                               {u"combobox", u"combobox"},
                               {u"checklistbox", u"checklistbox"},
                               {u"spinedit", u"spinedit"},
                               {u"groupbox", u"panel"},
                               {u"stdlabel", u"stdlabel"},
                               {u"buttonedit", u"edit"},
                               {u"vupdown", u"updown"},
                               {u"hupdown", u"updown"},
                               {u"controlbar", u"controlbar"},
                               {u"mainmenubar", u"mainmenubar"},
                               {u"vsplitter", u"splitter"},
                               {u"hsplitter", u"splitter"},
                               {u"resizebutton", u"button"},
                               {u"bothhscrollbar", u"scrollbar"},
                               {u"bigtoolpanel", u"panel"},
                               {u"bigtoolbutton", u"button"},
                               {u"toolmenubutton", u"menubutton"},
                               {u"toolmenutrackbutton", u"menubutton"},
                               {u"bigtoolmenubutton", u"menubutton"},
                               {u"bigtoolmenutrackbutton", u"menubutton"},
                               {u"scrollbox", u"scrollbox"},
                               {u"listview", u"listview"},
                               {u"treeview", u"treeview"},
                               {u"richedit", u"richedit"},
                               {u"slider", u"slider"},
                               {u"bevel", u"bevel"},
                               {u"expanel", u"expanel"},
                               {u"captionlistbox", u"listbox"},
                               {u"captionchecklistbox", u"checklistbox"},
                               {u"captioncombobox", u"combobox"},
                               {u"statusbar", u"panel"},
                               {u"statusedit", u"edit"},
                               {u"statusbuttonedit", u"edit"},
                               {u"statusgauge", u"gauge"},
                               {u"statuscombobox", u"combobox"},
                               {u"statusspinedit", u"spinedit"},
                               {u"resizetoolpanel", u"panel"},
                               {u"resizetoolbutton", u"button"},
                               {u"statuspanel", u"label"}};

// A picture with gradients and a little texture, so that it compresses like a drawn skin.
cl::astring Picture(int width, int height, std::uint32_t seed) {
    // The result depends on the size and the seed alone, so each run of the benchmark loads the
    // same pictures.
    cl::PixelBuffer pixels(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Unsigned arithmetic wraps at 32 bits, which this step relies on. The top three bits
            // are zero for about one value in eight; bits 24 to 26, which lie below them, then
            // give a texture of 0 to 7.
            seed = seed * 1664525u + 1013904223u;
            // Drawn skins are mostly smooth; a few pixels in eight carry texture.
            const std::uint32_t noise = (seed >> 29) == 0 ? (seed >> 24) & 0x7 : 0;
            // The mask keeps an overflowing sum out of the neighbouring channel. At x = 399 of
            // width 400 the gradient gives 396 * 255 / 400 = 252, and with a noise of 7 the sum
            // 259 wraps to 3. Rounding x down to a multiple of four makes runs of four equal
            // steps.
            const std::uint32_t r = ((x / 4) * 4 * 255 / width + noise) & 0xFF;
            const std::uint32_t g = ((y / 4) * 4 * 255 / height + noise) & 0xFF;
            // Diagonal bands of 16-pixel blocks, from 96 up to 7 * 16 + 96 = 208, so this channel
            // needs no mask.
            const std::uint32_t b = (((x / 16 + y / 16) & 0x7) << 4) + 96;
            pixels.SetPixel(x, y, 0xFF000000u | (r << 16) | (g << 8) | b);
        }
    cl::MemoryStream stream;
    // The pixels are moved into the bitmap, so the buffer must not be used after this line.
    cl::Bmp(std::move(pixels)).SaveToStream(stream);
    return stream.Bytes();
}

// Writes every key the element declares, starting from the value that stands for a missing key and
// replacing it for rectangles, points and picture indexes. The running number starts at the
// element's index and grows by one per key, so neighbouring keys and sections get different
// values.
template <class Element>
void WriteSection(cl::MemIniFile& ini, const Element& element, int index) {
    int i = index;
    for (const SkinKeyInfo& info : element.KeyInfos()) {
        SkinValue value = info.missing;
        // For i = 250 this gives cl::Rect(250, 50, 290, 71); the remainders keep the corner within
        // 300 by 200 however many keys an element has.
        if (info.kind == SkinValueKind::Rectangle) value = cl::Rect(i % 300, i % 200, i % 300 + 40, i % 200 + 21);
        if (info.kind == SkinValueKind::Point) value = cl::Point(4, 5);
        // Stays within 0 to 9, the range of the ten active pictures PackageBytes stores; lowering
        // kActivePictures there means changing this divisor too.
        if (info.kind == SkinValueKind::PictureIndex) value = i % 10;
        ini.WriteString(element.IDName, info.key, SkinValueText(info.kind, value));
        ++i;
    }
}

// Builds the INI in memory first, then writes the binary part and the pictures, appends the INI as
// text and deflates the whole. The counts written to the INI and to the binary part come from the
// same constants and tables as the entries, which keeps them in step.
cl::astring PackageBytes() {
    constexpr int kActivePictures = 10;
    cl::MemIniFile ini;
    ini.WriteString(u"VERSION", u"skinname", u"Bench");
    ini.WriteString(u"PICTURES", u"picture", u"main.bmp");
    ini.WriteString(u"PICTURES", u"mask", u"mask.bmp");
    cl::StringList names;
    for (int i = 0; i < kActivePictures; ++i) names.Add(u"picture" + cl::IntToStr(i) + u".bmp");
    ini.WriteInteger(u"PICTURES", u"activepicturescount", kActivePictures);
    // The keys are the plain numbers 0 to 9, beside the count in the same section;
    // ReadNumberedList makes its list in the same form.
    for (int i = 0; i < kActivePictures; ++i) ini.WriteString(u"PICTURES", cl::IntToStr(i), names.Get(i));
    ini.WriteString(u"FORMINFO", u"clientrect", u"10,30,390,270");
    ini.WriteString(u"FORMINFO", u"rightbottompoint", u"380,260");
    ini.WriteInteger(u"SKINOBJECTS", u"count", static_cast<int>(std::size(kObjects)));
    for (int i = 0; i < static_cast<int>(std::size(kObjects)); ++i) {
        ini.WriteString(u"SKINOBJECTS", cl::IntToStr(i), cl::ustring(kObjects[i].name) + u":" + kObjects[i].kind);
        WriteSection(ini, *CreateSkinObject(kObjects[i].kind, kObjects[i].name), i);
    }
    ini.WriteInteger(u"SKINCONTROLS", u"count", static_cast<int>(std::size(kControls)));
    for (int i = 0; i < static_cast<int>(std::size(kControls)); ++i) {
        ini.WriteString(u"SKINCONTROLS", cl::IntToStr(i), cl::ustring(kControls[i].name) + u":" + kControls[i].kind);
        WriteSection(ini, *CreateSkinControl(kControls[i].kind, kControls[i].name), i);
    }

    // The order of these writes is the package layout. A byte of 0 stands directly before each of
    // the two large pictures, while ListPackageBytes writes 1 in all three byte places and no
    // picture. The number of active pictures precedes them, and the INI text comes last.
    cl::MemoryStream package;
    package.WriteInt32(3);
    package.WriteUInt8(0);
    package.WriteBytes(Picture(400, 300, 1));
    package.WriteUInt8(1);
    package.WriteUInt8(0);
    package.WriteBytes(Picture(400, 300, 2));
    package.WriteInt32(kActivePictures);
    // Seeds 10 to 19 differ from the 1 and 2 used above, so the texture is not the same in any two
    // pictures.
    for (int i = 0; i < kActivePictures; ++i) package.WriteBytes(Picture(320, 160, 10 + i));
    cl::StringList lines;
    ini.GetStrings(lines);
    lines.SaveToStream(package);
    return cl::DeflateLevel9(package.View());
}

void LoadStoredSkin(benchmark::State& state) {
    // The package is made once, before the timed loop. The same skin object is loaded again and
    // again, so from the second iteration on the time includes replacing what the previous load
    // left in it.
    TbsCompressedStoredSkin stored;
    stored.SetCompressedData(PackageBytes());
    TbsSkinData skin;
    for (auto _ : state) {
        skin.LoadCompressedStoredSkin(&stored);
        benchmark::DoNotOptimize(skin.CtrlList.Count());
    }
    state.counters["compressed_kB"] = static_cast<double>(stored.CompressedData().size()) / 1024.0;
    state.counters["controls"] = skin.CtrlList.Count();
    state.counters["pictures"] = skin.FActivePictures.Count();
}
BENCHMARK(LoadStoredSkin)->Unit(benchmark::kMillisecond);

// The inflating part of a load alone.
void InflateStoredSkin(benchmark::State& state) {
    TbsCompressedStoredSkin stored;
    stored.SetCompressedData(PackageBytes());
    for (auto _ : state) {
        // A fresh stream each time, so growing the output from empty is part of the figure. Taking
        // this result from that of LoadStoredSkin leaves roughly the cost of decoding, parsing and
        // building.
        cl::MemoryStream inflated;
        stored.DeCompressToStream(inflated);
        benchmark::DoNotOptimize(inflated.Size());
    }
}
BENCHMARK(InflateStoredSkin)->Unit(benchmark::kMillisecond);

// A numbered list (the form of the picture names and the element lists) of
// range(0) entries, parsed and read key by key as a skin load reads it.
void ReadNumberedList(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    cl::StringList lines;
    lines.Add(u"[PICTURES]");
    // The count key is the list's name with "count" added: ReadSkinStrings is given
    // "activepictures" below.
    lines.Add(u"activepicturescount=" + cl::IntToStr(count));
    for (int i = 0; i < count; ++i) lines.Add(cl::IntToStr(i) + u"=picture" + cl::IntToStr(i) + u".bmp");
    for (auto _ : state) {
        // Parsing is timed along with reading, since each iteration starts with an empty INI
        // object.
        cl::MemIniFile ini;
        ini.SetStrings(lines);
        cl::StringList names;
        ReadSkinStrings(ini, u"PICTURES", u"activepictures", names);
        benchmark::DoNotOptimize(names.Count());
    }
    state.counters["entries"] = count;
}
// The sizes grow 16 times and then 6.25 times; a time that grows by clearly more than that points
// to a lookup whose cost rises with the length of the list.
BENCHMARK(ReadNumberedList)->Arg(2000)->Arg(32000)->Arg(200000)->Unit(benchmark::kMillisecond);

// A package without pictures whose INI lists range(0) skin controls, all
// naming one section: a few bytes per entry once deflated.
cl::astring ListPackageBytes(int count) {
    cl::StringList lines;
    // The SKINCONTROLS header has to stay last, because the count and the entries added below
    // belong to whichever section was opened last.
    for (const char16_t* line : {u"[VERSION]", u"ver=1", u"[PICTURES]", u"picture=", u"[FORMINFO]", u"borderwidth=2",
                                 u"[SKINOBJECTS]", u"count=0", u"[button]", u"fontheight=9", u"[SKINCONTROLS]"})
        lines.Add(line);
    lines.Add(u"count=" + cl::IntToStr(count));
    for (int i = 0; i < count; ++i) lines.Add(cl::IntToStr(i) + u"=button:button");
    // The same layout as in PackageBytes with no pictures and a picture count of 0, so the INI
    // text follows the count directly.
    cl::MemoryStream package;
    package.WriteInt32(3);
    package.WriteUInt8(1);
    package.WriteUInt8(1);
    package.WriteUInt8(1);
    package.WriteInt32(0);
    lines.SaveToStream(package);
    return cl::DeflateLevel9(package.View());
}

// Loading (or refusing) such a package.
void LoadLongListPackage(benchmark::State& state) {
    TbsCompressedStoredSkin stored;
    stored.SetCompressedData(ListPackageBytes(static_cast<int>(state.range(0))));
    TbsSkinData skin;
    bool refused = false;
    for (auto _ : state) {
        // A refusal is caught so that the loop goes on and times the refusal itself. One exception
        // in any iteration sets the flag for good, so a row whose refused counter is 1 should not
        // be compared with rows that really loaded.
        try {
            skin.LoadCompressedStoredSkin(&stored);
        } catch (const cl::Exception&) {
            refused = true;
        }
        benchmark::DoNotOptimize(skin.CtrlList.Count());
    }
    state.counters["compressed_kB"] = static_cast<double>(stored.CompressedData().size()) / 1024.0;
    state.counters["controls"] = skin.CtrlList.Count();
    state.counters["refused"] = refused ? 1 : 0;
}
BENCHMARK(LoadLongListPackage)->Arg(1000)->Arg(8000)->Arg(32000)->Arg(400000)->Unit(benchmark::kMillisecond);

// Deleting keys from a section of range(0) keys, the way a skin's element
// list is written again: 1,000 deletes from the front, then up to 1,000 whole
// sections erased among range(0) / 100.
void DeleteKeysAndSections(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    constexpr int kDeletes = 1000;
    cl::StringList lines;
    lines.Add(u"[LIST]");
    for (int i = 0; i < count; ++i) lines.Add(cl::IntToStr(i) + u"=button:button");
    std::vector<cl::ustring> sections;
    // One small section for every 100 keys: 100, 1,000 and 10,000 sections for the three
    // registered sizes.
    for (int i = 0; i < count / 100; ++i) {
        sections.push_back(cl::ustring(u"S").append(cl::IntToStr(i)));
        lines.Add(u"[" + sections.back() + u"]");
        lines.Add(u"x=1");
    }
    // Only the list of sections to erase is cut; the INI keeps all of them. The largest size thus
    // erases 1,000 of its 10,000 sections.
    if (sections.size() > kDeletes) sections.resize(kDeletes);
    for (auto _ : state) {
        // The deletes use up the INI, so each iteration needs a newly parsed one, and the parsing
        // is kept out of the time.
        state.PauseTiming();
        cl::MemIniFile ini;
        ini.SetStrings(lines);
        state.ResumeTiming();
        // Keys 0 to 999 exist at every registered size, the smallest being 10,000, so each call
        // finds a key to delete.
        for (int i = 0; i < kDeletes; ++i) ini.DeleteKey(u"LIST", cl::IntToStr(i));
        for (const cl::ustring& section : sections) ini.EraseSection(section);
        benchmark::DoNotOptimize(ini.ValueExists(u"LIST", u"0"));
        // Freeing the lines is not the deletes' cost.
        state.PauseTiming();
        // The INI object is destroyed at the end of the iteration, when the timer runs again;
        // emptying it here leaves the destructor little to do.
        ini.Clear();
        state.ResumeTiming();
    }
    state.counters["keys"] = count;
    state.counters["deletes"] = kDeletes + static_cast<double>(sections.size());
}
// With a single iteration the untimed parsing of up to a million lines happens once per size. The
// time reported is for all deletes together, 1,100 for the smallest size and 2,000 for the others,
// as the deletes counter shows.
BENCHMARK(DeleteKeysAndSections)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
