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
void AppendText(std::string_view field, const cl::CodePage& codePage, cl::ustring& out) {
    if (std::all_of(field.begin(), field.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        out.append(field.begin(), field.end());
    else
        out += codePage.ToUnicode(field);
}

// The views of the pieces laid back to back in buffer, each ending where ends
// says, into views from first on; taken once the buffer is whole, as its
// growing would move what a view points at.
template <class Text>
void TakeViews(const Text& buffer, const std::vector<size_t>& ends, size_t first,
               std::vector<std::basic_string_view<typename Text::value_type>>& views) {
    for (size_t piece = 0, start = 0; piece < ends.size(); start = ends[piece], ++piece)
        views[first + piece] =
            std::basic_string_view<typename Text::value_type>(buffer).substr(start, ends[piece] - start);
}

// Bytes read from the file at a time.
constexpr size_t kFilePiece = size_t{1} << 22;
// Room made for the keys at first: a short text's key.
constexpr size_t kKeyBytesPerValue = 32;
// Fewer values than this a part are sorted faster on one thread than the
// threads take to start.
constexpr size_t kLeastValuesPerPart = 16384;

} // namespace

FrequencyCounter::FrequencyCounter(int pos, int size)
    : offset_(pos > 0 ? static_cast<size_t>(pos - 1) : 0), size_(size > 0 ? static_cast<size_t>(size) : 0) {}

void FrequencyCounter::CountLine(cl::astring_view line) {
    const cl::astring_view field = offset_ < line.size() ? line.substr(offset_, size_) : cl::astring_view();
    fields_.Count(field);
}

void FrequencyCounter::CountFile(const cl::ustring& fileName) {
    try {
        cl::FileStream file(fileName, cl::fmOpenRead);
        // Lines are cut where they lie in the piece read; only the unfinished
        // last one moves to the front before the next read.
        std::vector<char> piece(kFilePiece);
        size_t kept = 0;
        for (bool sized = false;;) {
            if (kept == piece.size()) piece.resize(2 * piece.size());
            const size_t got = file.Read(piece.data() + kept, piece.size() - kept);
            if (got == 0) break;
            const char* data = piece.data();
            const size_t end = kept + got;
            size_t start = 0;
            while (const void* found = std::memchr(data + start, '\n', end - start)) {
                const size_t newline = static_cast<size_t>(static_cast<const char*>(found) - data);
                const size_t lineEnd = newline > start && data[newline - 1] == '\r' ? newline - 1 : newline;
                if (!sized) {
                    // Every case is a line of one length: room for as many
                    // distinct values as the file can hold.
                    fields_.ExpectAtMost(static_cast<size_t>(file.Size()) / (newline + 1), size_);
                    sized = true;
                }
                CountLine(cl::astring_view(data + start, lineEnd - start));
                start = newline + 1;
            }
            kept = end - start;
            std::memmove(piece.data(), data + start, kept);
        }
        if (kept != 0) CountLine(cl::astring_view(piece.data(), kept));
    } catch (const cl::EStreamError& error) {
        throw cl::EInOutError(error.Message());
    }
}

// Each part widens its fields into one text buffer of its own and makes their
// keys into another, then sorts its share of the order, on a thread of its
// own and without a memory allocation for each value (the platform's heap
// takes a lock for each, which threads then queue for); the sorted shares are
// merged in pairs, the pairs of one round at once. Only the rows, one for each
// run of equal texts, get texts of their own.
std::vector<FrequencyCounter::Run> FrequencyCounter::Runs(bool caseSens) const {
    const size_t count = fields_.Size();
    std::vector<cl::ustring_view> texts(count);
    std::vector<std::string_view> keys(count);
    std::vector<size_t> order(count);
    std::iota(order.begin(), order.end(), size_t{0});
    const auto before = [&](size_t a, size_t b) {
        if (const int byKey = CompareCollationKeys(keys[a], keys[b]); byKey != 0) return byKey < 0;
        const int byText = cl::CollateFrequencyText(texts[a], texts[b]);
        return byText != 0 ? byText < 0 : fields_.CountOf(a) < fields_.CountOf(b);
    };
    const size_t parts = cl::PartsFor(count, kLeastValuesPerPart);
    std::vector<cl::ustring> textBuffers(parts);
    std::vector<std::string> keyBuffers(parts);
    const cl::CodePage& codePage = cl::CodePage::System();
    cl::RunInParts(count, parts, [&](size_t part, size_t begin, size_t end) {
        MakeTexts(begin, end, codePage, textBuffers[part], texts);
        MakeKeys(begin, end, texts, keyBuffers[part], keys);
        std::sort(order.begin() + static_cast<std::ptrdiff_t>(begin), order.begin() + static_cast<std::ptrdiff_t>(end),
                  before);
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
    std::vector<Run> runs;
    runs.reserve(count);
    for (size_t i : order) {
        const bool joins =
            !runs.empty() && (caseSens ? runs.back().text == texts[i] : cl::SameText(runs.back().text, texts[i]));
        if (joins)
            runs.back().count += fields_.CountOf(i);
        else
            runs.push_back({cl::ustring(texts[i]), fields_.CountOf(i)});
    }
    return runs;
}

// The buffer is filled whole before any view is taken, so that its growing
// moves no text a view points at.
void FrequencyCounter::MakeTexts(size_t begin, size_t end, const cl::CodePage& codePage, cl::ustring& buffer,
                                 std::vector<cl::ustring_view>& texts) const {
    size_t bytes = 0;
    for (size_t i = begin; i < end; ++i) bytes += fields_.Field(i).size();
    buffer.reserve(bytes);
    std::vector<size_t> ends;
    ends.reserve(end - begin);
    for (size_t i = begin; i < end; ++i) {
        AppendText(fields_.Field(i), codePage, buffer);
        ends.push_back(buffer.size());
    }
    TakeViews(buffer, ends, begin, texts);
}

void FrequencyCounter::MakeKeys(size_t begin, size_t end, const std::vector<cl::ustring_view>& texts,
                                std::string& buffer, std::vector<std::string_view>& keys) {
    buffer.reserve((end - begin) * kKeyBytesPerValue);
    std::vector<size_t> ends;
    ends.reserve(end - begin);
    for (size_t i = begin; i < end; ++i) {
        cl::AppendFrequencyTextKey(texts[i], buffer);
        ends.push_back(buffer.size());
    }
    TakeViews(buffer, ends, begin, keys);
}

} // namespace xw
