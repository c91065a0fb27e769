// The tree view's process-wide set-up and tear-down.
#include "treeview/shared/VTreeGlobals.h"

#include "classlib/core/Exception.h"
#include "classlib/gui/forms/TScreen.h"
#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/graphics/TImageList.h"
#include "classlib/sys/Platform.h"
#include "treeview/core/TBaseVTree.h"
#include "treeview/shared/TClipboardFormatList.h"
#include "treeview/shared/VTInternalImages.h"

#include <ole2.h>
#include <timeapi.h>

#if defined(__i386__) || defined(__x86_64__)
#include <cpuid.h>
#endif

#include <array>
#include <memory>
#include <mutex>
#include <utility>

namespace tv {

// These flags stay false until InitTreeGlobals has run the detection.
bool CpuHasMmx = false;
bool PlatformIsNT = false;
bool PlatformIsWin2000 = false;
bool PlatformIsWinXP = false;
bool PlatformIsVistaOrLater = false;

std::uint16_t ClipboardFormatTreeReference = 0;
std::uint16_t ClipboardFormatTreeData = 0;
std::uint16_t ClipboardFormatHtml = 0;
std::uint16_t ClipboardFormatRtfNoObjects = 0;
std::uint16_t ClipboardFormatRtf = 0;
std::uint16_t ClipboardFormatCsv = 0;

namespace {

// Takes ckSystemDefault as the highest kind. A kind with a larger value would have no slot:
// CheckImageList answers nullptr for it, but CheckList indexes without a check.
constexpr std::size_t ImageKindCount = static_cast<std::size_t>(ckSystemDefault) + 1;

struct TreeGlobals {
    bool ready = false;
    std::array<std::unique_ptr<cl::TCustomImageList>, ImageKindCount> checkImages;
    std::unique_ptr<cl::TCustomImageList>& CheckList(TCheckImageKind kind) {
        return checkImages[static_cast<std::size_t>(kind)];
    }
    std::unique_ptr<cl::TCustomImageList> utilityImages;
};

// Defined before the finalization below, so that they outlive it.
TreeGlobals globals;
// Guards the strip loading, which a tree's colour-change handler repeats.
std::mutex treeUnitLock;

TreeGlobals& Globals() {
    return globals;
}

// Runs the release at program end when a tree set the globals up.
struct UnitFinalization {
    ~UnitFinalization() { ReleaseTreeGlobals(); }
} unitFinalization;

void DetectPlatform() {
    const cl::OsVersion version = cl::PlatformVersion();
    // Major version 0 is treated as no answer, and the flags keep their values.
    if (version.Major == 0) return;
    PlatformIsNT = version.PlatformId == VER_PLATFORM_WIN32_NT;
    PlatformIsWin2000 = version.Major == 5 && version.Minor == 0;
    PlatformIsWinXP = version.Major == 5 && version.Minor == 1;
    PlatformIsVistaOrLater = version.Major >= 6;
}

std::unique_ptr<cl::TCustomImageList> StripList(const cl::ustring& name, bool mapped) {
    auto list = std::make_unique<cl::TImageList>();
    LoadInternalImageStrip(*list, name, mapped);
    return list;
}

std::unique_ptr<cl::TCustomImageList> SystemList(bool flat) {
    auto list = std::make_unique<cl::TImageList>();
    BuildSystemCheckImages(*list, flat);
    return list;
}

// Replaces exactly four colours by system colours and passes all others through, so the key, the
// accent and blended shades survive the mapping. The argument and result are 0x00RRGGBB, while
// ColorToRGB delivers red in the low byte; the last line swaps them, turning 0x00D8E9EC into
// 0xECE9D8.
std::uint32_t MappedColor(std::uint32_t rgb) {
    cl::TColor system;
    switch (rgb) {
    case 0xFFFFFF:
        system = cl::clWindow;
        break;
    case 0xC0C0C0:
        system = cl::clBtnFace;
        break;
    case 0x808080:
        system = cl::clBtnShadow;
        break;
    case 0x000000:
        system = cl::clBtnText;
        break;
    default:
        return rgb;
    }
    const auto bgr = static_cast<std::uint32_t>(cl::ColorToRGB(system));
    return ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
}

// The bitmap must be 24 bits deep and at least as large as the strip, since three bytes are
// written per pixel in the order blue, green, red.
void WriteStripPixels(cl::TBitmap& bitmap, const TInternalImageStrip& strip, bool mapped) {
    for (int y = 0; y < strip.Height; ++y) {
        auto* row = static_cast<std::uint8_t*>(bitmap.ScanLine(y));
        for (int x = 0; x < strip.Width; ++x) {
            std::uint32_t rgb = strip.Pixels[static_cast<std::size_t>(y) * strip.Width + x];
            if (mapped) rgb = MappedColor(rgb);
            row[x * 3] = static_cast<std::uint8_t>(rgb);
            row[x * 3 + 1] = static_cast<std::uint8_t>(rgb >> 8);
            row[x * 3 + 2] = static_cast<std::uint8_t>(rgb >> 16);
        }
    }
}

cl::TColor RgbToColor(std::uint32_t rgb) {
    return static_cast<cl::TColor>(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF));
}

// Translates an image number from 0 to 19 into DrawFrameControl flags: blocks of four for radio,
// checked radio, check box, checked box and mixed box, with the state inside a block given by
// index % 4. Index 14 is thus a checked box, pushed. It ends up at list position 15, because the
// blank image comes first.
UINT FrameControlState(int index, bool flat) {
    UINT state = index < 8 ? DFCS_BUTTONRADIO : DFCS_BUTTONCHECK;
    if (index >= 16) state |= DFCS_BUTTON3STATE;
    if ((index >= 4 && index < 8) || index >= 12) state |= DFCS_CHECKED;
    static constexpr std::array<UINT, 4> looks = {0, DFCS_HOT, DFCS_PUSHED, DFCS_INACTIVE};
    state |= looks[static_cast<std::size_t>(index % 4)];
    if (flat) state |= DFCS_FLAT;
    return state;
}

void AddFrameControlImage(cl::TCustomImageList& list, cl::TBitmap& work, int index, bool flat) {
    // The work bitmap is reused for each image, so it is cleared to red first, the colour
    // AddMasked then makes transparent.
    work.Canvas().Brush().SetColor(cl::clRed);
    work.Canvas().FillRect(cl::Rect(0, 0, work.Width(), work.Height()));
    // The margins add up to the 3 pixels BuildSystemCheckImages puts on each dimension, so the
    // control is drawn at exactly the system's check mark size.
    RECT r{1, 2, work.Width() - 2, work.Height() - 1};
    ::DrawFrameControl(work.Canvas().Handle(), &r, DFC_BUTTON, FrameControlState(index, flat));
    list.AddMasked(work, cl::clRed);
}

void AddCenteredButtonImages(cl::TCustomImageList& list, cl::TBitmap& work, bool flat) {
    // Push buttons are borrowed from a strip list that must already be loaded; without it the list
    // ends up with no button images.
    cl::TCustomImageList* source = CheckImageList(flat ? ckFlat : ckDarkCheck);
    if (!source) return;
    // The four push button tiles, as CheckStrip lays them out. Each is centred in the cell, so a
    // 16-pixel tile in an 18-pixel cell starts at 1.
    for (int index = 21; index <= 24; ++index) {
        work.Canvas().Brush().SetColor(cl::clRed);
        work.Canvas().FillRect(cl::Rect(0, 0, work.Width(), work.Height()));
        ::ImageList_Draw(source->Handle(), index, work.Canvas().Handle(), (list.Width() - source->Width()) / 2,
                         (list.Height() - source->Height()) / 2, ILD_TRANSPARENT);
        list.AddMasked(work, cl::clRed);
    }
}

void RegisterCursors() {
    if (!cl::Screen) return;
    cl::Screen->SetCursors(CursorHeaderSplit, CreateHeaderSplitCursor());
    cl::Screen->SetCursors(CursorVerticalSplit, CreateVerticalSplitCursor());
}

} // namespace

bool DetectMmx() {
#if defined(__i386__) || defined(__x86_64__)
    // CPUID leaf 1 reports MMX support in bit 23 of edx.
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    // __get_cpuid fails where the identification instruction is missing.
    if (!__get_cpuid(1, &eax, &ebx, &ecx, &edx)) return false;
    return eax >= 0x50 && (edx & (1u << 23)) != 0;
#else
    return false;
#endif
}

bool TreeGlobalsReady() {
    return Globals().ready;
}

void InitTreeGlobals() {
    TreeGlobals& g = Globals();
    if (g.ready) return;
    // Raised before the work begins, so TreeGlobalsReady already answers true while lists may
    // still be null.
    g.ready = true;
    CpuHasMmx = DetectMmx();
    DetectPlatform();
    ClipboardFormatTreeReference = static_cast<std::uint16_t>(::RegisterClipboardFormatW(L"VTree Reference"));

    g.CheckList(ckLightCheck) = StripList(u"VT_CHECK_LIGHT", true);
    g.CheckList(ckDarkCheck) = StripList(u"VT_CHECK_DARK", true);
    g.CheckList(ckLightTick) = StripList(u"VT_TICK_LIGHT", true);
    g.CheckList(ckDarkTick) = StripList(u"VT_TICK_DARK", true);
    g.CheckList(ckFlat) = StripList(u"VT_FLAT", true);
    // Loaded unmapped: this style keeps its fixed colours, which is also why
    // ReloadMappedImageStrips leaves it out.
    g.CheckList(ckXP) = StripList(u"VT_XP", false);
    g.utilityImages = StripList(u"VT_UTILITIES", true);
    // The system lists copy their push buttons from ckDarkCheck and ckFlat, so they have to come
    // after those two.
    g.CheckList(ckSystemDefault) = SystemList(false);
    g.CheckList(ckSystemFlat) = SystemList(true);

    ::timeBeginPeriod(1);
    RegisterCursors();
    // The registry outlives a release: a repeated set-up must not enter the
    // tree's format twice.
    static std::once_flag dataFormatOnce;
    std::call_once(dataFormatOnce, [] {
        ClipboardFormatTreeData = AddNamedClipboardFormat(u"VTree Data", TreeClassOf<TBaseVTree>(), 50);
    });
}

// Undoes the set-up so that InitTreeGlobals can run again. Pointers obtained from CheckImageList
// or UtilityImages are invalid afterwards; the platform flags and clipboard formats keep their
// values.
void ReleaseTreeGlobals() {
    TreeGlobals& g = Globals();
    // Also keeps timeEndPeriod paired with exactly one timeBeginPeriod when the release is called
    // twice.
    if (!g.ready) return;
    ::timeEndPeriod(1);
    for (TCheckImageKind kind : {ckLightCheck, ckDarkCheck, ckLightTick, ckDarkTick, ckFlat, ckXP})
        g.CheckList(kind).reset();
    g.utilityImages.reset();
    g.CheckList(ckSystemDefault).reset();
    g.CheckList(ckSystemFlat).reset();
    g.ready = false;
}

// Refills the existing list objects instead of replacing them, so pointers already handed out stay
// valid across a colour change.
void ReloadMappedImageStrips() {
    TreeGlobals& g = Globals();
    if (!g.ready) return;
    const std::pair<TCheckImageKind, const char16_t*> strips[] = {{ckLightCheck, u"VT_CHECK_LIGHT"},
                                                                  {ckDarkCheck, u"VT_CHECK_DARK"},
                                                                  {ckLightTick, u"VT_TICK_LIGHT"},
                                                                  {ckDarkTick, u"VT_TICK_DARK"},
                                                                  {ckFlat, u"VT_FLAT"}};
    for (const auto& [kind, name] : strips)
        if (g.CheckList(kind)) LoadInternalImageStrip(*g.CheckList(kind), name, true);
    if (g.utilityImages) LoadInternalImageStrip(*g.utilityImages, u"VT_UTILITIES", true);
}

// The list stays owned by the globals. The result is null for ckCustom, for kinds out of range,
// and before set-up or after release.
cl::TCustomImageList* CheckImageList(TCheckImageKind kind) {
    if (kind == ckCustom || static_cast<std::size_t>(kind) >= ImageKindCount) return nullptr;
    return Globals().CheckList(kind).get();
}

cl::TCustomImageList* UtilityImages() {
    return Globals().utilityImages.get();
}

void LoadInternalImageStrip(cl::TCustomImageList& list, const cl::ustring& name, bool mapped) {
    // The mutex is not recursive, so nothing called while it is held may load another strip.
    const std::lock_guard<std::mutex> guard(treeUnitLock);
    const TInternalImageStrip strip = InternalImageStrip(name);
    // An unknown name yields a strip without pixels; stopping here protects the read of Pixels[0]
    // below.
    cl::Assert(strip.Height >= 1, u"Internal image \"" + name + u"\" is missing or corrupt.");
    // Tiles are square, so the strip's height gives both dimensions, and the image list cuts the
    // wide bitmap into cells: a check strip of 400 x 16 makes 25 images.
    list.SetSize(strip.Height, strip.Height);
    list.Clear();
    cl::TBitmap bitmap(strip.Width, strip.Height, cl::pf24bit);
    WriteStripPixels(bitmap, strip, mapped);
    const std::uint32_t key = strip.Pixels[0];
    // The mask colour goes through the same mapping as the pixels, otherwise the two could differ
    // and the background would turn opaque.
    list.AddMasked(bitmap, RgbToColor(mapped ? MappedColor(key) : key));
}

void BuildSystemCheckImages(cl::TCustomImageList& list, bool flat) {
    const int width = ::GetSystemMetrics(SM_CXMENUCHECK) + 3;
    const int height = ::GetSystemMetrics(SM_CYMENUCHECK) + 3;
    list.SetSize(width, height);
    list.SetBkColor(cl::clWhite);
    cl::TBitmap work(width, height, cl::pf24bit);
    work.Canvas().Brush().SetColor(cl::clRed);
    work.Canvas().FillRect(cl::Rect(0, 0, width, height));
    // A fully transparent image takes position 0. With the 20 drawn controls and the 4 push
    // buttons after it, the positions match those of the built-in check strips.
    list.AddMasked(work, cl::clRed);
    for (int index = 0; index < 20; ++index) AddFrameControlImage(list, work, index, flat);
    AddCenteredButtonImages(list, work, flat);
}

} // namespace tv
