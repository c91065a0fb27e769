// The registry of clipboard formats trees can render.
#include "treeview/shared/TClipboardFormatList.h"

#include "classlib/text/StrUtils.h"
#include "classlib/text/win/WideText.h"
#include "treeview/shared/VTreeGlobals.h"

#include <algorithm>
#include <array>
#include <mutex>

namespace tv {

namespace {

// One row ties a predefined clipboard id to the text under which AddClipboardFormatEntry enters
// it.
struct StandardFormatName {
    std::uint16_t ID;
    const char16_t* Description;
};

// These texts become entry descriptions, which the allowed filter and FindFormat match against, so
// rewording one changes the name callers have to pass.
constexpr std::array<StandardFormatName, 16> StandardClipboardFormatNames = {{
    {1, u"Plain text"},
    {2, u"Windows bitmap"},
    {3, u"Windows metafile"},
    {4, u"Symbolic link"},
    {5, u"Data interchange format"},
    {6, u"Tiff image"},
    {7, u"OEM text"},
    {8, u"DIB image"},
    {9, u"Palette data"},
    {10, u"Pen data"},
    {11, u"Riff audio data"},
    {12, u"Wav audio data"},
    {13, u"Unicode text"},
    {14, u"Enhanced metafile image"},
    {15, u"File name(s)"},
    {16, u"Locale descriptor"},
}};

// Must equal the highest id in the table: ids up to it are looked up there, larger ones are put to
// the platform.
constexpr std::uint16_t LastStandardFormat = 16;

// A null list lets every entry through, while an empty one lets none through. The match is exact,
// so unlike in FindFormat case matters.
bool Allowed(const TClipboardFormatListEntry& entry, const std::vector<cl::ustring>* allowed) {
    return !allowed || std::find(allowed->begin(), allowed->end(), entry.Description) != allowed->end();
}

} // namespace

// Duplicates are not rejected. The FORMATETC is copied with its ptd pointer as it stands, so a
// target device must outlive the entry.
void TClipboardFormatList::Add(const cl::ustring& formatString, TVTTreeClass treeClass, std::uint32_t priority,
                               const FORMATETC& formatEtc) {
    auto entry = std::make_unique<TClipboardFormatListEntry>();
    entry->Description = formatString;
    entry->TreeClass = treeClass;
    entry->Priority = priority;
    entry->FormatEtc = formatEtc;
    list_.push_back(std::move(entry));
    // Stability keeps entries of equal priority in the order they were added. Adding 84 to a list
    // of 80 and 85 gives 80, 84, 85.
    std::stable_sort(list_.begin(), list_.end(),
                     [](const auto& a, const auto& b) { return a->Priority < b->Priority; });
}

std::vector<FORMATETC> TClipboardFormatList::EnumerateFormats(const TBaseVTree& tree,
                                                              const std::vector<cl::ustring>* allowed) const {
    std::vector<FORMATETC> formats;
    // TreeClass is called unchecked here, so entries need a non-null one. A format entered for two
    // kinds that both match the tree is listed twice.
    for (const auto& entry : list_)
        if (entry->TreeClass(tree) && Allowed(*entry, allowed)) formats.push_back(entry->FormatEtc);
    return formats;
}

std::vector<cl::ustring> TClipboardFormatList::EnumerateFormatNames(const TBaseVTree& tree) const {
    std::vector<cl::ustring> names;
    for (const auto& entry : list_)
        if (entry->TreeClass(tree)) names.push_back(entry->Description);
    return names;
}

// Of several entries with the same name, the one with the highest priority value wins, and among
// equals the latest added. The registry keeps ownership; the pointer is valid until Clear, as
// sorting moves only the owning pointers.
const TClipboardFormatListEntry* TClipboardFormatList::FindFormat(const cl::ustring& formatString) const {
    for (auto it = list_.rbegin(); it != list_.rend(); ++it)
        if (cl::SameText((*it)->Description, formatString)) return it->get();
    return nullptr;
}

// When the name is not found, format keeps the caller's value.
TVTTreeClass TClipboardFormatList::FindFormat(const cl::ustring& formatString, std::uint16_t& format) const {
    const TClipboardFormatListEntry* entry = FindFormat(formatString);
    if (!entry) return nullptr;
    format = entry->FormatEtc.cfFormat;
    return entry->TreeClass;
}

// Same backward search by id; description is written only on a match.
TVTTreeClass TClipboardFormatList::FindFormat(std::uint16_t format, cl::ustring& description) const {
    for (auto it = list_.rbegin(); it != list_.rend(); ++it) {
        if ((*it)->FormatEtc.cfFormat == format) {
            description = (*it)->Description;
            return (*it)->TreeClass;
        }
    }
    return nullptr;
}

TClipboardFormatList& ClipboardFormatRegistry() {
    static TClipboardFormatList registry;
    return registry;
}

std::uint16_t AddNamedClipboardFormat(const cl::ustring& description, TVTTreeClass treeClass, std::uint32_t priority,
                                      DWORD tymed, DVTARGETDEVICE* ptd, DWORD aspect, LONG lindex) {
    // Registered ids lie in 0xC000..0xFFFF, so the cast loses nothing. Registering a known name
    // again yields the same id, yet still adds another entry.
    const auto format = static_cast<std::uint16_t>(::RegisterClipboardFormatW(cl::WideText(description)));
    FORMATETC formatEtc{format, ptd, aspect, lindex, tymed};
    ClipboardFormatRegistry().Add(description, treeClass, priority, formatEtc);
    return format;
}

void AddClipboardFormatEntry(std::uint16_t format, TVTTreeClass treeClass, std::uint32_t priority) {
    cl::ustring description;
    if (format > LastStandardFormat) {
        std::array<wchar_t, 2049> name{};
        const int length = ::GetClipboardFormatNameW(format, name.data(), static_cast<int>(name.size()));
        // The platform reports 0 for an id it has no name for, and the registry then stays
        // unchanged.
        if (length <= 0) return;
        // The returned length excludes the terminating null, so exactly the name is copied.
        description.assign(name.data(), name.data() + length);
    } else {
        const auto found = std::find_if(StandardClipboardFormatNames.begin(), StandardClipboardFormatNames.end(),
                                        [&](const StandardFormatName& row) { return row.ID == format; });
        // With rows for 1 to 16, only id 0 ends here.
        if (found == StandardClipboardFormatNames.end()) return;
        description = found->Description;
    }
    // No target device, and -1 as lindex asks for the whole content.
    FORMATETC formatEtc{format, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    ClipboardFormatRegistry().Add(description, treeClass, priority, formatEtc);
}

void RegisterTextTreeClipboardFormats(TVTTreeClass textTreeClass) {
    static std::once_flag once;
    // The first caller's class is the one kept. The flag outlives a Clear of the registry, so a
    // later call does not bring the entries back.
    std::call_once(once, [&] {
        ClipboardFormatHtml = AddNamedClipboardFormat(u"HTML Format", textTreeClass, 80);
        ClipboardFormatRtfNoObjects = AddNamedClipboardFormat(u"Rich Text Format Without Objects", textTreeClass, 84);
        ClipboardFormatRtf = AddNamedClipboardFormat(u"Rich Text Format", textTreeClass, 85);
        ClipboardFormatCsv = AddNamedClipboardFormat(u"CSV", textTreeClass, 90);
        AddClipboardFormatEntry(CF_TEXT, textTreeClass, 100);
        // Although added last, 95 sorts this ahead of CF_TEXT at 100, so Unicode is offered before
        // plain text.
        AddClipboardFormatEntry(CF_UNICODETEXT, textTreeClass, 95);
    });
}

} // namespace tv
