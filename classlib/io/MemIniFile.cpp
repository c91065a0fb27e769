/*
 * Keeps an INI file as a list of sections, each a list of entries in file order, with hash indexes
 * from upper-cased names to list positions. Parsing, writing and loading all add through
 * AddSection and Section::Add, which keep lists and indexes in step. Deletes mark items erased and
 * leave positions alone until more than half are marked; then the list is compacted and its index
 * rebuilt. Content changes set modified_, and a completed load or save clears it.
 */
#include "classlib/io/MemIniFile.h"

#include "classlib/core/Exception.h"
#include "classlib/core/ScopeGuard.h"
#include "classlib/io/Paths.h"
#include "classlib/text/StrUtils.h"
#include "classlib/text/StringList.h"

#include <algorithm>
#include <utility>

namespace cl {

MemIniFile::MemIniFile() : CustomIniFile(ustring()) {}

MemIniFile::MemIniFile(ustring fileName) : CustomIniFile(std::move(fileName)) {
    LoadFile();
}

// The old content goes first, so a missing file, or one whose reading raises, leaves the object
// empty and unmodified.
void MemIniFile::LoadFile() {
    ResetSections();
    modified_ = false;
    if (FileName().empty() || !FileExists(FileName())) return;
    StringList lines;
    lines.LoadFromFile(FileName());
    SetStrings(lines);
    // SetStrings has marked the content modified; freshly loaded content matches the file, so the
    // mark is taken back.
    modified_ = false;
}

namespace {

// Files the position under its name: the first of the name, or linked after
// the last. AnsiSameText compares the upper-cased characters: equal names
// index alike.
template <class Item, class Index>
void IndexName(Index& index, std::vector<Item>& items, const ustring& name, std::size_t position) {
    // A new name starts with first and last at the same position. With "a=1" at 0 and "A=2" at 1,
    // the second call finds the name taken, links entry 0 to 1 and leaves the places as {0, 1}.
    const auto [found, added] = index.try_emplace(AnsiUpperCase(name), typename Index::mapped_type{position, position});
    if (added) return;
    items[found->second.last].nextOfName = position;
    found->second.last = position;
}

// The first of the name goes from the index; the next of its name, when
// there is one, is the first now.
template <class Item, class Index>
void UnindexFirst(Index& index, const std::vector<Item>& items, typename Index::iterator found) {
    // The link must still be intact here, so the list may be compacted only after this call.
    const std::size_t next = items[found->second.first].nextOfName;
    if (next == static_cast<std::size_t>(-1))
        index.erase(found);
    else
        found->second.first = next;
}

} // namespace

// The entry is stored before it is indexed, because IndexName takes positions in the list.
// Comments go into the list alone, which keeps them out of lookups.
void MemIniFile::Section::Add(Entry entry) {
    entry.nextOfName = kNone;
    entries.push_back(std::move(entry));
    if (entries.back().isValue) IndexName(keys, entries, entries.back().key, entries.size() - 1);
}

// Old links hold positions from before the compaction, so they are all cleared before the entries
// are linked again in list order.
void MemIniFile::Section::Reindex() {
    keys.clear();
    for (Entry& entry : entries) entry.nextOfName = kNone;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].isValue) IndexName(keys, entries, entries[i].key, i);
}

// Only the first entry of a name is ever erased: lookups find no other.
void MemIniFile::Section::Erase(std::size_t position) {
    // After the first of two equal keys is erased, the second becomes the one that lookups find.
    const auto found = keys.find(AnsiUpperCase(entries[position].key));
    entries[position].erased = true;
    if (found != keys.end() && found->second.first == position) UnindexFirst(keys, entries, found);
    // Of four entries, the third delete sweeps (3 * 2 > 4), the second does not. The sweep moves
    // entries, so pointers and positions taken earlier are no longer valid.
    if (++erasedEntries * 2 > entries.size()) {
        std::erase_if(entries, [](const Entry& entry) { return entry.erased; });
        erasedEntries = 0;
        Reindex();
    }
}

void MemIniFile::AddSection(Section section) {
    section.nextOfName = kNone;
    sections_.push_back(std::move(section));
    IndexName(sectionIndex_, sections_, sections_.back().name, sections_.size() - 1);
}

// Skips sections marked erased, so that none of them can be found by name again.
void MemIniFile::ReindexSections() {
    sectionIndex_.clear();
    for (Section& section : sections_) section.nextOfName = kNone;
    for (std::size_t i = 0; i < sections_.size(); ++i)
        if (!sections_[i].erased) IndexName(sectionIndex_, sections_, sections_[i].name, i);
}

void MemIniFile::ResetSections() {
    sections_.clear();
    sectionIndex_.clear();
    erasedSections_ = 0;
}

// With repeated headers this is the first section of the name. Entries under the later ones are
// kept and written back, but lookups do not reach them. The pointer lasts until sections_ grows or
// is compacted.
const MemIniFile::Section* MemIniFile::FindSection(ustring_view name) const {
    const auto found = sectionIndex_.find(AnsiUpperCase(name));
    return found == sectionIndex_.end() ? nullptr : &sections_[found->second.first];
}

MemIniFile::Section* MemIniFile::FindSection(ustring_view name) {
    return const_cast<Section*>(std::as_const(*this).FindSection(name));
}

const MemIniFile::Entry* MemIniFile::FindEntry(const Section& section, ustring_view key) {
    const auto found = section.keys.find(AnsiUpperCase(key));
    return found == section.keys.end() ? nullptr : &section.entries[found->second.first];
}

ustring MemIniFile::ReadString(ustring_view section, ustring_view key, ustring_view defaultValue) const {
    const Section* found = FindSection(section);
    const Entry* entry = found ? FindEntry(*found, key) : nullptr;
    return entry ? entry->value : ustring(defaultValue);
}

// Creates the section and the key when absent, each at the end of its list. An existing key keeps
// its place and its spelling, and only the value changes.
void MemIniFile::WriteString(ustring_view section, ustring_view key, ustring_view value) {
    Section* found = FindSection(section);
    if (!found) {
        AddSection(Section{ustring(section), {}, {}});
        // The name was not in the index, so the section just added is the first of its name and
        // the one later lookups will find.
        found = &sections_.back();
    }
    // The cast is sound because the entry belongs to a section reached through a non-const
    // pointer.
    if (auto* entry = const_cast<Entry*>(FindEntry(*found, key))) {
        entry->value = value;
    } else {
        found->Add(Entry{ustring(key), ustring(value), true});
    }
    modified_ = true;
}

void MemIniFile::ReadSection(ustring_view section, Strings& keys) const {
    keys.BeginUpdate();
    const auto endUpdate = MakeScopeGuard([&] { keys.EndUpdate(); });
    keys.Clear();
    if (const Section* found = FindSection(section))
        for (const auto& entry : found->entries)
            if (entry.isValue && !entry.erased) keys.Add(entry.key);
}

void MemIniFile::ReadSections(Strings& sections) const {
    sections.BeginUpdate();
    const auto endUpdate = MakeScopeGuard([&] { sections.EndUpdate(); });
    sections.Clear();
    // A repeated name is listed once: only the section that the index names as first passes this
    // test.
    for (const auto& section : sections_)
        if (!section.erased && FindSection(section.name) == &section) sections.Add(section.name);
}

void MemIniFile::ReadSectionValues(ustring_view section, Strings& values) const {
    values.BeginUpdate();
    const auto endUpdate = MakeScopeGuard([&] { values.EndUpdate(); });
    values.Clear();
    if (const Section* found = FindSection(section))
        for (const auto& entry : found->entries)
            if (entry.isValue && !entry.erased) values.Add(entry.key + u"=" + entry.value);
}

// Every section of the name goes: the index names the first of them, each
// the next.
void MemIniFile::EraseSection(ustring_view section) {
    const auto found = sectionIndex_.find(AnsiUpperCase(section));
    if (found == sectionIndex_.end()) return;
    // EraseSectionAt leaves nextOfName untouched, which lets the loop step on from a section it
    // has just erased.
    for (std::size_t at = found->second.first; at != kNone; at = sections_[at].nextOfName) EraseSectionAt(at);
    // Dropped before the sweep, since ReindexSections clears the index and would leave this
    // iterator invalid.
    sectionIndex_.erase(found);
    if (erasedSections_ * 2 > sections_.size()) {
        std::erase_if(sections_, [](const Section& s) { return s.erased; });
        erasedSections_ = 0;
        ReindexSections();
    }
    modified_ = true;
}

// The section stays in place, empty and marked, so the positions the index
// holds stay right until the marked ones are swept together.
void MemIniFile::EraseSectionAt(std::size_t position) {
    Section& section = sections_[position];
    section.erased = true;
    section.entries = {};
    section.keys = {};
    ++erasedSections_;
}

void MemIniFile::DeleteKey(ustring_view section, ustring_view key) {
    Section* found = FindSection(section);
    if (!found) return;
    const Entry* entry = FindEntry(*found, key);
    if (!entry) return;
    // The entry points into the section's own vector, so the difference is its position. Erase may
    // compact that vector, after which the pointer must not be used.
    found->Erase(static_cast<std::size_t>(entry - found->entries.data()));
    modified_ = true;
}

bool MemIniFile::ValueExists(ustring_view section, ustring_view key) const {
    const Section* found = FindSection(section);
    return found && FindEntry(*found, key);
}

// Writes even when nothing changed; IniFile adds that check. The mark is cleared after the save,
// so a save that raises leaves the content modified.
void MemIniFile::UpdateFile() {
    if (FileName().empty()) return;
    StringList lines;
    GetStrings(lines);
    lines.SaveToFile(FileName());
    modified_ = false;
}

void MemIniFile::GetStrings(Strings& lines) const {
    lines.BeginUpdate();
    const auto endUpdate = MakeScopeGuard([&] { lines.EndUpdate(); });
    lines.Clear();
    for (const auto& section : sections_) {
        if (section.erased) continue;
        lines.Add(u"[" + section.name + u"]");
        for (const auto& entry : section.entries)
            if (!entry.erased) lines.Add(entry.isValue ? entry.key + u"=" + entry.value : entry.key);
        // The blank line parts the sections; SetStrings skips blank lines, so they do not pile up
        // over repeated saves.
        lines.Add(ustring());
    }
}

void MemIniFile::SetStrings(const Strings& lines) {
    ResetSections();
    for (int i = 0; i < lines.Count(); ++i) {
        const ustring line = Trim(lines.Get(i));
        if (line.empty()) continue;
        if (line.front() == u'[' && line.back() == u']' && line.size() >= 2) {
            // A repeated header starts another section of that name rather than continuing the
            // first.
            AddSection(Section{Trim(ustring_view(line).substr(1, line.size() - 2)), {}, {}});
            continue;
        }
        // Lines before the first section belong to none and are dropped.
        if (sections_.empty()) continue;
        // The first "=" divides the line: "a = b=c" gives key "a" and value "b=c". A ";" line
        // stays a comment even with "=" in it, and a line without "=" is kept whole.
        const std::size_t separator = line.find(u'=');
        if (line.front() == u';' || separator == ustring::npos) {
            sections_.back().Add(Entry{line, ustring(), false});
        } else {
            sections_.back().Add(Entry{Trim(ustring_view(line).substr(0, separator)),
                                       Trim(ustring_view(line).substr(separator + 1)), true});
        }
    }
    modified_ = true;
}

void MemIniFile::Clear() {
    ResetSections();
    modified_ = true;
}

// Without reload the content and its modified mark stay, and the next UpdateFile writes them under
// the new name.
void MemIniFile::Rename(ustring fileName, bool reload) {
    SetFileName(std::move(fileName));
    if (reload) LoadFile();
}

} // namespace cl
