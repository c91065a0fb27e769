#include "classlib/text/CodePage.h"

#include "classlib/core/Exception.h"
#include "classlib/text/Utf8.h"

#include <atomic>

namespace cl {

namespace {

// Bytes 0x80..0xFF of the two built-in code pages. Bytes a code page leaves
// undefined map to the C1 control of the same value, as the platform maps them.
constexpr char16_t kCp1250[128] = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179, // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, // 98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7, // A0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, // A8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, // B0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, // B8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7, // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9, // F8
};

constexpr char16_t kCp1252[128] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98
    0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7, // A0
    0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF, // A8
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7, // B0
    0x00B8, 0x00B9, 0x00BA, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF, // B8
    0x00C0, 0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5, 0x00C6, 0x00C7, // C0
    0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD, 0x00CE, 0x00CF, // C8
    0x00D0, 0x00D1, 0x00D2, 0x00D3, 0x00D4, 0x00D5, 0x00D6, 0x00D7, // D0
    0x00D8, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x00DD, 0x00DE, 0x00DF, // D8
    0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x00E7, // E0
    0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED, 0x00EE, 0x00EF, // E8
    0x00F0, 0x00F1, 0x00F2, 0x00F3, 0x00F4, 0x00F5, 0x00F6, 0x00F7, // F0
    0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x00FD, 0x00FE, 0x00FF, // F8
};

// A single-byte code page whose lower half is ASCII.
class TableCodePage final : public CodePage {
public:
    TableCodePage(int id, const char16_t (&upperHalf)[128]) : CodePage(id), upperHalf_(upperHalf) {}

    // Every byte is a character of its own.
    ustring ToUnicodeShowingBroken(astring_view bytes) const override { return ToUnicode(bytes); }
    bool IsSingleByte() const override { return true; }

    ustring ToUnicode(astring_view bytes) const override {
        ustring out;
        out.reserve(bytes.size());
        for (char c : bytes) {
            const auto b = static_cast<unsigned char>(c);
            out += b < 0x80 ? static_cast<char16_t>(b) : upperHalf_[b - 0x80];
        }
        return out;
    }

    astring FromUnicode(ustring_view text) const override {
        astring out;
        out.reserve(text.size());
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char16_t c = text[i];
            // A surrogate pair is one character outside every 8-bit code page.
            if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF)
                ++i;
            out += static_cast<char>(ToByte(c));
        }
        return out;
    }

private:
    unsigned char ToByte(char16_t c) const {
        if (c < 0x80) return static_cast<unsigned char>(c);
        for (int b = 0; b < 128; ++b)
            if (upperHalf_[b] == c) return static_cast<unsigned char>(0x80 + b);
        return '?';
    }

    const char16_t (&upperHalf_)[128];
};

// Data files in UTF-8 keep their text so through every copy and export.
class Utf8CodePage final : public CodePage {
public:
    static constexpr int kId = 65001;

    Utf8CodePage() : CodePage(kId) {}

    ustring ToUnicode(astring_view bytes) const override { return Utf8Decode(bytes); }
    ustring ToUnicodeShowingBroken(astring_view bytes) const override { return Utf8DecodeShowingBroken(bytes); }
    bool IsSingleByte() const override { return false; }
    astring FromUnicode(ustring_view text) const override { return Utf8Encode(text); }
};

const CodePage* BuiltIn(int id) {
    static const TableCodePage cp1250(1250, kCp1250);
    static const TableCodePage cp1252(1252, kCp1252);
    if (id == 1250) return &cp1250;
    if (id == 1252) return &cp1252;
    return nullptr;
}

const CodePage& PlatformSystem() {
    static const std::unique_ptr<CodePage> system = CreatePlatformSystemCodePage();
    return *system;
}

std::atomic<const CodePage*> systemOverride{nullptr};

} // namespace

// A code page that reads bytes it cannot write back has read something else
// than characters of its own: its bytes beyond ASCII show as they are.
ustring CodePage::ToUnicodeShowingBroken(astring_view bytes) const {
    ustring text = ToUnicode(bytes);
    if (FromUnicode(text) == bytes) return text;
    text.clear();
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80)
            text += static_cast<char16_t>(byte);
        else
            AppendBrokenByte(text, byte);
    }
    return text;
}

namespace {

constexpr std::size_t kBmpSize = 0x10000;

// The code page reads the bytes below 0x80 as ASCII and each byte from 0x80
// on as one character of its own, which it writes back as that byte; chars
// gets that character of each, 0 for a byte that is no character.
bool TakeSingleBytes(const CodePage& codePage, char16_t (&chars)[128]) {
    if (!codePage.IsSingleByte()) return false;
    astring ascii(128, '\0');
    for (std::size_t b = 0; b < 128; ++b) ascii[b] = static_cast<char>(b);
    const ustring read = codePage.ToUnicode(ascii);
    if (read.size() != 128) return false;
    for (std::size_t b = 0; b < 128; ++b)
        if (read[b] != static_cast<char16_t>(b)) return false;
    for (std::size_t b = 0; b < 128; ++b) {
        const astring byte(1, static_cast<char>(0x80 + b));
        const ustring one = codePage.ToUnicodeShowingBroken(byte);
        chars[b] = one.size() == 1 && one[0] >= 0x80 && codePage.FromUnicode(one) == byte ? one[0] : 0;
    }
    return true;
}

} // namespace

CodePageRecoder::CodePageRecoder(const CodePage& from, const CodePage& to) : from_(from), to_(to) {
    char16_t toChars[128] = {};
    fromUtf8_ = from.Id() == CodePage::Utf8().Id();
    if (!TakeSingleBytes(to, toChars) || !(fromUtf8_ || TakeSingleBytes(from, fromChars_))) return;
    toBytes_ = std::make_unique<unsigned char[]>(kBmpSize);
    for (std::size_t b = 0; b < 128; ++b)
        if (toChars[b] != 0) toBytes_[toChars[b]] = static_cast<unsigned char>(0x80 + b);
    byTables_ = true;
}

bool CodePageRecoder::Recode(astring_view bytes, astring& out) const {
    if (byTables_) return RecodeByTables(bytes, out);
    // Bytes that read back as themselves are whole characters of from_.
    const ustring text = from_.ToUnicode(bytes);
    if (from_.FromUnicode(text) != bytes) return false;
    out = to_.FromUnicode(text);
    return to_.ToUnicode(out) == text;
}

bool CodePageRecoder::RecodeByTables(astring_view bytes, astring& out) const {
    out.clear();
    for (std::size_t i = 0; i < bytes.size();) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte < 0x80) {
            out += static_cast<char>(byte);
            ++i;
            continue;
        }
        char32_t c = 0;
        if (fromUtf8_) {
            const std::size_t length = Utf8CharAt(bytes, i, c);
            if (length == 0) return false;
            i += length;
        } else {
            c = fromChars_[byte - 0x80];
            ++i;
        }
        if (c < 0x80 || c >= kBmpSize || toBytes_[c] == 0) return false;
        out += static_cast<char>(toBytes_[c]);
    }
    return true;
}

const CodePage& CodePage::System() {
    if (const CodePage* chosen = systemOverride.load()) return *chosen;
    return PlatformSystem();
}

const CodePage& CodePage::Utf8() {
    static const Utf8CodePage utf8;
    return utf8;
}

std::unique_ptr<CodePage> CodePage::ForId(int id) {
    if (id == 1250) return std::make_unique<TableCodePage>(1250, kCp1250);
    if (id == 1252) return std::make_unique<TableCodePage>(1252, kCp1252);
    return CreatePlatformCodePage(id);
}

void SetSystemCodePageForTests(int id) {
    const CodePage* table = BuiltIn(id);
    Assert(id == 0 || table != nullptr, u"No built-in table for this code page");
    systemOverride.store(table);
}

} // namespace cl
