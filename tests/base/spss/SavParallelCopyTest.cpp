// The fixed-ASCII copy of files of many cases, which are decoded in batches on
// several threads: the records come out in the order of the data, whatever the
// compression, and a failure anywhere ends the copy with the error the data
// earliest in the file give, and with no thread of the copy left working: its
// threads wait in the process's pool again, no more of them than before.
#include "base/XWLang.h"
#include "base/spss/reader/ParallelCaseCopy.h"
#include "base/spss/reader/SavFormatError.h"
#include "classlib/core/Exception.h"
#include "classlib/core/ScopeGuard.h"
#include "classlib/io/MemoryStream.h"
#include "classlib/sys/ThreadPool.h"
#include "classlib/text/CodePage.h"
#include "classlib/text/Utf8.h"
#include "tests/base/spss/SavBuilder.h"
#include "tests/base/spss/SavTestHelpers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include <filesystem>
#include <iterator>

using namespace xw;

namespace {

// The threads of this process now, as the system lists them; under Wine the
// program's threads are the system's too.
size_t RunningThreads() {
    const std::filesystem::directory_iterator tasks("/proc/self/task");
    return static_cast<size_t>(std::distance(begin(tasks), end(tasks)));
}

constexpr int kCases = 40000; // 33-byte records: about 1.3 MB of output, several batches
constexpr size_t kRecord = 33;

// One case of the mixed file: numbers of codes, of raw values and missing,
// and strings of raw units and of spaces, one of them two units long.
struct MixedCase {
    double whole; // N1, width 4
    double quarter; // N2, width 9 with 2 decimals
    std::string shortText; // S1, 5 bytes
    std::string longText; // S2, 12 bytes in two units
    double digit; // N3, width 1
};

MixedCase CaseOf(int i) {
    MixedCase c;
    c.whole = i % 11 == 0 ? -DBL_MAX : i % 300 - 120;
    c.quarter = i % 13 == 0 ? -DBL_MAX : (i % 1000) / 4.0 - 50;
    c.shortText = i % 5 == 1 ? "" : "s" + std::to_string(i % 1000);
    c.longText = i % 3 == 0 ? "" : "case " + std::to_string(i);
    c.digit = i % 10;
    return c;
}

std::string Padded(std::string text, size_t width) {
    text.resize(width, ' ');
    return text;
}

// The record of a case, formatted here without the copy's number writer.
std::string RecordOf(int i) {
    const MixedCase c = CaseOf(i);
    char whole[16], quarter[16], digit[8];
    std::snprintf(whole, sizeof whole, "%4d", static_cast<int>(c.whole));
    std::snprintf(quarter, sizeof quarter, "%9.2f", c.quarter);
    std::snprintf(digit, sizeof digit, "%1d", static_cast<int>(c.digit));
    return (c.whole == -DBL_MAX ? "    " : whole) + (c.quarter == -DBL_MAX ? std::string(9, ' ') : Localized(quarter)) +
           Padded(c.shortText, 5) + Padded(c.longText, 12) + digit + "\r\n";
}

// A file of the mixed cases, compressed or not. The header may promise more
// cases than the data hold; where each case starts is kept, and, in compressed
// data, where its first raw unit is.
class MixedFile {
public:
    MixedFile(int declared, bool compressed) : compressed_(compressed) {
        file_.Header(declared, compressed ? 1 : 0)
            .Numeric("N1", 4)
            .Numeric("N2", 9, 2)
            .String("S1", 5)
            .String("S2", 12)
            .Numeric("N3", 1)
            .End();
    }

    MixedFile& Cases(int from, int to) {
        for (int i = from; i < to; ++i) {
            caseStarts_.push_back(Size());
            firstRaws_.push_back(SIZE_MAX);
            const MixedCase c = CaseOf(i);
            Number(c.whole);
            Number(c.quarter);
            Text(c.shortText);
            Text(c.longText.substr(0, 8));
            Text(c.longText.size() > 8 ? c.longText.substr(8) : "");
            Number(c.digit);
        }
        return *this;
    }
    // A command of compressed data in place of the next unit.
    MixedFile& Command(int command) {
        Put(command, "");
        return *this;
    }
    // The bytes so far; compressed data end with their last block.
    const std::string& Bytes() {
        if (compressed_ && !commands_.empty()) {
            commands_.resize(8, 0);
            Flush();
        }
        return file_.bytes;
    }
    size_t CaseStart(int i) const { return caseStarts_[static_cast<size_t>(i)]; }
    size_t FirstRaw(int i) const { return firstRaws_[static_cast<size_t>(i)]; }

private:
    // Where the next unit's bytes go: in compressed data, after the block
    // being gathered and the raw units it already has.
    size_t Size() const { return file_.bytes.size() + (compressed_ && !commands_.empty() ? 8 + raws_.size() : 0); }

    void Number(double value) {
        std::string raw(8, '\0');
        std::memcpy(raw.data(), &value, 8); // little-endian machines only, as the copy's tests run
        if (!compressed_) {
            file_.Raw(raw);
        } else if (value == -DBL_MAX) {
            Put(255, "");
        } else if (value == std::floor(value) && value >= -99 && value <= 151) {
            Put(static_cast<int>(value) + 100, "");
        } else {
            Put(253, raw);
        }
    }
    void Text(const std::string& text) {
        const std::string unit = Padded(text, 8);
        if (!compressed_)
            file_.Raw(unit);
        else if (text.empty())
            Put(254, "");
        else
            Put(253, unit);
    }
    void Put(int command, const std::string& raw) {
        if (commands_.empty()) commands_.reserve(8);
        if (!raw.empty() && firstRaws_.back() == SIZE_MAX) firstRaws_.back() = file_.bytes.size() + 8 + raws_.size();
        commands_.push_back(command);
        raws_ += raw;
        if (commands_.size() == 8) Flush();
    }
    void Flush() {
        for (const int command : commands_) file_.Byte(command);
        file_.Raw(raws_);
        commands_.clear();
        raws_.clear();
    }

    bool compressed_;
    SavBuilder file_;
    std::vector<int> commands_;
    std::string raws_;
    std::vector<size_t> caseStarts_;
    std::vector<size_t> firstRaws_;
};

cl::ustring Utf16(const std::string& ascii) {
    return cl::ustring(ascii.begin(), ascii.end());
}

// The message of the format error the copy of bytes fails with; empty when
// it does not fail.
cl::ustring CopyError(const std::string& bytes) {
    try {
        CopySav(bytes);
    } catch (const ESAVFormatError& error) {
        return error.Message();
    }
    return {};
}

} // namespace

TEST(SavParallelCopy, ManyMixedCasesComeOutInOrderWithAndWithoutCompression) {
    for (const bool compressed : {false, true}) {
        MixedFile file(kCases, compressed);
        const std::string copy = CopySav(file.Cases(0, kCases).Bytes());
        ASSERT_EQ(copy.size(), kCases * kRecord) << (compressed ? "compressed" : "plain");
        for (int i = 0; i < kCases; ++i)
            ASSERT_EQ(copy.substr(static_cast<size_t>(i) * kRecord, kRecord), RecordOf(i))
                << (compressed ? "compressed" : "plain") << ", case " << i;
    }
}

TEST(SavParallelCopy, DataCutShortFailWithTheCountAndOffsetOfTheirEnd) {
    constexpr int kDone = 20000; // in the third batch
    MixedFile plainAtCase(kCases, false);
    const std::string plainAtCaseBytes = plainAtCase.Cases(0, kDone).Bytes();
    MixedFile plainInCase(kCases, false);
    const std::string plainInCaseBytes =
        plainInCase.Cases(0, kDone + 1).Bytes().substr(0, plainInCase.CaseStart(kDone) + 20);
    MixedFile compressedEnd(kCases, true);
    compressedEnd.Cases(0, kDone).Command(252);
    const std::string compressedEndBytes = compressedEnd.Bytes();
    MixedFile compressedInCase(kCases, true);
    const std::string compressedInCaseBytes =
        compressedInCase.Cases(0, kDone + 1).Bytes().substr(0, compressedInCase.FirstRaw(kDone));
    const struct {
        const char* name;
        std::string bytes;
        std::string message;
    } cases[] = {
        {"plain, after a whole case", plainAtCaseBytes,
         "the data end after 20000 of 40000 cases (offset " + std::to_string(plainAtCaseBytes.size()) + ")"},
        {"plain, inside a case (its third unit cut)", plainInCaseBytes,
         "the file ends inside a record (offset " + std::to_string(plainInCase.CaseStart(kDone) + 16) + ")"},
        // The bytes after the code are never read.
        {"compressed, by the end-of-data code", compressedEndBytes + std::string(8, '\x65'),
         "the data end after 20000 of 40000 cases (offset " + std::to_string(compressedEndBytes.size()) + ")"},
        {"compressed, before a raw unit", compressedInCaseBytes,
         "the file ends inside a record (offset " + std::to_string(compressedInCaseBytes.size()) + ")"},
    };
    for (const auto& c : cases) EXPECT_EQ(CopyError(c.bytes), u"Invalid SPSS data file: " + Utf16(c.message)) << c.name;
}

TEST(SavParallelCopy, TheEarliestDamageInTheDataIsTheOneReported) {
    // Case 25000 starts with a code of spaces for N1, and the data are cut
    // inside a case a few batches later.
    MixedFile file(kCases, true);
    file.Cases(0, 25000).Command(254).Cases(25000, 30001);
    const std::string bytes = file.Bytes().substr(0, file.FirstRaw(30000));
    const cl::ustring message = CopyError(bytes);
    EXPECT_NE(message.find(u"a code of spaces for a numeric variable"), cl::ustring::npos) << cl::Utf8Encode(message);
}

namespace {

// A stream that takes the first pieces written, or gives the first pieces
// read, and then throws, as a disk that fails does.
class ThrowingStream : public cl::MemoryStream {
public:
    ThrowingStream(const std::string& bytes, int reads, int writes)
        : cl::MemoryStream(bytes), reads_(reads), writes_(writes) {}
    size_t Read(void* buffer, size_t count) override {
        if (reads_-- <= 0) throw cl::EReadError(u"the disk failed while reading");
        return cl::MemoryStream::Read(buffer, std::min<size_t>(count, 4096));
    }
    size_t Write(const void* buffer, size_t count) override {
        if (writes_-- <= 0) throw cl::EWriteError(u"the disk failed while writing");
        return cl::MemoryStream::Write(buffer, count);
    }

private:
    int reads_;
    int writes_;
};

} // namespace

TEST(SavParallelCopy, AFailingStreamEndsTheCopyWithItsErrorAndNoThreadLeft) {
    MixedFile file(kCases, true);
    const std::string bytes = file.Cases(0, kCases).Bytes();
    auto spss = ReadSav(bytes);
    {
        // Whatever the platform starts on the first threads is started now.
        cl::MemoryStream data(bytes), output;
        spss->WriteSAV2DAT(data, output, nullptr);
    }
    const size_t threads = RunningThreads();
    const struct {
        const char* name;
        int reads;
        int writes;
        const char16_t* message;
    } cases[] = {
        {"first write", 1000000, 0, u"the disk failed while writing"},
        {"third write", 1000000, 2, u"the disk failed while writing"},
        {"read half-way", 100, 1000000, u"the disk failed while reading"},
    };
    for (const auto& c : cases) {
        ThrowingStream data(bytes, c.reads, 1000000);
        ThrowingStream output("", 1000000, c.writes);
        cl::ustring message;
        try {
            spss->WriteSAV2DAT(data, output, nullptr);
        } catch (const cl::Exception& error) {
            message = error.Message();
        }
        EXPECT_EQ(message, c.message) << c.name;
        EXPECT_EQ(RunningThreads(), threads) << c.name;
    }
}

namespace {

constexpr std::errc kNoThread = std::errc::resource_unavailable_try_again;

// A pool that starts two threads and then no more, as a machine out of
// threads: fewer than any copy needs (a worker, the writer and the flusher).
// Its threads serve until the process ends, so it is never destroyed.
cl::ThreadPool& PoolOfTwoThreads() {
    static std::atomic<int> started{0};
    static cl::ThreadPool& pool = *new cl::ThreadPool([](std::function<void()> body) {
        if (started == 2) throw std::system_error(std::make_error_code(kNoThread));
        ++started;
        std::thread(std::move(body)).detach();
    });
    return pool;
}

} // namespace

// No thread to be had is a failure of the machine, not of the data file: the
// copy says so in the current language, in the runtime's words for the
// reason, and the threads it did start are idle again for the next copy.
TEST(SavParallelCopy, AThreadThatCannotBeStartedIsToldWithTheSystemsReason) {
    MixedFile file(kCases, true);
    const std::string bytes = file.Cases(0, kCases).Bytes();
    const auto spss = ReadSav(bytes);
    cl::ThreadPool& pool = PoolOfTwoThreads();
    const cl::ustring reason = Utf16(std::make_error_code(kNoThread).message());
    const TXWLangSet saved = CurrentLang;
    const cl::ScopeGuard restore([saved] { CurrentLang = saved; });
    const struct {
        TXWLangSet lang;
        const char16_t* words;
    } cases[] = {
        {ls_PL, u"Nie można uruchomić wątku kopiującego dane. "},
        {ls_EN, u"Cannot start a thread to copy the data. "},
    };
    for (const auto& c : cases) {
        CurrentLang = c.lang;
        cl::MemoryStream data(bytes), output;
        data.SetPosition(spss->SAVDataPos());
        cl::ustring message;
        try {
            ParallelCaseCopy copy(spss->CaseLayout(), '.', pool);
            copy.Run(data, output, nullptr);
        } catch (const cl::EOutOfResources& error) {
            message = error.Message();
        }
        EXPECT_EQ(message, c.words + reason);
        EXPECT_EQ(pool.Threads(), 2u) << "the threads started stopped and served again";
    }
}

// A run of padding inside one case is read as a stream, as a run before a
// case is: the bytes the copy holds for a batch stay about what a batch of
// cases takes, however long the run, while its records and the offsets that
// the file's failures name are those of the file.
TEST(SavParallelCopy, PaddingInsideACaseIsNeverHeldWhole) {
    constexpr size_t kRun = 24u << 20; // far beyond the room of a batch
    constexpr size_t kMostHeld = 4u << 20;
    const std::string run(kRun, '\0');
    SavBuilder file;
    file.Header(2, 1).Numeric("A", 2).Numeric("B", 3).End();
    // Each case's two values with the run between them.
    const std::string cases = SavBuilder().Commands({101, 0, 0, 0, 0, 0, 0, 0}).bytes + run +
                              SavBuilder().Commands({253, 104, 0, 0, 0, 0, 0, 0}).Double(3).bytes + run +
                              SavBuilder().Commands({105, 0, 0, 0, 0, 0, 0, 0}).bytes;
    // One wide case of 80 digits, each block of eight raw values followed by
    // a run of padding of its own, then a case of codes.
    SavBuilder wide;
    wide.Header(2, 1);
    for (int i = 0; i < 80; ++i) wide.Numeric("D" + std::to_string(i), 1);
    wide.End();
    std::string wideRecord;
    for (int block = 0; block < 10; ++block) {
        wide.Commands({253, 253, 253, 253, 253, 253, 253, 253});
        for (int i = 0; i < 8; ++i) wide.Double((block * 8 + i) % 10);
        wide.Raw(std::string(1u << 20, '\0'));
        for (int i = 0; i < 8; ++i) wideRecord += static_cast<char>('0' + (block * 8 + i) % 10);
    }
    for (int block = 0; block < 10; ++block) wide.Commands({107, 107, 107, 107, 107, 107, 107, 107});
    const struct {
        const char* name;
        std::string bytes;
        std::string records; // empty: the copy fails at the end of the data
    } copies[] = {
        {"whole", file.bytes + cases, " 1  3\r\n 4  5\r\n"},
        {"cut inside the padding", file.bytes + cases.substr(0, 8 + kRun / 2), ""},
        {"raw values between runs", wide.bytes, wideRecord + "\r\n" + std::string(80, '7') + "\r\n"},
    };
    for (const auto& c : copies) {
        SCOPED_TRACE(c.name);
        const auto spss = ReadSav(c.bytes);
        cl::MemoryStream data(c.bytes), output;
        data.SetPosition(spss->SAVDataPos());
        ParallelCaseCopy copy(spss->CaseLayout(), '.');
        std::string failure;
        try {
            copy.Run(data, output, nullptr);
        } catch (const ESAVFormatError& error) {
            failure = cl::Utf8Encode(error.Message());
        }
        EXPECT_LE(copy.MostInputHeld(), kMostHeld);
        if (c.records.empty()) {
            EXPECT_NE(failure.find("(offset " + std::to_string(c.bytes.size()) + ")"), std::string::npos) << failure;
        } else {
            EXPECT_EQ(failure, "");
            EXPECT_EQ(output.Bytes(), c.records);
        }
    }
}
