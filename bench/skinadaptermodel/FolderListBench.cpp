// How long the file list takes to turn a large folder's search results into
// rows, and the folder list to lay out a deep folder's chain and find the
// path behind each row.
#include "skin/adapter/model/files/DialogPaths.h"
#include "skin/adapter/model/files/FolderListItems.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

using namespace skinadapter;

namespace {

void BM_FileListRowsOfALargeFolder(benchmark::State& state) {
    const int entries = static_cast<int>(state.range(0));
    std::vector<cl::ustring> names;
    for (int i = 0; i < entries; ++i) names.push_back(u"wave " + cl::ustring(1, char16_t(u'a' + i % 26)) + u".sav");
    const TbsFileType type{bsftNormal, bsftDirectory};
    for (auto _ : state) {
        std::size_t kept = 0;
        for (int i = 0; i < entries; ++i) {
            const std::uint32_t attributes = i % 10 == 0 ? 0x10 : 0x20;
            kept += FileListEntryText(names[static_cast<std::size_t>(i)], attributes, type).size();
        }
        benchmark::DoNotOptimize(kept);
    }
    state.SetItemsProcessed(state.iterations() * entries);
}
BENCHMARK(BM_FileListRowsOfALargeFolder)->Arg(1000)->Arg(20000);

void BM_ChainAndPathsOfADeepFolder(benchmark::State& state) {
    cl::ustring folder = u"C:";
    for (int i = 0; i < state.range(0); ++i) folder += u"\\level " + cl::ustring(1, char16_t(u'a' + i % 26));
    for (auto _ : state) {
        const std::vector<FolderListItem> rows = FolderChainItems(folder);
        std::size_t length = 0;
        for (int i = 0; i < static_cast<int>(rows.size()); ++i) length += FolderItemPath(folder, rows, i).size();
        benchmark::DoNotOptimize(length);
    }
}
BENCHMARK(BM_ChainAndPathsOfADeepFolder)->Arg(8)->Arg(64);

} // namespace

BENCHMARK_MAIN();
