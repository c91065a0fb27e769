// The one place where 8-bit code-page text and UTF-16 meet. The system code page
// is the platform's ANSI code page on Windows and a built-in table elsewhere;
// the 1250 and 1252 tables exist on every build so results can be pinned.
#pragma once

#include "classlib/core/Types.h"

#include <memory>

namespace cl {

class CodePage {
public:
    virtual ~CodePage() = default;
    CodePage(const CodePage&) = delete;
    CodePage& operator=(const CodePage&) = delete;

    // The code page of 8-bit text on this system; lives for the whole process.
    static const CodePage& System();
    // The built-in table for 1250 or 1252; on Windows any code page the
    // platform knows. nullptr when the code page is not available.
    static std::unique_ptr<CodePage> ForId(int id);
    // UTF-8 as a code page (id 65001), the same on every system: it holds
    // every character, so FromUnicode loses none; lives for the whole process.
    static const CodePage& Utf8();

    virtual ustring ToUnicode(astring_view bytes) const = 0;
    // The same, but each byte that is no whole character here shows as its
    // value in hex between angle brackets ("<C5>" for a letter of UTF-8 cut
    // after its first byte), where ToUnicode gives one replacement character
    // for any: texts of different bytes read differently.
    virtual ustring ToUnicodeShowingBroken(astring_view bytes) const;
    // Characters the code page cannot hold become "?", never a look-alike.
    virtual astring FromUnicode(ustring_view text) const = 0;

    int Id() const { return id_; }
    // Every character is one byte.
    virtual bool IsSingleByte() const = 0;

protected:
    explicit CodePage(int id) : id_(id) {}

private:
    int id_;
};

// Rewrites text of one code page in another, one value at a time: built
// once for the pair, then used from any thread. Single-byte code pages, and
// UTF-8 into one, go through tables made at the start; any other pair
// through the code pages' own conversions.
class CodePageRecoder {
public:
    // Both code pages outlive the recoder.
    CodePageRecoder(const CodePage& from, const CodePage& to);

    // The bytes in `to` of the characters `bytes` holds in `from`, into out;
    // false, out left undefined, when the bytes are no whole characters of
    // `from` or `to` lacks one of them.
    bool Recode(astring_view bytes, astring& out) const;

private:
    bool RecodeByTables(astring_view bytes, astring& out) const;

    const CodePage& from_;
    const CodePage& to_;
    bool byTables_ = false;
    bool fromUtf8_ = false;
    // from's character of each byte from 0x80 on, 0 for a byte that is none.
    char16_t fromChars_[128] = {};
    // to's byte of each character from 0x80 on that it spells, 0 for none.
    std::unique_ptr<unsigned char[]> toBytes_;
};

// Makes System() answer with the built-in table `id` (1250 or 1252); 0 goes back
// to the platform's code page. For tests; references to the previous system
// code page stay valid.
void SetSystemCodePageForTests(int id);

// The platform half: the platform's ANSI code page, and any code page by id
// (nullptr where the platform has none beyond the built-in tables).
std::unique_ptr<CodePage> CreatePlatformSystemCodePage();
std::unique_ptr<CodePage> CreatePlatformCodePage(int id);

} // namespace cl
