// The skinned containers' paint through their own paint path into a memory
// device context: a 300 x 80 group box from the program's control skin, the
// same group box see-through over a parent panel (the parent's picture copied
// in at every paint), and a flat check box over that panel; microseconds per
// paint, the median of several runs.
//   wine skin_controls_panel_bench.exe [runs]
#include "bench/MedianTiming.h"
#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/forms/TCustomForm.h"
#include "classlib/gui/handles/UniqueHandle.h"
#include "skin/controls/checks/TbsSkinCheckRadioBox.h"
#include "skin/controls/panels/TbsSkinPanel.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/skins/win/ProgramSkinResources.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace skincore;

namespace {

constexpr int kPanelPaintsPerRun = 1000;
constexpr int kControlSkin = 2;

void PaintPanelInto(cl::TControl& control, HDC dc) {
    control.Perform(WM_PAINT, reinterpret_cast<WPARAM>(dc), 0);
}

template <class T>
T* PlaceControl(cl::TWinControl& parent, cl::TComponent& owner, TbsSkinData* skin, int top, int width, int height) {
    auto* control = new T(&owner);
    control->SetParent(&parent);
    control->SetCaption(u"Project");
    control->SetBounds(4, top, width, height);
    control->SetSkinData(skin);
    control->HandleNeeded();
    return control;
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    cl::TApplication app;
    TbsSkinData skin;
    if (!LoadProgramSkin(kControlSkin, skin)) return 2;

    auto& form = *new cl::TForm(&app); // owned by the application
    form.SetBounds(0, 0, 400, 400);
    auto* framed = PlaceControl<skincontrols::TbsSkinGroupBox>(form, form, &skin, 4, 300, 80);
    auto* parent = PlaceControl<skincontrols::TbsSkinPanel>(form, form, &skin, 100, 380, 280);
    auto* seeThrough = PlaceControl<skincontrols::TbsSkinGroupBox>(*parent, form, &skin, 4, 300, 80);
    seeThrough->SetTransparentMode(true);
    auto* check = PlaceControl<skincontrols::TbsSkinCheckRadioBox>(*parent, form, &skin, 100, 150, 25);

    const cl::UniqueMemoryDC dc{CreateCompatibleDC(nullptr)};
    const cl::UniqueBitmap bitmap{CreateBitmap(400, 400, 1, 32, nullptr)};
    const HGDIOBJ old = SelectObject(dc.Get(), bitmap.Get());
    std::printf("skinned container paint, median of %d runs\n", runs);
    const struct {
        const char* name;
        cl::TControl* control;
    } cases[] = {{"300x80 group box from the skin", framed},
                 {"300x80 see-through group box", seeThrough},
                 {"150x25 flat check box over a panel", check}};
    for (const auto& c : cases)
        std::printf("%s: %.1f us per paint\n", c.name,
                    bench::MedianPerOperation<std::micro>(runs, kPanelPaintsPerRun, [&] {
                        for (int i = 0; i < kPanelPaintsPerRun; ++i) PaintPanelInto(*c.control, dc.Get());
                    }));
    SelectObject(dc.Get(), old);
    return 0;
}
