/*
 * Counts how often each value occurs in one column range of a text file's lines. CountFile splits
 * the file and hands each line to CountLine, which counts raw bytes in counts_; Runs then decodes,
 * sorts and joins those counts and leaves them in place. ParseFieldNumber stands apart and reads a
 * field's text as a number.
 */
#include "base/spss/FrequencyCounter.h"

#include "classlib/CodePage.h"
#include "classlib/Collation.h"
#include "classlib/Exception.h"
#include "classlib/FileStream.h"
#include "classlib/FormatSettings.h"
#include "classlib/StrUtils.h"

#include <algorithm>
#include <charconv>

// pos counts columns from 1; zero or less means the first column.
FrequencyCounter::FrequencyCounter(int pos, int size)
    : offset_(pos > 0 ? static_cast<size_t>(pos - 1) : 0), size_(size > 0 ? static_cast<size_t>(size) : 0) {}

void FrequencyCounter::CountLine(cl::astring_view line) {
    // A line that ends before the field counts as an empty value, and one that ends inside it as
    // the shorter rest.
    const cl::astring_view field = offset_ < line.size() ? line.substr(offset_, size_) : cl::astring_view();
    ++counts_[std::string(field)];
}

void FrequencyCounter::CountFile(const cl::ustring& fileName) {
    try {
        cl::FileStream file(fileName, cl::fmOpenRead);
        std::string pending;
        std::vector<char> chunk(1 << 20);
        for (;;) {
            const auto got = file.Read(chunk.data(), static_cast<int64_t>(chunk.size()));
            if (got <= 0) break;
            pending.append(chunk.data(), static_cast<size_t>(got));
            size_t start = 0;
            for (size_t end; (end = pending.find('\n', start)) != std::string::npos; start = end + 1) {
                size_t lineEnd = end;
                if (lineEnd > start && pending[lineEnd - 1] == '\r') --lineEnd;
                CountLine(cl::astring_view(pending).substr(start, lineEnd - start));
            }
            // The unfinished last line stays for the next chunk, so a line or a CR LF pair may
            // straddle two reads.
            pending.erase(0, start);
        }
        // Counts a last line without a newline; a file ending in one gets no extra empty value.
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
    // Joining looks only at the run before, so equal texts must stand side by side. Among texts
    // that collate equal the smaller count comes first, and a joined run shows its first text.
    std::sort(texts.begin(), texts.end(), [](const Run& a, const Run& b) {
        const int order = cl::CollateFrequencyText(a.text, b.text);
        return order != 0 ? order < 0 : a.count < b.count;
    });
    std::vector<Run> runs;
    for (auto& text : texts) {
        const bool joins = !runs.empty() && (caseSens ? runs.back().text == text.text
                                                      : cl::SameText(runs.back().text, text.text));
        if (joins)
            runs.back().count += text.count;
        else
            runs.push_back(std::move(text));
    }
    return runs;
}

// Rewrites the text into the form from_chars reads, with a point and no leading plus: with a comma
// as separator, +1,5E3 becomes 1.5e3. On failure value keeps what it had.
bool ParseFieldNumber(cl::ustring_view text, double& value) {
    const char16_t separator = cl::CurrentFormatSettings().DecimalSeparator;
    size_t begin = 0, end = text.size();
    while (begin < end && text[begin] <= u' ') ++begin;
    while (end > begin && text[end - 1] <= u' ') --end;
    std::string ascii;
    size_t at = begin;
    if (at < end && (text[at] == u'+' || text[at] == u'-')) {
        if (text[at] == u'-') ascii += '-';
        ++at;
    }
    bool digits = false;
    auto takeDigits = [&] {
        while (at < end && text[at] >= u'0' && text[at] <= u'9') {
            ascii += static_cast<char>(text[at++]);
            digits = true;
        }
    };
    takeDigits();
    if (at < end && text[at] == separator) {
        ascii += '.';
        ++at;
        takeDigits();
    }
    // A lone sign or separator is no number, while a separator with digits on just one side of it
    // passes.
    if (!digits) return false;
    if (at < end && (text[at] == u'e' || text[at] == u'E')) {
        ascii += 'e';
        ++at;
        if (at < end && (text[at] == u'+' || text[at] == u'-')) ascii += static_cast<char>(text[at++]);
        const size_t exponentStart = at;
        while (at < end && text[at] >= u'0' && text[at] <= u'9') ascii += static_cast<char>(text[at++]);
        if (at == exponentStart) return false;
    }
    if (at != end) return false;
    const auto result = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    return result.ec == std::errc() && result.ptr == ascii.data() + ascii.size();
}
