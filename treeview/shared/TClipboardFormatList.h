// Which clipboard formats each kind of tree can render, in the order a data
// object offers them (lowest priority value first). One process-wide
// registry; a tree asks it for the formats of its own class and its ancestors.
#pragma once

#include "classlib/core/Types.h"

#include <windows.h>
#include <objidl.h>

#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

namespace tv {

class TBaseVTree;

// A kind of tree: answers whether a tree is of that kind or a descendant.
using TVTTreeClass = bool (*)(const TBaseVTree&);
template <class Tree>
bool IsTreeOfClass(const TBaseVTree& tree) {
    if constexpr (std::is_same_v<Tree, TBaseVTree>)
        return true;
    else
        return dynamic_cast<const Tree*>(&tree) != nullptr;
}
template <class Tree>
TVTTreeClass TreeClassOf() {
    return &IsTreeOfClass<Tree>;
}

struct TClipboardFormatListEntry {
    cl::ustring Description;
    TVTTreeClass TreeClass = nullptr;
    std::uint32_t Priority = 0;
    FORMATETC FormatEtc{};
};

class TClipboardFormatList {
public:
    void Add(const cl::ustring& formatString, TVTTreeClass treeClass, std::uint32_t priority,
             const FORMATETC& formatEtc);
    void Clear() { list_.clear(); }
    int Count() const { return static_cast<int>(list_.size()); }
    const TClipboardFormatListEntry& Entry(int index) const { return *list_[static_cast<std::size_t>(index)]; }

    // The formats of the tree's kind and its ancestors, in registry order;
    // with allowed, only those whose description it names.
    std::vector<FORMATETC> EnumerateFormats(const TBaseVTree& tree,
                                            const std::vector<cl::ustring>* allowed = nullptr) const;
    std::vector<cl::ustring> EnumerateFormatNames(const TBaseVTree& tree) const;
    // Searched from the last entry; the description compared without case.
    const TClipboardFormatListEntry* FindFormat(const cl::ustring& formatString) const;
    TVTTreeClass FindFormat(const cl::ustring& formatString, std::uint16_t& format) const;
    TVTTreeClass FindFormat(std::uint16_t format, cl::ustring& description) const;

private:
    std::vector<std::unique_ptr<TClipboardFormatListEntry>> list_;
};

// The process's registry (made on first use).
TClipboardFormatList& ClipboardFormatRegistry();

// Registers the name with the platform, enters it and returns its id.
std::uint16_t AddNamedClipboardFormat(const cl::ustring& description, TVTTreeClass treeClass, std::uint32_t priority,
                                      DWORD tymed = TYMED_HGLOBAL, DVTARGETDEVICE* ptd = nullptr,
                                      DWORD aspect = DVASPECT_CONTENT, LONG lindex = -1);
// Enters a platform or standard format (1..16) under its name; unknown ids
// are silently left out.
void AddClipboardFormatEntry(std::uint16_t format, TVTTreeClass treeClass, std::uint32_t priority);

// The text tree's formats ("HTML Format", the two RTF variants, "CSV", and
// the plain and Unicode text). The text tree registers its kind once; later
// calls do nothing.
void RegisterTextTreeClipboardFormats(TVTTreeClass textTreeClass);

} // namespace tv
