// The skinned list box filled the way the progress window fills its message
// list: 10,000 lines added one by one, each followed by showing the last line
// and a repaint, with no message loop running; milliseconds for the whole
// fill and microseconds per line, the median of several runs after a warm-up.
//   wine skin_controls_list_fill_bench.exe [runs] [lines]
#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/forms/TCustomForm.h"
#include "classlib/text/StrUtils.h"
#include "skin/controls/lists/TbsSkinListBox.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

int fillLines = 10000;

double FillMilliseconds(cl::TForm& form, int lines) {
    auto* list = new skincontrols::TbsSkinListBox(&form);
    list->SetParent(&form);
    list->SetBounds(8, 8, 400, 300);
    list->HandleNeeded();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < lines; ++i) {
        list->Items().Add(u"Reading case " + cl::IntToStr(i) + u" of the data file");
        list->SetTopIndex(list->Items().Count() - 1);
        list->Repaint();
    }
    const auto end = std::chrono::steady_clock::now();
    delete list;
    return std::chrono::duration<double, std::milli>(end - start).count();
}

// Wine's own processes keep the machine busy for several seconds after it
// starts, which slows everything several times over: short fills, not
// counted, for at least 10 s and until two in a row take about the same time
// (at most 40 s).
void WarmUp(cl::TForm& form) {
    const auto start = std::chrono::steady_clock::now();
    double last = FillMilliseconds(form, 200);
    while (std::chrono::steady_clock::now() < start + std::chrono::seconds(40)) {
        const double now = FillMilliseconds(form, 200);
        const bool steady = now > last * 0.8 && now < last * 1.25;
        if (steady && std::chrono::steady_clock::now() > start + std::chrono::seconds(10)) return;
        last = now;
    }
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    if (argc > 2) fillLines = std::max(1, std::atoi(argv[2]));
    cl::TApplication app;
    auto& form = *new cl::TForm(&app); // owned by the application
    form.SetBounds(0, 0, 440, 360);
    form.Show();
    WarmUp(form);
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) times.push_back(FillMilliseconds(form, fillLines));
    std::sort(times.begin(), times.end());
    const double median = times[times.size() / 2];
    std::printf("skinned list box, %d lines added one by one with a repaint, median of %d runs\n", fillLines, runs);
    std::printf("%.0f ms in all, %.1f us per line\n", median, median * 1000.0 / fillLines);
    return 0;
}
