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
        std::string pending;
        std::vector<char> chunk(1 << 20);
        for (;;) {
            const size_t got = file.Read(chunk.data(), chunk.size());
            if (got == 0) break;
            pending.append(chunk.data(), got);
            size_t start = 0;
            for (size_t end; (end = pending.find('\n', start)) != std::string::npos; start = end + 1) {
                size_t lineEnd = end;
                if (lineEnd > start && pending[lineEnd - 1] == '\r') --lineEnd;
                CountLine(cl::astring_view(pending).substr(start, lineEnd - start));
            }
            pending.erase(0, start);
        }
        if (!pending.empty()) CountLine(pending);
    } catch (const cl::EStreamError& error) {
        throw cl::EInOutError(error.Message());
    }
}

std::vector<FrequencyCounter::Run> FrequencyCounter::SortedTexts() const {
    std::vector<Run> texts;
    texts.reserve(fields_.Size());
    std::string keys;
    std::vector<size_t> keyEnds;
    keyEnds.reserve(fields_.Size());
    const cl::CodePage& codePage = cl::CodePage::System();
    for (size_t i = 0; i < fields_.Size(); ++i) {
        texts.push_back({codePage.ToUnicode(fields_.Field(i)), fields_.CountOf(i)});
        cl::AppendFrequencyTextKey(texts.back().text, keys);
        keyEnds.push_back(keys.size());
    }
    const auto keyOf = [&](size_t i) {
        const size_t start = i == 0 ? 0 : keyEnds[i - 1];
        return std::string_view(keys).substr(start, keyEnds[i] - start);
    };
    std::vector<size_t> order(texts.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (const int byKey = CompareCollationKeys(keyOf(a), keyOf(b)); byKey != 0) return byKey < 0;
        const int byText = cl::CollateFrequencyText(texts[a].text, texts[b].text);
        return byText != 0 ? byText < 0 : texts[a].count < texts[b].count;
    });
    std::vector<Run> sorted;
    sorted.reserve(texts.size());
    for (size_t i : order) sorted.push_back(std::move(texts[i]));
    return sorted;
}

std::vector<FrequencyCounter::Run> FrequencyCounter::Runs(bool caseSens) const {
    std::vector<Run> runs;
    for (auto& text : SortedTexts()) {
        const bool joins =
            !runs.empty() && (caseSens ? runs.back().text == text.text : cl::SameText(runs.back().text, text.text));
        if (joins)
            runs.back().count += text.count;
        else
            runs.push_back(std::move(text));
    }
    return runs;
}

} // namespace xw
