/*
 * Times the fixed-ASCII copy of a data file against plain reading and writing, then the decoding
 * alone. The dictionary is read once and the same TXWSPSS serves each run. An untimed copy has to
 * come first, since its size tells Floor how much to write. Both output files lie in the data
 * file's folder and are deleted once the figures are printed.
 */
#include "bench/CopyAgainstFloor.h"

#include "base/spss/TXWSPSS.h"
#include "bench/MedianTiming.h"
#include "classlib/io/CountingStream.h"
#include "classlib/io/FileStream.h"
#include "classlib/io/MemoryStream.h"
#include "classlib/io/Paths.h"
#include "classlib/io/SafeFileWriter.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace bench {

namespace {

std::int64_t SizeOf(const cl::ustring& file) {
    cl::FileStream written(file, cl::fmOpenRead);
    return written.Size();
}

// Reads the whole input and writes size bytes to target, 1 MiB at a time.
void Floor(const cl::ustring& input, const cl::ustring& target, std::int64_t size) {
    std::vector<char> piece(std::size_t{1} << 20, '7');
    cl::FileStream data(input, cl::fmOpenRead | cl::fmShareDenyWrite);
    // The last piece is cut to what is left: 2.5 MiB take reads of 1, 1 and 0.5 MiB, after which
    // left is negative and the loop ends.
    for (std::int64_t left = data.Size(); left > 0; left -= static_cast<std::int64_t>(piece.size()))
        data.ReadBuffer(piece.data(), static_cast<std::size_t>(std::min<std::int64_t>(left, piece.size())));
    cl::SafeFileWriter writer(target);
    for (std::int64_t left = size; left > 0; left -= static_cast<std::int64_t>(piece.size()))
        writer.GetStream().WriteBuffer(piece.data(),
                                       static_cast<std::size_t>(std::min<std::int64_t>(left, piece.size())));
    writer.Commit();
}

} // namespace

void TimeCopyAgainstFloor(const cl::ustring& dataFile, int runs) {
    xw::TXWSPSS spss;
    spss.ReadSAVDefsFromFile(dataFile, nullptr);
    const cl::ustring copy = cl::ChangeFileExt(spss.FSAVFileName, u".bench.dat");
    const cl::ustring floor = copy + u".floor";
    // A first round of each, not timed, so that both start from files that exist.
    spss.SaveSAV2DAT(copy, u".dat", nullptr);
    const std::int64_t size = SizeOf(copy);
    Floor(spss.FSAVFileName, floor, size);
    const auto [copyTime, floorTime] = MediansInTurn<std::milli>(
        runs, [&] { spss.SaveSAV2DAT(copy, u".dat", nullptr); }, [&] { Floor(spss.FSAVFileName, floor, size); });
    cl::MemoryStream data;
    data.LoadFromFile(spss.FSAVFileName);
    // The input is loaded before the clock starts, and each run gets a new CountingStream for its
    // output. MedianPerOperation takes the middle of its times without testing for none, so runs
    // must be at least 1.
    const double decodeTime = MedianPerOperation<std::milli>(runs, 1, [&] {
        cl::CountingStream counted;
        spss.WriteSAV2DAT(data, counted, nullptr);
    });
    std::printf("fixed-ASCII copy (%lld bytes): %.1f ms; merely reading the input and writing them: %.1f ms; "
                "ratio %.2f; decoding alone, from memory: %.1f ms\n",
                static_cast<long long>(size), copyTime, floorTime, copyTime / floorTime, decodeTime);
    cl::DeleteFile(copy);
    cl::DeleteFile(floor);
}

} // namespace bench
