#include "base/spss/freq/FrequencyCounter.h"

#include "classlib/core/Exception.h"
#include "classlib/io/FileStream.h"
#include "classlib/text/CodePage.h"
#include "classlib/text/Collation.h"
#include "classlib/text/StrUtils.h"

#include <algorithm>

namespace xw {

FrequencyCounter::FrequencyCounter(int pos, int size)
    : offset_(pos > 0 ? static_cast<size_t>(pos - 1) : 0), size_(size > 0 ? static_cast<size_t>(size) : 0) {}

void FrequencyCounter::CountLine(cl::astring_view line) {
    const cl::astring_view field = offset_ < line.size() ? line.substr(offset_, size_) : cl::astring_view();
    ++counts_[std::string(field)];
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

std::vector<FrequencyCounter::Run> FrequencyCounter::Runs(bool caseSens) const {
    std::vector<Run> texts;
    texts.reserve(counts_.size());
    const cl::CodePage& codePage = cl::CodePage::System();
    for (const auto& [bytes, count] : counts_) texts.push_back({codePage.ToUnicode(bytes), count});
    std::sort(texts.begin(), texts.end(), [](const Run& a, const Run& b) {
        const int order = cl::CollateFrequencyText(a.text, b.text);
        return order != 0 ? order < 0 : a.count < b.count;
    });
    std::vector<Run> runs;
    for (auto& text : texts) {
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
