#include "skin/controls/edits/LinkedFontFace.h"

#include "classlib/gui/handles/ObjectSelection.h"
#include "classlib/gui/handles/UniqueHandle.h"
#include "classlib/gui/handles/WindowDC.h"
#include "classlib/text/win/WideText.h"

#include <windows.h>

#include <vector>

namespace skincontrols {

namespace {

constexpr wchar_t kSystemLinks[] = L"Software\\Microsoft\\Windows NT\\CurrentVersion\\FontLink\\SystemLink";

// The faces linked to `face`, in the order the platform tries them: each
// entry of the list is "file,face[,scaling...]"; an entry of a file alone
// names no face to ask for.
std::vector<cl::ustring> LinkedFaces(const cl::ustring& face) {
    DWORD bytes = 0;
    const std::wstring name = cl::WidePath(face);
    if (::RegGetValueW(HKEY_LOCAL_MACHINE, kSystemLinks, name.c_str(), RRF_RT_REG_MULTI_SZ | RRF_RT_REG_SZ, nullptr,
                       nullptr, &bytes) != ERROR_SUCCESS)
        return {};
    std::vector<wchar_t> list(bytes / sizeof(wchar_t) + 2, L'\0');
    if (::RegGetValueW(HKEY_LOCAL_MACHINE, kSystemLinks, name.c_str(), RRF_RT_REG_MULTI_SZ | RRF_RT_REG_SZ, nullptr,
                       list.data(), &bytes) != ERROR_SUCCESS)
        return {};
    std::vector<cl::ustring> faces;
    for (const wchar_t* entry = list.data(); *entry; entry += std::wcslen(entry) + 1) {
        const cl::ustring text = cl::FromWide(entry);
        const std::size_t comma = text.find(u',');
        if (comma == cl::ustring::npos) continue;
        faces.push_back(text.substr(comma + 1, text.find(u',', comma + 1) - comma - 1));
    }
    return faces;
}

// The characters of `text` the face has no glyph for.
cl::ustring MissingLetters(const cl::ustring& face, int height, cl::ustring_view text) {
    const cl::UniqueFont font(::CreateFontW(-std::abs(height), 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0,
                                            cl::WidePath(face).c_str()));
    const cl::WindowDC screen(nullptr);
    const cl::ObjectSelection selection(screen.Handle(), font.Get());
    const std::wstring wide = cl::WidePath(text);
    std::vector<WORD> glyphs(wide.size());
    if (::GetGlyphIndicesW(screen.Handle(), wide.c_str(), static_cast<int>(wide.size()), glyphs.data(),
                           GGI_MARK_NONEXISTING_GLYPHS) == GDI_ERROR)
        return {};
    cl::ustring missing;
    for (std::size_t i = 0; i < glyphs.size(); ++i)
        if (glyphs[i] == 0xFFFF && wide[i] >= 0x20) missing += static_cast<char16_t>(wide[i]);
    return missing;
}

} // namespace

cl::ustring FaceShowingText(const cl::ustring& face, int height, cl::ustring_view text) {
    // Nothing to show needs no font made and asked: the dialog asks so for
    // its empty name box each time it opens.
    if (text.empty()) return face;
    const cl::ustring missing = MissingLetters(face, height, text);
    if (missing.empty()) return face;
    for (const cl::ustring& linked : LinkedFaces(face))
        if (MissingLetters(linked, height, missing).empty()) return linked;
    return face;
}

} // namespace skincontrols
