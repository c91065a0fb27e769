#include "base/spss/freq/FrequencyCounter.h"

#include "classlib/core/Exception.h"
#include "classlib/io/FileStream.h"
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
cl::ustring TextOf(std::string_view field, const cl::CodePage& codePage) {
    if (std::all_of(field.begin(), field.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return cl::ustring(field.begin(), field.end());
    return codePage.ToUnicode(field);
}

// Bytes read from the file at a time.
constexpr size_t kFilePiece = size_t{1} << 22;
// Room made for the keys at first: a short text's key.
constexpr size_t kKeyBytesPerValue = 32;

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

// The texts are made once, each moved straight into its row; the keys sit
// back to back in one buffer, and the rows are placed in their order as
// they are merged.
std::vector<FrequencyCounter::Run> FrequencyCounter::Runs(bool caseSens) const {
    const size_t count = fields_.Size();
    std::vector<cl::ustring> texts;
    texts.reserve(count);
    std::string keys;
    keys.reserve(count * kKeyBytesPerValue);
    std::vector<size_t> keyEnds;
    keyEnds.reserve(count);
    const cl::CodePage& codePage = cl::CodePage::System();
    for (size_t i = 0; i < count; ++i) {
        texts.push_back(TextOf(fields_.Field(i), codePage));
        cl::AppendFrequencyTextKey(texts.back(), keys);
        keyEnds.push_back(keys.size());
    }
    const auto keyOf = [&](size_t i) {
        const size_t start = i == 0 ? 0 : keyEnds[i - 1];
        return std::string_view(keys).substr(start, keyEnds[i] - start);
    };
    std::vector<size_t> order(count);
    std::iota(order.begin(), order.end(), size_t{0});
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (const int byKey = CompareCollationKeys(keyOf(a), keyOf(b)); byKey != 0) return byKey < 0;
        const int byText = cl::CollateFrequencyText(texts[a], texts[b]);
        return byText != 0 ? byText < 0 : fields_.CountOf(a) < fields_.CountOf(b);
    });
    std::vector<Run> runs;
    runs.reserve(count);
    for (size_t i : order) {
        const bool joins =
            !runs.empty() && (caseSens ? runs.back().text == texts[i] : cl::SameText(runs.back().text, texts[i]));
        if (joins)
            runs.back().count += fields_.CountOf(i);
        else
            runs.push_back({std::move(texts[i]), fields_.CountOf(i)});
    }
    return runs;
}

} // namespace xw
