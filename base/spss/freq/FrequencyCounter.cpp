#include "base/spss/freq/FrequencyCounter.h"

#include "classlib/core/Exception.h"
#include "classlib/io/FileStream.h"
#include "classlib/sys/ParallelParts.h"
#include "classlib/text/CodePage.h"
#include "classlib/text/Collation.h"
#include "classlib/text/StrUtils.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <numeric>
#include <string_view>

namespace xw {

namespace {

// Bytes compared eight at a time: collation keys of similar texts share long
// beginnings, and the runtime's own byte comparison may take them one by one.
int CompareCollationKeys(std::string_view a, std::string_view b) {
    const size_t common = std::min(a.size(), b.size());
    size_t at = 0;
    for (std::uint64_t wordA = 0, wordB = 0; at + 8 <= common; at += 8) {
        std::memcpy(&wordA, a.data() + at, 8);
        std::memcpy(&wordB, b.data() + at, 8);
        if (wordA != wordB) break;
    }
    for (; at < common; ++at)
        if (a[at] != b[at]) return static_cast<unsigned char>(a[at]) < static_cast<unsigned char>(b[at]) ? -1 : 1;
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

// ASCII reads alike in every system code page: widened as it is, a text spares
// the platform's conversion, a call or two for each of many thousands.
void WidenText(std::string_view field, const cl::CodePage& codePage, cl::ustring& out) {
    if (std::all_of(field.begin(), field.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        out.assign(field.begin(), field.end());
    else
        out = codePage.ToUnicodeShowingBroken(field);
}

// Bytes read from the file at a time: a little under a power of two, so that
// the block with the heap's own header in front stays within one.
constexpr size_t kFilePiece = (size_t{1} << 20) - 64;
// Bytes read at a time past a part's end, to finish its last line.
constexpr size_t kTailPiece = size_t{1} << 16;
// A smaller file is read on one thread: reading it takes less than the threads
// take to start.
constexpr std::int64_t kLeastBytesPerPart = std::int64_t{8} << 20;
// Bytes read at the start of the file to find the length of its lines.
constexpr size_t kLineProbe = size_t{1} << 16;
// Fewer values than this a part are sorted faster on one thread than the
// threads take to start.
constexpr size_t kLeastValuesPerPart = 16384;
// Each part opens the file for itself; the others may read it meanwhile.
constexpr unsigned kReadShared = cl::fmOpenRead | cl::fmShareDenyWrite;

// The length of the file's first line with its line end, 0 when none ends
// within the first bytes; the file is left at its start.
std::int64_t FirstLineBytes(cl::FileStream& file) {
    std::vector<char> probe(kLineProbe);
    const size_t got = file.Read(probe.data(), probe.size());
    file.Seek(0, cl::SeekOrigin::Beginning);
    const void* newline = std::memchr(probe.data(), '\n', got);
    return newline == nullptr ? 0 : static_cast<const char*>(newline) - probe.data() + 1;
}

template <class Body>
void TranslatingStreamErrors(Body body) {
    try {
        body();
    } catch (const cl::EStreamError& error) {
        throw cl::EInOutError(error.Message());
    }
}

} // namespace

FrequencyCounter::FrequencyCounter(int pos, int size, const cl::CodePage& codePage)
    : offset_(pos > 0 ? static_cast<size_t>(pos - 1) : 0), size_(size > 0 ? static_cast<size_t>(size) : 0),
      codePage_(codePage) {}

void FrequencyCounter::CountLine(cl::astring_view line) {
    if (parts_.empty()) parts_.emplace_back();
    CountField(line, parts_.back());
}

void FrequencyCounter::CountField(cl::astring_view line, DistinctFields& fields) const {
    const cl::astring_view field = offset_ < line.size() ? line.substr(offset_, size_) : cl::astring_view();
    fields.Count(field);
}

void FrequencyCounter::CountFile(const cl::ustring& fileName) {
    TranslatingStreamErrors([&] {
        cl::FileStream file(fileName, kReadShared);
        const std::int64_t shares = std::min<std::int64_t>(file.Size() / kLeastBytesPerPart, 1024);
        CountParts(file, fileName, cl::PartsFor(static_cast<size_t>(shares), 1));
    });
}

void FrequencyCounter::CountFile(const cl::ustring& fileName, size_t parts) {
    TranslatingStreamErrors([&] {
        cl::FileStream file(fileName, kReadShared);
        CountParts(file, fileName, std::max<size_t>(1, parts));
    });
}

// Every line of the copy has one length: the parts start at line starts, so
// that none reads into its neighbour's lines to find its first; a file of
// lines of other lengths is counted alike, its parts finding their first
// line.
void FrequencyCounter::CountParts(cl::FileStream& file, const cl::ustring& fileName, size_t parts) {
    const std::int64_t size = file.Size();
    const std::int64_t lineBytes = FirstLineBytes(file);
    const auto boundary = [&](size_t part) {
        if (part >= parts) return size;
        const std::int64_t at = cl::PartStart(size, parts, part);
        return lineBytes > 0 ? at / lineBytes * lineBytes : at;
    };
    const size_t first = parts_.size();
    parts_.resize(first + parts);
    cl::RunInParts(parts, parts, [&](size_t part, size_t, size_t) {
        if (part == 0) {
            CountPart(file, 0, boundary(1), parts_[first]);
            return;
        }
        cl::FileStream own(fileName, kReadShared);
        CountPart(own, boundary(part), boundary(part + 1), parts_[first + part]);
    });
}

// A part after the first starts with the line after the first newline at or
// after the byte before its start; it counts the lines that start before its
// end, reading past it to finish the last one. Lines are cut where they lie
// in the piece read; only the unfinished last one moves to the front before
// the next read.
void FrequencyCounter::CountPart(cl::FileStream& file, std::int64_t begin, std::int64_t end,
                                 DistinctFields& fields) const {
    if (begin >= end) return;
    std::int64_t at = begin > 0 ? begin - 1 : 0; // the file position of piece[0]
    file.Seek(at, cl::SeekOrigin::Beginning);
    bool started = begin == 0;
    bool sized = false;
    std::vector<char> piece(kFilePiece);
    size_t kept = 0;
    for (;;) {
        if (kept == piece.size()) piece.resize(2 * piece.size());
        const std::int64_t readAt = at + static_cast<std::int64_t>(kept);
        const size_t room = piece.size() - kept;
        const size_t wanted =
            readAt < end ? static_cast<size_t>(std::min<std::int64_t>(room, end - readAt)) : std::min(room, kTailPiece);
        const size_t got = file.Read(piece.data() + kept, wanted);
        if (got == 0) break;
        const char* data = piece.data();
        const size_t filled = kept + got;
        size_t start = 0;
        if (!started) {
            const void* found = std::memchr(data, '\n', filled);
            if (found == nullptr) {
                at += static_cast<std::int64_t>(filled);
                kept = 0;
                continue;
            }
            start = static_cast<size_t>(static_cast<const char*>(found) - data) + 1;
            started = true;
        }
        for (;;) {
            const std::int64_t lineAt = at + static_cast<std::int64_t>(start);
            if (lineAt >= end) return;
            const void* found = std::memchr(data + start, '\n', filled - start);
            if (found == nullptr) break;
            const size_t newline = static_cast<size_t>(static_cast<const char*>(found) - data);
            const size_t lineEnd = newline > start && data[newline - 1] == '\r' ? newline - 1 : newline;
            if (!sized) {
                // Every case is a line of one length: room for as many
                // distinct values as the part can hold.
                fields.ExpectAtMost(
                    static_cast<size_t>((end - lineAt) / static_cast<std::int64_t>(newline + 1 - start)) + 1, size_);
                sized = true;
            }
            CountField(cl::astring_view(data + start, lineEnd - start), fields);
            start = newline + 1;
        }
        kept = filled - start;
        std::memmove(piece.data(), data + start, kept);
        at += static_cast<std::int64_t>(start);
    }
    if (started && kept != 0 && at < end) CountField(cl::astring_view(piece.data(), kept), fields);
}

size_t FrequencyCounter::FieldCount() const {
    size_t count = 0;
    for (const DistinctFields& part : parts_) count += part.Size();
    return count;
}

FrequencyCounter::FieldAt FrequencyCounter::Locate(size_t index) const {
    size_t part = 0;
    while (index >= parts_[part].Size()) index -= parts_[part++].Size();
    return {part, index};
}

std::string_view FrequencyCounter::Field(size_t index) const {
    const FieldAt at = Locate(index);
    return parts_[at.part].Field(at.local);
}

int FrequencyCounter::CountOf(size_t index) const {
    const FieldAt at = Locate(index);
    return parts_[at.part].CountOf(at.local);
}

// Each part widens its fields into one text buffer of its own and makes their
// keys into another, then sorts its share of the order, on a thread of its
// own and without a memory allocation for each value (the platform's heap
// takes a lock for each, which threads then queue for); the sorted shares are
// merged in pairs, the pairs of one round at once. The rows are given straight
// from the sorted order, each run of equal texts once, after the keys are
// gone.
void FrequencyCounter::ForEachRun(bool caseSens, const RunSink& sink) const {
    ForEachRun(caseSens, [&sink](cl::ustring_view text, cl::astring_view, int count) { sink(text, count); });
}

void FrequencyCounter::ForEachRun(bool caseSens, const RunBytesSink& sink) const {
    const size_t count = FieldCount();
    const auto texts = std::make_unique_for_overwrite<TextRef<char16_t>[]>(count);
    const auto order = std::make_unique_for_overwrite<size_t[]>(count);
    const size_t parts = cl::PartsFor(count, kLeastValuesPerPart);
    std::vector<TextChunks<char16_t>> textBuffers(parts);
    SortByCollation(Texts(texts.get(), count), textBuffers, Order(order.get(), count));
    GiveRuns(Order(order.get(), count), Texts(texts.get(), count), caseSens, sink);
}

void FrequencyCounter::SortByCollation(Texts texts, std::vector<TextChunks<char16_t>>& textBuffers, Order order) const {
    const size_t count = order.size();
    const size_t parts = textBuffers.size();
    const auto keys = std::make_unique_for_overwrite<TextRef<char>[]>(count);
    const auto before = [&](size_t a, size_t b) {
        if (const int byKey = CompareCollationKeys(keys[a].View(), keys[b].View()); byKey != 0) return byKey < 0;
        if (const int byText = cl::CollateFrequencyText(texts[a].View(), texts[b].View()); byText != 0)
            return byText < 0;
        // Fields of other bytes read alike only in a code page that reads
        // them so; the same field counted in several parts stands together.
        if (const int byBytes = Field(a).compare(Field(b)); byBytes != 0) return byBytes < 0;
        return CountOf(a) < CountOf(b);
    };
    std::vector<TextChunks<char>> keyBuffers(parts);
    const cl::CodePage& codePage = codePage_;
    cl::RunInParts(count, parts, [&](size_t part, size_t begin, size_t end) {
        const auto from = order.begin() + static_cast<std::ptrdiff_t>(begin);
        const auto to = order.begin() + static_cast<std::ptrdiff_t>(end);
        std::iota(from, to, begin);
        MakeTexts(begin, end, codePage, textBuffers[part], texts);
        MakeKeys(begin, end, texts, keyBuffers[part], std::span<TextRef<char>>(keys.get(), count));
        std::sort(from, to, before);
    });
    for (size_t width = 1; width < parts; width *= 2) {
        const size_t pairs = (parts + 2 * width - 1) / (2 * width);
        cl::RunInParts(pairs, pairs, [&](size_t pair, size_t, size_t) {
            const auto at = [&](size_t part) {
                return order.begin() + static_cast<std::ptrdiff_t>(cl::PartStart(count, parts, std::min(part, parts)));
            };
            const size_t first = 2 * width * pair;
            std::inplace_merge(at(first), at(first + width), at(first + 2 * width), before);
        });
    }
}

void FrequencyCounter::GiveRuns(Order order, Texts texts, bool caseSens, const RunBytesSink& sink) const {
    if (order.empty()) return;
    size_t first = order.front();
    std::string_view firstField = Field(first);
    int count = 0;
    for (size_t i : order) {
        const std::string_view field = Field(i);
        const bool joins = caseSens ? firstField == field : cl::SameText(texts[first].View(), texts[i].View());
        if (!joins) {
            sink(texts[first].View(), firstField, count);
            first = i;
            firstField = field;
            count = 0;
        }
        count += CountOf(i);
    }
    sink(texts[first].View(), firstField, count);
}

void FrequencyCounter::MakeTexts(size_t begin, size_t end, const cl::CodePage& codePage, TextChunks<char16_t>& buffer,
                                 Texts texts) const {
    cl::ustring text;
    for (size_t i = begin; i < end; ++i) {
        WidenText(Field(i), codePage, text);
        const cl::ustring_view kept = buffer.Add(text);
        texts[i] = {kept.data(), kept.size()};
    }
}

void FrequencyCounter::MakeKeys(size_t begin, size_t end, Texts texts, TextChunks<char>& buffer,
                                std::span<TextRef<char>> keys) {
    std::string key;
    for (size_t i = begin; i < end; ++i) {
        key.clear();
        cl::AppendFrequencyTextKey(texts[i].View(), key);
        const std::string_view kept = buffer.Add(key);
        keys[i] = {kept.data(), kept.size()};
    }
}

} // namespace xw
