// The skinned edit's text area repainted as it is after every keystroke,
// focus change or press: the skin's client picture and the window's own text
// composed in one memory device context and copied in one block. A 200 x 21
// edit from the program's first skin and in the default look; microseconds
// per repaint, the median of several runs.
//   wine skin_controls_edit_paint_bench.exe [runs]
#include "bench/MedianTiming.h"
#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/forms/TCustomForm.h"
#include "skin/controls/edits/TbsSkinEdit.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/skins/win/ProgramSkinResources.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace skincore;

namespace {

constexpr int kRepaintsPerRun = 1000;

skincontrols::TbsSkinEdit* AddEdit(cl::TForm& form, TbsSkinData* skin, int top) {
    auto* edit = new skincontrols::TbsSkinEdit(&form);
    edit->SetParent(&form);
    edit->SetBounds(4, top, 200, 21);
    edit->SetSkinData(skin);
    edit->SetText(u"Mean of the answers, weighted");
    edit->HandleNeeded();
    return edit;
}

// An erase request outside a repaint is what starts one.
double MedianRepaint(int runs, skincontrols::TbsSkinEdit& edit) {
    return bench::MedianPerOperation<std::micro>(runs, kRepaintsPerRun, [&] {
        for (int i = 0; i < kRepaintsPerRun; ++i) edit.Perform(WM_ERASEBKGND, 0, 0);
    });
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    cl::TApplication app;
    TbsSkinData skin;
    if (!LoadProgramSkin(0, skin)) return 2;
    auto& form = *new cl::TForm(&app); // owned by the application
    form.SetBounds(0, 0, 300, 120);
    form.Show();
    auto* skinned = AddEdit(form, &skin, 4);
    auto* plain = AddEdit(form, nullptr, 40);
    std::printf("skinned edit text-area repaint, median of %d runs\n", runs);
    std::printf("200x21 from the skin: %.1f us per repaint\n", MedianRepaint(runs, *skinned));
    std::printf("200x21 default look: %.1f us per repaint\n", MedianRepaint(runs, *plain));
    return 0;
}
