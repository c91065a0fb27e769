// The skinned push button's paint through its own paint path into a memory
// device context: one 100 x 25 button drawn from the program's first skin and
// in the default look, and 200 skinned buttons on one form repainted one
// after the other; microseconds per control, the median of several runs.
//   wine skin_controls_paint_bench.exe [runs]
#include "bench/MedianTiming.h"
#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/forms/TCustomForm.h"
#include "classlib/gui/handles/UniqueHandle.h"
#include "skin/controls/buttons/TbsSkinButton.h"
#include "skin/core/data/TbsCompressedStoredSkin.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/skins/win/ProgramSkinResources.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace skincore;

namespace {

constexpr int kPaintsPerRun = 2000;
constexpr int kFormButtons = 200;

void PaintInto(cl::TControl& control, HDC dc) {
    control.Perform(WM_PAINT, reinterpret_cast<WPARAM>(dc), 0);
}

skincontrols::TbsSkinButton* AddButton(cl::TForm& form, TbsSkinData* skin, int index) {
    auto* button = new skincontrols::TbsSkinButton(&form);
    button->SetParent(&form);
    button->SetCaption(u"Button");
    button->SetBounds(4 + (index % 10) * 104, 4 + (index / 10) * 29, 100, 25);
    button->SetSkinData(skin);
    button->HandleNeeded();
    return button;
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    cl::TApplication app;
    TbsSkinData skin;
    if (!LoadProgramSkin(0, skin)) return 2;

    auto& form = *new cl::TForm(&app); // owned by the application
    form.SetBounds(0, 0, 1100, 640);
    auto* skinned = AddButton(form, &skin, 0);
    auto* plain = AddButton(form, nullptr, 1);
    std::vector<skincontrols::TbsSkinButton*> many;
    for (int i = 2; i < kFormButtons + 2; ++i) many.push_back(AddButton(form, &skin, i));

    const cl::UniqueMemoryDC dc{CreateCompatibleDC(nullptr)};
    const cl::UniqueBitmap bitmap{CreateBitmap(1100, 640, 1, 32, nullptr)};
    const HGDIOBJ old = SelectObject(dc.Get(), bitmap.Get());
    std::printf("skinned push button paint, median of %d runs\n", runs);
    std::printf("100x25 from the skin: %.1f us per paint\n",
                bench::MedianPerOperation<std::micro>(runs, kPaintsPerRun, [&] {
                    for (int i = 0; i < kPaintsPerRun; ++i) PaintInto(*skinned, dc.Get());
                }));
    std::printf("100x25 default look: %.1f us per paint\n",
                bench::MedianPerOperation<std::micro>(runs, kPaintsPerRun, [&] {
                    for (int i = 0; i < kPaintsPerRun; ++i) PaintInto(*plain, dc.Get());
                }));
    std::printf("%d skinned buttons repainted: %.1f us per button\n", kFormButtons,
                bench::MedianPerOperation<std::micro>(runs, kFormButtons, [&] {
                    for (auto* button : many) PaintInto(*button, dc.Get());
                }));
    SelectObject(dc.Get(), old);
    return 0;
}
