// The clipboard formats trees can render: one registry for the process
// (which tree classes render which format, ordered by priority) and, per
// tree, the names of the registered formats that tree is allowed to offer.
// The registry is filled on first use, on the user-interface thread.
#pragma once

#include "classlib/core/Types.h"

#include <windows.h>
#include <objidl.h>

#include <type_traits>
#include <vector>

class TBaseVTree;
class TVTWindowTree;

// Whether a tree is of a tree class or one of its descendants.
using TTreeClassTest = bool (*)(const TBaseVTree& tree);

template <class T>
bool IsTreeOfClass(const TBaseVTree& tree) {
    if constexpr (std::is_base_of_v<T, TBaseVTree>)
        return true;
    else
        return dynamic_cast<const T*>(&tree) != nullptr;
}

struct TClipboardFormatListEntry {
    cl::ustring Description;
    TTreeClassTest TreeClass = nullptr;
    std::uint32_t Priority = 0;
    FORMATETC FormatEtc{};
};

class TClipboardFormatList {
public:
    void Add(const cl::ustring& formatString, TTreeClassTest treeClass, std::uint32_t priority,
             const FORMATETC& formatEtc);
    void Clear() { list_.clear(); }
    // The formats tree may render, by ascending priority; with allowed, only
    // those whose description it lists.
    void EnumerateFormats(const TBaseVTree& tree, std::vector<FORMATETC>& formats,
                          const std::vector<cl::ustring>* allowed = nullptr) const;
    void EnumerateFormats(const TBaseVTree& tree, std::vector<cl::ustring>& descriptions) const;
    // Case-insensitive, the last registered first; null when none.
    const TClipboardFormatListEntry* FindFormat(const cl::ustring& formatString) const;
    const TClipboardFormatListEntry* FindFormat(CLIPFORMAT format) const;

    const std::vector<TClipboardFormatListEntry>& Entries() const { return list_; }

private:
    std::vector<TClipboardFormatListEntry> list_;
};

// The process's registry, with the tree's own formats entered on first use.
TClipboardFormatList& ClipboardFormatRegistry();
// Registers a named format with the system, enters it and answers its id.
CLIPFORMAT AddNamedClipboardFormat(const cl::ustring& description, TTreeClassTest treeClass, std::uint32_t priority,
                                   DWORD tymed = TYMED_HGLOBAL, DWORD aspect = DVASPECT_CONTENT, LONG index = -1);
// Enters a standard or registered format by id (0 and unknown ids: nothing).
void AddClipboardFormatEntry(CLIPFORMAT format, TTreeClassTest treeClass, std::uint32_t priority);

// The tree's node blocks, and the reference to the tree that made a data
// object (not in the registry: every tree answers it).
CLIPFORMAT ClipboardFormatTreeData();
CLIPFORMAT ClipboardFormatTreeReference();

// The names of the registered formats one tree may offer, sorted, without
// duplicates; a name is taken only when the registry has it for the tree.
class TClipboardFormats {
public:
    explicit TClipboardFormats(TBaseVTree& owner) : owner_(owner) {}
    TClipboardFormats(const TClipboardFormats&) = delete;
    TClipboardFormats& operator=(const TClipboardFormats&) = delete;

    // The index of the name, -1 when refused.
    int Add(const cl::ustring& s);
    // Refused names are ignored.
    void Insert(int index, const cl::ustring& s);
    void Clear() { names_.clear(); }
    int Count() const { return static_cast<int>(names_.size()); }
    const std::vector<cl::ustring>& Names() const { return names_; }

private:
    bool Accepts(const cl::ustring& s) const;

    TBaseVTree& owner_;
    std::vector<cl::ustring> names_;
};
