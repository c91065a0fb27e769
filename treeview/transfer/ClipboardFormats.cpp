// The clipboard-format registry and a tree's allowed formats.
#include "treeview/transfer/ClipboardFormats.h"

#include "classlib/text/StrUtils.h"
#include "classlib/text/win/WideText.h"
#include "treeview/core/BaseVTree.h"

#include <algorithm>
#include <array>

namespace {

// The descriptions of the standard formats 1 to 16.
constexpr std::array<const char16_t*, 16> StandardClipboardFormatNames{
    u"Plain text",     u"Windows bitmap", u"Windows metafile", u"Symbolic link",
    u"Data interchange format", u"Tiff image", u"OEM text",   u"DIB image",
    u"Palette data",   u"Pen data",       u"Riff audio data",  u"Wav audio data",
    u"Unicode text",   u"Enhanced metafile image", u"File name(s)", u"Locale descriptor"};

// The system answers a name it already knows, whatever its case, with the id it gave before.
// Registered ids lie between 0xC000 and 0xFFFF, so the cast to the 16-bit CLIPFORMAT loses
// nothing.
CLIPFORMAT RegisterName(const cl::ustring& name) {
    return static_cast<CLIPFORMAT>(::RegisterClipboardFormatW(cl::WideText(name)));
}

struct Registry {
    TClipboardFormatList list;
    CLIPFORMAT treeData = 0;
    CLIPFORMAT treeReference = 0;
};

Registry& TheRegistry() {
    static Registry registry = [] {
        Registry r;
        r.treeReference = RegisterName(u"VTree Reference");
        r.treeData = RegisterName(u"VTree Data");
        r.list.Add(u"VTree Data", IsTreeOfClass<TBaseVTree>, 50,
                   FORMATETC{r.treeData, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL});
        return r;
    }();
    return registry;
}

} // namespace

void TClipboardFormatList::Add(const cl::ustring& formatString, TTreeClassTest treeClass, std::uint32_t priority,
                               const FORMATETC& formatEtc) {
    list_.push_back({formatString, treeClass, priority, formatEtc});
    // Keeps list_ ascending by Priority, with equal priorities in the order they were added; both
    // enumeration and the backward search of FindFormat rely on this. Beside an entry of priority
    // 50, a new one of 10 goes in front and another of 50 goes behind. Entries move here, so a
    // pointer from FindFormat must not be kept across an Add.
    std::stable_sort(list_.begin(), list_.end(),
                     [](const auto& a, const auto& b) { return a.Priority < b.Priority; });
}

// Appends to formats without clearing it. A null allowed applies no name filter, while an empty
// vector lets nothing through, since none_of is true for an empty range.
void TClipboardFormatList::EnumerateFormats(const TBaseVTree& tree, std::vector<FORMATETC>& formats,
                                            const std::vector<cl::ustring>* allowed) const {
    for (const TClipboardFormatListEntry& entry : list_) {
        if (!entry.TreeClass(tree)) continue;
        if (allowed != nullptr && std::none_of(allowed->begin(), allowed->end(), [&](const cl::ustring& name) {
                return cl::AnsiSameText(name, entry.Description);
            }))
            continue;
        formats.push_back(entry.FormatEtc);
    }
}

void TClipboardFormatList::EnumerateFormats(const TBaseVTree& tree, std::vector<cl::ustring>& descriptions) const {
    for (const TClipboardFormatListEntry& entry : list_)
        if (entry.TreeClass(tree)) descriptions.push_back(entry.Description);
}

// Searching from the back makes the highest Priority win among entries of the same name, and the
// latest added among equal priorities.
const TClipboardFormatListEntry* TClipboardFormatList::FindFormat(const cl::ustring& formatString) const {
    for (auto it = list_.rbegin(); it != list_.rend(); ++it)
        if (cl::AnsiSameText(it->Description, formatString)) return &*it;
    return nullptr;
}

const TClipboardFormatListEntry* TClipboardFormatList::FindFormat(CLIPFORMAT format) const {
    for (auto it = list_.rbegin(); it != list_.rend(); ++it)
        if (it->FormatEtc.cfFormat == format) return &*it;
    return nullptr;
}

TClipboardFormatList& ClipboardFormatRegistry() {
    return TheRegistry().list;
}

CLIPFORMAT AddNamedClipboardFormat(const cl::ustring& description, TTreeClassTest treeClass, std::uint32_t priority,
                                   DWORD tymed, DWORD aspect, LONG index) {
    const CLIPFORMAT format = RegisterName(description);
    ClipboardFormatRegistry().Add(description, treeClass, priority, FORMATETC{format, nullptr, aspect, index, tymed});
    return format;
}

void AddClipboardFormatEntry(CLIPFORMAT format, TTreeClassTest treeClass, std::uint32_t priority) {
    cl::ustring description;
    // Standard ids count from 1 and the table from 0: id 13 reads element 12, "Unicode text".
    if (format >= 1 && format <= StandardClipboardFormatNames.size()) {
        description = StandardClipboardFormatNames[format - 1];
    } else if (format > StandardClipboardFormatNames.size()) {
        std::array<wchar_t, 2049> name{};
        const int length = ::GetClipboardFormatNameW(format, name.data(), static_cast<int>(name.size()));
        // An id without a registered name yields 0 here, and the registry stays as it was.
        if (length <= 0) return;
        description.assign(name.begin(), name.begin() + length);
    } else {
        return;
    }
    ClipboardFormatRegistry().Add(description, treeClass, priority,
                                  FORMATETC{format, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL});
}

CLIPFORMAT ClipboardFormatTreeData() {
    return TheRegistry().treeData;
}

CLIPFORMAT ClipboardFormatTreeReference() {
    return TheRegistry().treeReference;
}

// Asks only the one entry FindFormat picks for the name, and tests the owner against that entry's
// class.
bool TClipboardFormats::Accepts(const cl::ustring& s) const {
    const TClipboardFormatListEntry* entry = ClipboardFormatRegistry().FindFormat(s);
    return entry != nullptr && entry->TreeClass(owner_);
}

int TClipboardFormats::Add(const cl::ustring& s) {
    if (!Accepts(s)) return -1;
    // Finds the first name not less than s, which is either s itself in some case or the place
    // where it belongs. With "Plain text" and "VTree Data" present, "Unicode text" goes in at
    // index 1; adding it again answers 1 without inserting. A later insertion further forward
    // shifts the indexes answered before.
    const auto at = std::lower_bound(names_.begin(), names_.end(), s,
                                     [](const cl::ustring& a, const cl::ustring& b) { return cl::AnsiCompareText(a, b) < 0; });
    const auto index = at - names_.begin();
    if (at == names_.end() || cl::AnsiCompareText(*at, s) != 0) names_.insert(at, s);
    return static_cast<int>(index);
}

void TClipboardFormats::Insert(int, const cl::ustring& s) {
    // The list stays sorted, so a name finds its own place.
    Add(s);
}
