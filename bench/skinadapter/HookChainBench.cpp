// The skin adapter's hook chain on the message path, 200 buttons hooked by one
// adapter in the program's first skin: a message the subclass object answers
// itself (the skin-capture query) performed on the first and on the last
// hooked button, which runs the class library's chain and the hook alone; a
// message passed on to the platform (WM_GETTEXTLENGTH) sent to a button that
// is not hooked and to the last hooked one; and the answered message sent to
// a hooked raw window. The gap between the first and the last hooked button
// is what a search for the window's subclass object costs.
//   wine skin_adapter_hook_bench.exe [runs]
#include "bench/MedianTiming.h"
#include "classlib/gui/buttons/TButton.h"
#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/forms/TCustomForm.h"
#include "skin/adapter/hooks/SubclassKinds.h"
#include "skin/adapter/hooks/TbsaSkinAdapter.h"
#include "skin/adapter/hooks/TbsaSkinManager.h"
#include "skin/adapter/subclasses/base/SubclassFamily.h"
#include "skin/core/capture/CaptureMessages.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/skins/win/ProgramSkinResources.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kHookedButtons = 200;
constexpr int kPerformsPerRun = 20000;
constexpr int kSendsPerRun = 2000;

cl::TButton& AddBenchButton(cl::TForm& form, int index) {
    auto* button = new cl::TButton(&form);
    button->SetName(u"Button" + cl::ustring(1, static_cast<char16_t>(u'A' + index % 26)) +
                    cl::ustring(1, static_cast<char16_t>(u'A' + index / 26)));
    button->SetParent(&form);
    button->SetBounds(4 + (index % 10) * 100, 4 + (index / 10) * 26, 96, 22);
    button->SetCaption(u"Button");
    button->HandleNeeded();
    return *button;
}

double PerformCost(int runs, cl::TControl& control) {
    return bench::MedianPerOperation<std::nano>(runs, kPerformsPerRun, [&] {
        for (int i = 0; i < kPerformsPerRun; ++i) control.Perform(skincore::WM_PAINTSKINTODC, 0, 0);
    });
}

double SendCost(int runs, HWND window, UINT message) {
    return bench::MedianPerOperation<std::nano>(runs, kSendsPerRun, [&] {
        for (int i = 0; i < kSendsPerRun; ++i) SendMessageW(window, message, 0, 0);
    });
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    cl::TApplication app;
    skincore::TbsSkinData skin;
    if (!skincore::LoadProgramSkin(0, skin)) return 2;
    skinadapter::RegisterSubclassFamily();
    auto& form = *new cl::TForm(&app); // owned by the application
    form.SetBounds(0, 0, 1040, 600);
    auto* adapter = new skinadapter::TbsaSkinAdapter(&form);
    adapter->SetSkinData(&skin);
    form.Show();
    cl::TButton& plain = AddBenchButton(form, kHookedButtons);
    cl::TButton* first = nullptr;
    cl::TButton* last = nullptr;
    for (int i = 0; i < kHookedButtons; ++i) {
        cl::TButton& button = AddBenchButton(form, i);
        adapter->AddControl(&button, adapter->KindList(skinadapter::kButtonKind));
        if (!first) first = &button;
        last = &button;
    }
    const HWND raw = CreateWindowExW(0, L"BUTTON", L"raw", WS_CHILD | WS_VISIBLE, 4, 560, 96, 22, form.Handle(),
                                     nullptr, GetModuleHandleW(nullptr), nullptr);
    adapter->Manager().CollectWindow(raw, *skinadapter::FindSubclassKind(skinadapter::kButtonKind));
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);

    std::printf("skin adapter's hook chain, %d hooked buttons, median of %d runs, ns per message\n", kHookedButtons,
                runs);
    std::printf("answered, first hooked button (performed): %.0f\n", PerformCost(runs, *first));
    std::printf("answered, last hooked button (performed):  %.0f\n", PerformCost(runs, *last));
    std::printf("passed on, button not hooked (sent):       %.0f\n", SendCost(runs, plain.Handle(), WM_GETTEXTLENGTH));
    std::printf("passed on, last hooked button (sent):      %.0f\n", SendCost(runs, last->Handle(), WM_GETTEXTLENGTH));
    std::printf("answered, hooked raw window (sent):        %.0f\n", SendCost(runs, raw, skincore::WM_PAINTSKINTODC));
    return 0;
}
