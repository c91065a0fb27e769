// What the tree view holds once per process rather than once per tree: the
// platform flags the painting branches on, the check and utility image lists,
// the header cursors, the raised timer resolution and the clipboard formats
// trees offer. Set up when the first tree is made, released when the program
// ends; the lists are owned here and lent to the trees.
#pragma once

#include "classlib/gui/window/TControl.h"

#include <cstdint>

namespace cl {
class TCustomImageList;
}

namespace tv {

enum class TCheckImageKind : std::uint8_t {
    ckLightCheck,
    ckDarkCheck,
    ckLightTick,
    ckDarkTick,
    ckFlat,
    ckXP,
    ckCustom,
    ckSystemFlat,
    ckSystemDefault,
};
using enum TCheckImageKind;

// Set by InitTreeGlobals; the alpha-blended paint paths (selection rectangle,
// drag image, hint fade) run only with CpuHasMmx.
extern bool CpuHasMmx;
extern bool PlatformIsNT;
extern bool PlatformIsWin2000;
extern bool PlatformIsWinXP;
extern bool PlatformIsVistaOrLater;

// The screen cursors of column resizing and header-height tracking.
constexpr cl::TCursor CursorHeaderSplit = 63;
constexpr cl::TCursor CursorVerticalSplit = 62;

// Clipboard format ids the platform gave at set-up.
extern std::uint16_t ClipboardFormatTreeReference;
extern std::uint16_t ClipboardFormatTreeData;
extern std::uint16_t ClipboardFormatHtml;
extern std::uint16_t ClipboardFormatRtfNoObjects;
extern std::uint16_t ClipboardFormatRtf;
extern std::uint16_t ClipboardFormatCsv;

bool TreeGlobalsReady();
// Once per process, from the first tree's constructor. OLE (drops, the
// clipboard) is the entry function's to start, on the thread it runs.
void InitTreeGlobals();
// At program end (done by the unit itself; callable early by tests).
void ReleaseTreeGlobals();

// The global list of a check image kind; nil for ckCustom and before set-up.
cl::TCustomImageList* CheckImageList(TCheckImageKind kind);
// Drop marks, sort glyphs and the hot strip of the header: 9 images of 16 x 16.
cl::TCustomImageList* UtilityImages();

// Fills a list from one of the tree's internal strips ("VT_CHECK_LIGHT",
// "VT_UTILITIES", ...): square tiles of the strip's height, transparent where
// the strip shows its top-left colour. Mapped strips take the current system
// colours; the colour-change handler of a tree reloads them through this.
void LoadInternalImageStrip(cl::TCustomImageList& list, const cl::ustring& name, bool mapped);
// Loads the mapped strips again in place, so that the lists the trees hold
// show the system colours now in force.
void ReloadMappedImageStrips();
// The check images the platform draws itself (frame controls), flat or not.
void BuildSystemCheckImages(cl::TCustomImageList& list, bool flat);

// Whether the processor reports MMX (identification available, family
// signature of at least 0x50, feature bit 23).
bool DetectMmx();

} // namespace tv
