// The skinned form's frame and skin change: the frame of a 1016 x 704 form
// from the program's first skin painted into a memory device context, and the
// three skin-change messages on a form holding 200 skinned buttons; the median
// of several runs.
//   wine skin_forms_bench.exe [runs]
#include "bench/MedianTiming.h"
#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/forms/TCustomForm.h"
#include "classlib/gui/handles/UniqueHandle.h"
#include "skin/controls/buttons/TbsSkinButton.h"
#include "skin/core/data/SkinMessages.h"
#include "skin/core/data/TbsCompressedStoredSkin.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/skins/win/ProgramSkinResources.h"
#include "skin/forms/form/TbsBusinessSkinForm.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace skincore;

namespace {

constexpr int kPaintsPerRun = 200;
constexpr int kChangesPerRun = 5;
constexpr int kFormButtons = 200;

cl::TForm& SkinnedForm(cl::TApplication& app, TbsSkinData& skin, int width, int height) {
    auto& form = *new cl::TForm(&app); // owned by the application
    form.SetBounds(0, 0, width, height);
    auto* component = new skinforms::TbsBusinessSkinForm(&form);
    component->SetSkinData(&skin);
    form.HandleNeeded();
    return form;
}

void AddButtons(cl::TForm& form, TbsSkinData& skin) {
    for (int i = 0; i < kFormButtons; ++i) {
        auto* button = new skincontrols::TbsSkinButton(&form);
        button->SetParent(&form);
        button->SetCaption(u"Button");
        button->SetBounds(4 + (i % 10) * 104, 4 + (i / 10) * 29, 100, 25);
        button->SetSkinData(&skin);
        button->HandleNeeded();
    }
}

void SendChange(HWND window, TbsSkinData& skin) {
    for (int message : {WM_BEFORECHANGESKINDATA, WM_CHANGESKINDATA, WM_AFTERCHANGESKINDATA})
        SendMessageW(window, message, reinterpret_cast<WPARAM>(&skin), kSkinMessageLParam);
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    cl::TApplication app;
    TbsSkinData skin;
    if (!LoadProgramSkin(0, skin)) return 2;

    cl::TForm& big = SkinnedForm(app, skin, 1016, 704);
    cl::TForm& crowded = SkinnedForm(app, skin, 1100, 640);
    AddButtons(crowded, skin);

    const cl::UniqueMemoryDC dc{CreateCompatibleDC(nullptr)};
    const cl::UniqueBitmap bitmap{CreateBitmap(1016, 704, 1, 32, nullptr)};
    const HGDIOBJ old = SelectObject(dc.Get(), bitmap.Get());
    std::printf("skinned form, median of %d runs\n", runs);
    std::printf("1016x704 frame from the skin: %.1f us per paint\n",
                bench::MedianPerOperation<std::micro>(runs, kPaintsPerRun, [&] {
                    for (int i = 0; i < kPaintsPerRun; ++i)
                        SendMessageW(big.Handle(), skinforms::WM_PAINTSKINTODC, reinterpret_cast<WPARAM>(dc.Get()), 0);
                }));
    std::printf("skin change, %d skinned buttons: %.1f us per change\n", kFormButtons,
                bench::MedianPerOperation<std::micro>(runs, kChangesPerRun, [&] {
                    for (int i = 0; i < kChangesPerRun; ++i) SendChange(crowded.Handle(), skin);
                }));
    SelectObject(dc.Get(), old);
    return 0;
}
