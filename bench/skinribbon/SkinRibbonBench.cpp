// A ribbon of six tabs with two image buttons painted whole into a memory
// device context (its tab row composed off screen and drawn in one step), and
// its application menu of four items shown and hidden; the median of several
// runs.
//   wine skin_ribbon_bench.exe [runs]
#include "bench/MedianTiming.h"
#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/forms/TCustomForm.h"
#include "classlib/gui/graphics/TImageList.h"
#include "classlib/gui/handles/ObjectSelection.h"
#include "classlib/gui/handles/UniqueHandle.h"
#include "skin/forms/ribbon/TbsAppMenu.h"
#include "skin/forms/ribbon/TbsAppMenuPage.h"
#include "skin/forms/ribbon/TbsRibbon.h"
#include "skin/forms/ribbon/TbsRibbonPage.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

// Each count is passed to MedianPerOperation and bounds the matching loop, so that a printed time
// is for one paint or one menu cycle.
constexpr int kPaintsPerRun = 50;
constexpr int kMenusPerRun = 20;

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    cl::TApplication app;
    auto& form = *new cl::TForm(&app); // owned by the application
    form.SetBounds(0, 0, 640, 400);
    // The menu is a child of this form, and Windows sends no WM_PAINT to a child of a hidden
    // window, so the form must be visible for the menu's paint to be timed.
    form.Show();
    auto* ribbon = new skinforms::TbsRibbon(&form);
    ribbon->SetParent(&form);
    for (const char16_t* caption : {u"Home", u"Insert", u"Layout", u"Data", u"Review", u"View"})
        ribbon->Tabs().Add().Page()->SetPageCaption(caption);
    cl::TImageList images(&form, 16, 16);
    ribbon->SetButtonsImageList(&images);
    ribbon->AddButton();
    ribbon->AddButton();
    auto* menu = new skinforms::TbsAppMenu(&form);
    menu->SetParent(&form);
    menu->AddItem(u"New");
    menu->AddItem(u"Open");
    // From C++17 on the right side of the assignment runs first, so each page exists before its
    // item is added.
    for (const char16_t* caption : {u"Recent", u"Options"}) menu->AddItem(caption).Page = &menu->CreatePage();
    ribbon->SetAppMenu(menu);

    HDC screen = ::GetDC(nullptr);
    cl::UniqueMemoryDC memory(::CreateCompatibleDC(screen));
    // Made from the screen DC, because a fresh memory DC holds a 1x1 monochrome bitmap and one
    // compatible with it would be monochrome too.
    cl::UniqueBitmap bitmap(::CreateCompatibleBitmap(screen, ribbon->Width(), ribbon->Height()));
    ::ReleaseDC(nullptr, screen);
    // Declared after the DC and the bitmap, so it is destroyed before them; GDI does not delete a
    // bitmap still selected into a DC.
    const cl::ObjectSelection selected(memory.Get(), bitmap.Get());
    HDC dc = memory.Get();
    std::printf("ribbon, median of %d runs\n", runs);
    std::printf("whole ribbon %dx%d painted into a memory DC: %.1f us\n", ribbon->Width(), ribbon->Height(),
                bench::MedianPerOperation<std::micro>(runs, kPaintsPerRun, [&] {
                    for (int i = 0; i < kPaintsPerRun; ++i) ribbon->PaintTo(dc);
                }));
    std::printf("application menu shown, painted and hidden: %.1f us\n",
                bench::MedianPerOperation<std::micro>(runs, kMenusPerRun, [&] {
                    for (int i = 0; i < kMenusPerRun; ++i) {
                        // The update between showing and hiding forces the paint at once; main
                        // runs no message loop that would deliver it later.
                        ribbon->ShowAppMenu();
                        ::UpdateWindow(menu->Handle());
                        ribbon->HideAppMenu(nullptr);
                    }
                }));
    return 0;
}
