// The file dialogs' file list in the details view on a large folder (5,000
// files of several extensions and sizes by default): listing the folder, and
// the first sort by each of its four columns after a listing, when the sort
// reads what it needs of the files (sizes and times, or types); the median of
// several runs, each on a fresh listing, beside the first run and the sort
// that follows it (the other direction). With "own" each file has an
// extension of its own, which no one registers: the type sort must not ask
// the shell of each; with "polish" such extensions begin with a Polish letter
// (".ł0001"), which the shell names through the code page.
//   wine skin_adapter_shell_list_bench.exe [files] [runs] [own|polish]
#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/forms/TCustomForm.h"
#include "classlib/gui/ole/OleInitializer.h"
#include "classlib/io/Paths.h"
#include "classlib/text/StrUtils.h"
#include "classlib/text/win/WideText.h"
#include "skin/adapter/shell/ShellFolders.h"
#include "skin/adapter/shell/ShellItems.h"
#include "skin/adapter/shellcontrols/TbsSkinShellListView.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr const char16_t* kExtensions[] = {u".sav", u".zyr", u".var", u".job", u".dat", u".txt", u".xls"};

void WriteBenchFile(const cl::ustring& path, int bytes) {
    const HANDLE file = ::CreateFileW(cl::WidePath(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    const std::string data(static_cast<std::size_t>(bytes), 'x');
    DWORD written = 0;
    ::WriteFile(file, data.data(), static_cast<DWORD>(data.size()), &written, nullptr);
    ::CloseHandle(file);
}

void RemoveBenchFolder(const cl::ustring& folder) {
    WIN32_FIND_DATAW data{};
    const HANDLE find = ::FindFirstFileW(cl::WidePath(folder + u"\\*").c_str(), &data);
    if (find != INVALID_HANDLE_VALUE) {
        do {
            if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
                cl::DeleteFile(folder + u"\\" + cl::FromWide(data.cFileName));
        } while (::FindNextFileW(find, &data));
        ::FindClose(find);
    }
    cl::RemoveDir(folder);
}

template <class Body>
double Milliseconds(Body body) {
    const auto start = std::chrono::steady_clock::now();
    body();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    const int files = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5000;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    const std::string kind = argc > 3 ? argv[3] : "";
    const bool polish = kind == "polish";
    const bool ownExtensions = kind == "own" || polish;
    cl::OleInitializer ole;
    cl::TApplication app;
    skinadapter::StartShellFolders();
    const cl::ustring folder = cl::TemporaryDir() + u"zyr list bench " + cl::IntToStr(::GetCurrentProcessId());
    cl::ForceDirectories(folder);
    for (int i = 0; i < files; ++i)
        WriteBenchFile(folder + u"\\wave " + cl::IntToStr(i) +
                           (ownExtensions ? (polish ? u".\u0142" : u".e") + cl::IntToStr(i)
                                          : cl::ustring(kExtensions[i % std::size(kExtensions)])),
                       i % 97);

    auto& form = *new cl::TForm(&app); // owned by the application
    form.SetBounds(0, 0, 640, 480);
    auto* list = new skinadapter::TbsSkinShellListView(&form);
    list->SetParent(&form);
    list->SetBounds(0, 0, 620, 440);
    form.Show();
    list->SetStyle(cl::vsReport);
    const skinadapter::ShellItemIdList id = skinadapter::ItemIdListOfPath(folder);
    const double first = Milliseconds([&] {
        list->GoToFolder(id.Get());
        list->Repaint();
    });

    std::printf("file list in details view, %d files%s, median of %d runs\n", files,
                polish          ? " of as many Polish extensions"
                : ownExtensions ? " of as many extensions"
                                : "",
                runs);
    std::vector<double> listings;
    for (int run = 0; run < runs; ++run) listings.push_back(Milliseconds([&] { list->Refresh(); }));
    std::printf("listing the folder: first %.1f ms (painted), again %.1f ms\n", first, Median(listings));
    constexpr const char* kColumns[] = {"name", "size", "type", "modified"};
    for (int column = 0; column < 4; ++column) {
        std::vector<double> sorts, again;
        for (int run = 0; run < runs; ++run) {
            list->Refresh();
            sorts.push_back(Milliseconds([&] { list->SortByColumn(column); }));
            again.push_back(Milliseconds([&] { list->SortByColumn(column); }));
        }
        std::printf("sort by %s: first %.1f ms (first run %.1f ms), again %.1f ms\n", kColumns[column], Median(sorts),
                    sorts.front(), Median(again));
    }
    form.Hide();
    skinadapter::StopShellFolders();
    RemoveBenchFolder(folder);
    return 0;
}
