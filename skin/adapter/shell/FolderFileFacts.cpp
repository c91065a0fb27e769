#include "skin/adapter/shell/FolderFileFacts.h"

#include "classlib/io/Paths.h"
#include "classlib/text/StrUtils.h"
#include "classlib/text/win/WideText.h"
#include "skin/adapter/shell/ShellItems.h"

#include <windows.h>

#include <shellapi.h>

#include <map>
#include <mutex>
#include <optional>
#include <unordered_map>

namespace skinadapter {

namespace {

using FolderListing = std::unordered_map<cl::ustring, FileFacts>;

// Names as the file system compares them: without regard to letter case.
cl::ustring NameKey(const cl::ustring& name) {
    return cl::AnsiUpperCase(name);
}

FolderListing ListFolder(const cl::ustring& folder) {
    FolderListing listing;
    WIN32_FIND_DATAW data{};
    const HANDLE find = ::FindFirstFileExW(cl::WidePath(folder + u"*").c_str(), FindExInfoBasic, &data,
                                           FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
    if (find == INVALID_HANDLE_VALUE) return listing;
    do {
        FileFacts facts;
        if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            facts.Size = static_cast<std::int64_t>((std::uint64_t{data.nFileSizeHigh} << 32) | data.nFileSizeLow);
        facts.Written = static_cast<std::int64_t>((std::uint64_t{data.ftLastWriteTime.dwHighDateTime} << 32) |
                                                  data.ftLastWriteTime.dwLowDateTime);
        listing.emplace(NameKey(cl::FromWide(data.cFileName)), facts);
    } while (::FindNextFileW(find, &data));
    ::FindClose(find);
    return listing;
}

} // namespace

std::vector<FileFacts> ReadFileFacts(const std::vector<cl::ustring>& paths) {
    std::vector<FileFacts> facts(paths.size());
    std::unordered_map<cl::ustring, FolderListing> folders;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const cl::ustring& path = paths[i];
        const cl::ustring name = cl::ExtractFileName(path);
        if (name.empty()) continue;
        const cl::ustring folder = cl::ExtractFilePath(path);
        auto listed = folders.find(folder);
        if (listed == folders.end()) listed = folders.emplace(folder, ListFolder(folder)).first;
        const auto found = listed->second.find(NameKey(name));
        if (found != listed->second.end()) facts[i] = found->second;
    }
    return facts;
}

namespace {

cl::ustring ShellTypeName(const cl::ustring& path) {
    SHFILEINFOW info{};
    if (!::SHGetFileInfoW(cl::WidePath(path).c_str(), 0, &info, sizeof info, SHGFI_TYPENAME)) return {};
    return cl::FromWide(info.szTypeName);
}

constexpr char16_t kProbeExtension[] = u"ZyrQ7Probe";

bool IsPlainLetter(char16_t c) noexcept {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' || c == u'-';
}

// The shell's type name of a file of its own with the extension: a name the
// shell is asked of without a file is named otherwise (".ext file" for "ext
// file"). Empty when no such file can be made.
cl::ustring ProbeTypeName(const cl::ustring& extensionWithoutDot) {
    const cl::ustring file = cl::TemporaryDir() + u"zyr type " +
                             cl::IntToStr(static_cast<int>(::GetCurrentProcessId())) + u"." + extensionWithoutDot;
    const HANDLE made = ::CreateFileW(cl::WidePath(file).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_TEMPORARY, nullptr);
    if (made == INVALID_HANDLE_VALUE) return {};
    ::CloseHandle(made);
    const cl::ustring text = ShellTypeName(file);
    cl::DeleteFile(file);
    return text;
}

enum class LetterCase { AsWritten, Upper, Lower };

// How the shell names a type it does not know: its text for an extension no
// one registers, with the extension's place and letter case, learnt once.
struct UnknownTypePattern {
    cl::ustring Before, After;
    LetterCase Case = LetterCase::AsWritten;
    bool Known = false;

    static UnknownTypePattern Learn() {
        UnknownTypePattern pattern;
        const cl::ustring probe(kProbeExtension);
        const cl::ustring text = ProbeTypeName(probe);
        const std::pair<cl::ustring, LetterCase> forms[] = {{probe, LetterCase::AsWritten},
                                                            {cl::AnsiUpperCase(probe), LetterCase::Upper},
                                                            {cl::AnsiLowerCase(probe), LetterCase::Lower}};
        for (const auto& [form, letterCase] : forms) {
            const std::size_t at = text.find(form);
            if (at == cl::ustring::npos) continue;
            pattern.Before = text.substr(0, at);
            pattern.After = text.substr(at + form.size());
            pattern.Case = letterCase;
            pattern.Known = true;
            break;
        }
        return pattern;
    }

    // Plain letters in the pattern's letter case.
    cl::ustring Written(const cl::ustring& plain) const {
        return Case == LetterCase::Upper   ? cl::AnsiUpperCase(plain)
               : Case == LetterCase::Lower ? cl::AnsiLowerCase(plain)
                                           : plain;
    }

    // The shell writes each letter of an extension on its own: what it writes
    // for one, learnt from a file whose extension is the probe and that
    // letter, is what it writes for the letter in any extension. None for
    // what is not a letter or digit (a space ends the shell's extension), for
    // half of a pair, or for a text of another form.
    std::optional<cl::ustring> LearnLetter(char16_t letter) const {
        if (!Known || (letter >= 0xD800 && letter <= 0xDFFF) || !::IsCharAlphaNumericW(static_cast<WCHAR>(letter)))
            return std::nullopt;
        const cl::ustring probe(kProbeExtension);
        const cl::ustring text = ProbeTypeName(probe + letter);
        const cl::ustring lead = Before + Written(probe);
        if (text.size() < lead.size() + After.size() || text.compare(0, lead.size(), lead) != 0 ||
            text.compare(text.size() - After.size(), After.size(), After) != 0)
            return std::nullopt;
        return text.substr(lead.size(), text.size() - After.size() - lead.size());
    }
};

const UnknownTypePattern& UnknownTypes() {
    static const UnknownTypePattern pattern = UnknownTypePattern::Learn();
    return pattern;
}

// What the shell writes for a letter outside the plain ones is the same for
// the whole run: each is learnt once, with a file of its own, not once a
// folder.
std::optional<cl::ustring> LetterAsWritten(char16_t letter) {
    static std::mutex lock;
    static std::map<char16_t, std::optional<cl::ustring>> letters;
    std::lock_guard hold(lock);
    auto known = letters.find(letter);
    if (known == letters.end()) known = letters.emplace(letter, UnknownTypes().LearnLetter(letter)).first;
    return known->second;
}

} // namespace

cl::ustring FileTypeNames::Of(const cl::ustring& path, bool folder) {
    if (path.empty()) return {};
    // The extension as written: the shell names an unknown type after it,
    // letter case and all.
    const std::pair<cl::ustring, bool> key{folder ? cl::ustring() : cl::ExtractFileExt(path), folder};
    const auto known = known_.find(key);
    if (known != known_.end()) return known->second;
    // An extension no one registers is named by the shell's pattern without
    // asking it: a folder of thousands of such extensions took the shell
    // half a minute, one look-up each. A registered one is asked of the shell
    // by the file's own name: asked of the extension alone, the shell under
    // Wine names some types otherwise (".sav file" for "sav file").
    const cl::ustring& extension = key.first;
    std::optional<cl::ustring> type;
    if (!folder && extension.size() > 1 && UnknownTypes().Known && !registered_.Contains(extension))
        type = UnknownName(extension.substr(1));
    if (!type) type = ShellTypeName(path);
    known_.emplace(key, *type);
    return *type;
}

// The pattern's name, with the plain letters (of the code page's first half)
// in its letter case and each other letter as the shell writes it, through
// the code page; none when the shell's way with one of them is not known.
std::optional<cl::ustring> FileTypeNames::UnknownName(const cl::ustring& extensionWithoutDot) {
    const UnknownTypePattern& pattern = UnknownTypes();
    cl::ustring written;
    cl::ustring plainRun;
    for (const char16_t c : extensionWithoutDot) {
        if (IsPlainLetter(c)) {
            plainRun += c;
            continue;
        }
        written += pattern.Written(plainRun);
        plainRun.clear();
        const std::optional<cl::ustring> letter = LetterAsWritten(c);
        if (!letter) return std::nullopt;
        written += *letter;
    }
    return pattern.Before + written + pattern.Written(plainRun) + pattern.After;
}

} // namespace skinadapter
