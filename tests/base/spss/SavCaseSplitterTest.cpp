// The splitter that finds where the cases of compressed data end, walked the
// way the copy reads a file: in pieces, keeping only the bytes from where the
// walk stands. Padding between cases belongs to no case, so what is kept stays
// small however long a run of it is; a case that goes on past a piece is
// walked on from where the last piece ended, never again from its start.
#include "base/spss/reader/SavCaseSplitter.h"

#include "tests/base/spss/SavBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>

using namespace xw;

namespace {

constexpr size_t kPiece = 4096;
const std::string kPadding(8, '\0');

// Two numeric units a case: both codes, four cases to a block.
std::string CodedCases(int blocks) {
    SavBuilder data;
    for (int i = 0; i < blocks; ++i) data.Commands({101, 102, 103, 104, 105, 106, 107, 108});
    return data.bytes;
}

std::string Repeated(const std::string& unit, size_t count) {
    std::string bytes;
    bytes.reserve(unit.size() * count);
    for (size_t i = 0; i < count; ++i) bytes += unit;
    return bytes;
}

struct WalkResult {
    size_t cases = 0;
    SavCaseSplitter::Stop stop = SavCaseSplitter::Stop::NeedMore;
    int64_t endOffset = -1; // in the data
    size_t mostKept = 0; // the most bytes held at once
};

// Feeds data a piece at a time, dropping the bytes before the walk's offset.
// With poison, the bytes the walk has passed over and still keeps are
// overwritten with end-of-data codes before the next piece: a walk that went
// over them again would stop there.
WalkResult WalkInPieces(const std::string& data, size_t caseUnits, bool poison) {
    SavCaseSplitter splitter(caseUnits, true);
    WalkResult result;
    std::string kept;
    size_t dropped = 0;
    size_t read = 0;
    for (;;) {
        const size_t piece = std::min(kPiece, data.size() - read);
        kept.append(data, read, piece);
        read += piece;
        result.mostKept = std::max(result.mostKept, kept.size());
        const bool atEnd = read == data.size();
        size_t offset = 0;
        result.stop = splitter.Walk(kept.data(), kept.size(), atEnd, 1000000, offset, result.cases);
        if (result.stop == SavCaseSplitter::Stop::End)
            result.endOffset = static_cast<int64_t>(dropped + splitter.EndOffset());
        if (result.stop != SavCaseSplitter::Stop::NeedMore) return result;
        dropped += offset;
        kept.erase(0, offset);
        // The last unit may be a block of commands cut short: it is read again.
        if (poison && kept.size() > 8) std::fill(kept.begin(), kept.end() - 8, '\xFC');
    }
}

} // namespace

TEST(SavCaseSplitter, PaddingBetweenCasesIsNeverHeld) {
    constexpr size_t kRun = 64 * kPiece / 8; // blocks of padding: 64 pieces
    const std::string run = Repeated(kPadding, kRun);
    const struct {
        const char* name;
        std::string data;
        size_t cases;
        SavCaseSplitter::Stop stop;
    } cases[] = {
        {"between cases", CodedCases(3) + run + CodedCases(2), 20, SavCaseSplitter::Stop::End},
        {"before the first case", run + CodedCases(1), 4, SavCaseSplitter::Stop::End},
        {"at the end of the data", CodedCases(1) + run, 4, SavCaseSplitter::Stop::End},
        {"before the end-of-data code", CodedCases(1) + run + SavBuilder().Commands({252, 0, 0, 0, 0, 0, 0, 0}).bytes,
         4, SavCaseSplitter::Stop::End},
    };
    for (const auto& c : cases) {
        const WalkResult walk = WalkInPieces(c.data, 2, false);
        EXPECT_EQ(walk.stop, c.stop) << c.name;
        EXPECT_EQ(walk.cases, c.cases) << c.name;
        EXPECT_LE(walk.mostKept, kPiece + 16) << c.name;
    }
    // Where the data end is told in the data's own offsets, padding counted.
    const std::string atEnd = CodedCases(1) + run;
    EXPECT_EQ(WalkInPieces(atEnd, 2, false).endOffset, static_cast<int64_t>(atEnd.size()));
}

TEST(SavCaseSplitter, ACaseLongerThanAPieceIsWalkedOnce) {
    // One case of two raw numbers with a long run of padding between them, then
    // a case of codes; and a case of 3,000 raw units, whose blocks' raw bytes
    // run over many pieces.
    SavBuilder padded;
    padded.Commands({253, 0, 0, 0, 0, 0, 0, 0}).Double(1).Raw(Repeated(kPadding, 4 * kPiece));
    padded.Commands({253, 101, 102, 0, 0, 0, 0, 0}).Double(2);
    SavBuilder wide;
    for (int block = 0; block < 375; ++block) {
        wide.Commands({253, 253, 253, 253, 253, 253, 253, 253});
        for (int unit = 0; unit < 8; ++unit) wide.Double(unit);
    }
    const struct {
        const char* name;
        std::string data;
        size_t caseUnits;
        size_t cases;
    } cases[] = {
        {"padding inside a case", padded.bytes, 2, 2},
        {"a case of many raw units", wide.bytes, 3000, 1},
    };
    for (const auto& c : cases) {
        const WalkResult walk = WalkInPieces(c.data, c.caseUnits, true);
        EXPECT_EQ(walk.stop, SavCaseSplitter::Stop::End) << c.name;
        EXPECT_EQ(walk.cases, c.cases) << c.name;
    }
}
