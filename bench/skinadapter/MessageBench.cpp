// The message box with a message of many lines (a list of repeated names, one
// a line), in the program's first skin: making its window, laid out with the
// text in its scrolled view, and showing it painted; the median of several
// runs for each count of lines.
//   wine skin_adapter_message_bench.exe [lines] [runs]
#include "bench/MedianTiming.h"
#include "classlib/gui/forms/TApplication.h"
#include "classlib/text/StrUtils.h"
#include "skin/adapter/dialogs/TbsMessageForm.h"
#include "skin/adapter/dialogs/TbsSkinMessage.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/skins/win/ProgramSkinResources.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

cl::ustring RepeatedNames(int lines) {
    cl::ustring text = u"These names repeat:";
    for (int i = 1; i <= lines; ++i) text += u"\r\nQ" + cl::IntToStr(i) + u"_repeated";
    return text;
}

} // namespace

int main(int argc, char** argv) {
    const int most = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10000;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    cl::TApplication app;
    skincore::TbsSkinData skin;
    if (!skincore::LoadProgramSkin(0, skin)) return 2;
    skinadapter::TbsSkinMessage message;
    message.SetSkinData(&skin);
    message.SetCtrlSkinData(&skin);
    std::printf("message box of many lines, median of %d runs\n", runs);
    std::vector<int> counts{400, 1000, most};
    std::sort(counts.begin(), counts.end());
    counts.erase(std::unique(counts.begin(), counts.end()), counts.end());
    for (const int lines : counts) {
        const cl::ustring text = RepeatedNames(lines);
        std::vector<double> made, shown;
        for (int run = 0; run < runs; ++run) {
            const auto start = std::chrono::steady_clock::now();
            auto form = message.CreateSkinMessageForm(text, nullptr, cl::TMsgDlgType::mtWarning, {cl::TMsgDlgBtn::mbOK},
                                                      skinadapter::kMessageCentred, skinadapter::kMessageCentred);
            const auto built = std::chrono::steady_clock::now();
            form->Show();
            form->Repaint();
            const auto painted = std::chrono::steady_clock::now();
            made.push_back(std::chrono::duration<double, std::milli>(built - start).count());
            shown.push_back(std::chrono::duration<double, std::milli>(painted - built).count());
            form->Hide();
        }
        std::printf("%6d lines: window made %.1f ms, shown and painted %.1f ms\n", lines, bench::Median(made),
                    bench::Median(shown));
    }
    return 0;
}
