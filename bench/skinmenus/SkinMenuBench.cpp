// A skinned menu of 20 items opened at a point until its window has painted,
// then closed; the median of several runs.
//   wine skin_menus_bench.exe [runs]
#include "bench/MedianTiming.h"
#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/forms/TCustomForm.h"
#include "classlib/gui/menus/TMenuItem.h"
#include "skin/forms/menus/SkinMenuHost.h"
#include "skin/forms/menus/TbsSkinPopupMenu.h"
#include "skin/forms/menus/TbsSkinPopupWindow.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kMenuItems = 20;
// Both the loop bound and the operation count given to MedianPerOperation; the two must agree, or
// the printed time is not that of one popup.
constexpr int kPopupsPerRun = 20;

} // namespace

int main(int argc, char** argv) {
    // Without an argument 9 runs are made; text that is no number reads as 0 and is raised to 1.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    cl::TApplication app;
    auto& form = *new cl::TForm(&app); // owned by the application
    form.SetBounds(0, 0, 400, 300);
    form.HandleNeeded();
    skinforms::SkinMenuHost host(&form);
    auto* menu = new skinforms::TbsSkinPopupMenu(&form);
    menu->SetHost(&host);
    for (int i = 0; i < kMenuItems; ++i) {
        auto* item = new cl::TMenuItem();
        item->SetCaption(u"Menu item");
        menu->Items().Add(item);
    }
    std::printf("skinned menu, median of %d runs\n", runs);
    std::printf("popup of %d items to its first paint: %.1f us\n", kMenuItems,
                bench::MedianPerOperation<std::micro>(runs, kPopupsPerRun, [&] {
                    for (int i = 0; i < kPopupsPerRun; ++i) {
                        // Popup has to return with the menu still open, as the next two calls use
                        // its window. UpdateWindow sends a pending WM_PAINT straight to the window
                        // procedure, so the paint falls inside the timed loop.
                        menu->Popup(20, 20);
                        ::UpdateWindow(host.Engine().TopWindow()->Handle());
                        host.CloseMenu();
                    }
                }));
    return 0;
}
