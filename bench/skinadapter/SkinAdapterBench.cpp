// The skin adapter's work per message: a 200-line memo's skinned frame and
// both overlay bars from the program's first skin painted into a memory
// device context, and one hot-tracking pass over 20 hooked memos with the
// cursor moving; the median of several runs.
//   wine skin_adapter_bench.exe [runs]
#include "bench/MedianTiming.h"
#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/forms/TCustomForm.h"
#include "classlib/gui/handles/UniqueHandle.h"
#include "classlib/gui/stdctrls/TMemo.h"
#include "skin/adapter/hooks/TbsaSkinAdapter.h"
#include "skin/adapter/hooks/TbsaSkinManager.h"
#include "skin/adapter/hooks/TbsaSubclass.h"
#include "skin/core/capture/CaptureMessages.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/skins/win/ProgramSkinResources.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// Fills a form with memos hooked through the adapter's scroll subclass, then takes three timings
// over them. The first sends one memo a paint request that carries a memory device context, the
// second moves the cursor and runs the manager's tick by hand, and the third repeats the cursor
// moves without the tick. The skin has to be loaded and given to the adapter before the memos are
// added, and the drawing target is sized from the first memo.
constexpr int kPaintsPerRun = 200;
constexpr int kTicksPerRun = 200;
// At least 1, as the paint loop uses the first memo, and at most 26, so that the names end in a
// letter from A to Z.
constexpr int kMemos = 20;

cl::TMemo& AddBenchMemo(cl::TForm& form, skinadapter::TbsaSkinAdapter& adapter, int index) {
    auto* memo = new cl::TMemo(&form);
    memo->SetName(u"Memo" + cl::ustring(1, static_cast<char16_t>(u'A' + index)));
    memo->SetParent(&form);
    // Five to a row: index 7 lands in column 2 of row 1, at 404, 164. Index 19 ends at 994, 634,
    // within the form's 1024 x 700.
    memo->SetBounds(4 + (index % 5) * 200, 4 + (index / 5) * 160, 190, 150);
    memo->SetScrollBars(cl::ssBoth);
    // With wrapping on, the long lines would break at the memo's edge and leave the horizontal bar
    // nothing to scroll.
    memo->SetWordWrap(false);
    cl::ustring text;
    for (int line = 0; line < 200; ++line) text += u"a line of the memo that is long enough for the horizontal bar\r\n";
    memo->SetText(text);
    memo->HandleNeeded();
    adapter.AddControl(memo, adapter.ScrollSubclass());
    return *memo;
}

} // namespace

int main(int argc, char** argv) {
    // Text that is not a number reads as 0 and is raised to 1, so there is a median to take.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    cl::TApplication app;
    skincore::TbsSkinData skin;
    if (!skincore::LoadProgramSkin(0, skin)) return 2;
    auto& form = *new cl::TForm(&app); // owned by the application
    form.SetBounds(0, 0, 1024, 700);
    auto* adapter = new skinadapter::TbsaSkinAdapter(&form);
    adapter->SetSkinData(&skin);
    form.Show();
    cl::TMemo* first = nullptr;
    for (int i = 0; i < kMemos; ++i) {
        cl::TMemo& memo = AddBenchMemo(form, *adapter, i);
        if (!first) first = &memo;
    }

    const cl::UniqueMemoryDC dc{CreateCompatibleDC(nullptr)};
    // A new memory device context holds a single monochrome pixel, so a bitmap of the memo's size
    // is needed for the drawing to land anywhere.
    const cl::UniqueBitmap bitmap{CreateBitmap(first->Width(), first->Height(), 1, 32, nullptr)};
    const HGDIOBJ old = SelectObject(dc.Get(), bitmap.Get());
    std::printf("skin adapter, median of %d runs\n", runs);
    std::printf("memo frame and both bars from the skin: %.1f us per paint\n",
                bench::MedianPerOperation<std::micro>(runs, kPaintsPerRun, [&] {
                    // SendMessageW returns once the window has handled the message, so the whole
                    // paint falls inside the timed loop.
                    for (int i = 0; i < kPaintsPerRun; ++i)
                        SendMessageW(first->Handle(), skincore::WM_PAINTSKINTODC, reinterpret_cast<WPARAM>(dc.Get()),
                                     0);
                }));
    skinadapter::TbsaSkinManager& manager = adapter->Manager();
    std::printf("hot tracking, %d hooked memos: %.1f us per tick\n", kMemos,
                bench::MedianPerOperation<std::micro>(runs, kTicksPerRun, [&] {
                    for (int i = 0; i < kTicksPerRun; ++i) {
                        // The steps of 50 and 7 share no factor, so a point comes back after 350
                        // ticks and none repeats within a run of 200. Tick 57 goes to 205, 160.
                        SetCursorPos(100 + (i % 50) * 15, 100 + (i % 7) * 60);
                        manager.HotTrackTick();
                    }
                }));
    // The cursor moves alone, to tell the pass's own share from the platform's.
    std::printf("cursor moves alone: %.1f us per move\n",
                bench::MedianPerOperation<std::micro>(runs, kTicksPerRun, [&] {
                    // These points must match those of the loop above, or the two figures can't be
                    // subtracted: 12 us per tick less 5 us per move would leave 7 us for the pass.
                    for (int i = 0; i < kTicksPerRun; ++i) SetCursorPos(100 + (i % 50) * 15, 100 + (i % 7) * 60);
                }));
    // The bitmap is destroyed before the device context, and GDI does not delete a bitmap that is
    // still selected.
    SelectObject(dc.Get(), old);
    return 0;
}
