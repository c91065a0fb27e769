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

void MemIniFile::LoadFile() {
    sections_.clear();
    sectionIndex_.clear();
    modified_ = false;
    if (FileName().empty() || !FileExists(FileName())) return;
    StringList lines;
    lines.LoadFromFile(FileName());
    SetStrings(lines);
    modified_ = false;
}

// AnsiSameText compares the upper-cased characters: equal names index alike.
void MemIniFile::Section::Add(Entry entry) {
    if (entry.isValue) keys.try_emplace(AnsiUpperCase(entry.key), entries.size());
    entries.push_back(std::move(entry));
}

void MemIniFile::Section::Reindex() {
    keys.clear();
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].isValue) keys.try_emplace(AnsiUpperCase(entries[i].key), i);
}

void MemIniFile::AddSection(Section section) {
    sectionIndex_.try_emplace(AnsiUpperCase(section.name), sections_.size());
    sections_.push_back(std::move(section));
}

void MemIniFile::ReindexSections() {
    sectionIndex_.clear();
    for (std::size_t i = 0; i < sections_.size(); ++i) sectionIndex_.try_emplace(AnsiUpperCase(sections_[i].name), i);
}

const MemIniFile::Section* MemIniFile::FindSection(ustring_view name) const {
    const auto found = sectionIndex_.find(AnsiUpperCase(name));
    return found == sectionIndex_.end() ? nullptr : &sections_[found->second];
}

MemIniFile::Section* MemIniFile::FindSection(ustring_view name) {
    return const_cast<Section*>(std::as_const(*this).FindSection(name));
}

const MemIniFile::Entry* MemIniFile::FindEntry(const Section& section, ustring_view key) {
    const auto found = section.keys.find(AnsiUpperCase(key));
    return found == section.keys.end() ? nullptr : &section.entries[found->second];
}

ustring MemIniFile::ReadString(ustring_view section, ustring_view key, ustring_view defaultValue) const {
    const Section* found = FindSection(section);
    const Entry* entry = found ? FindEntry(*found, key) : nullptr;
    return entry ? entry->value : ustring(defaultValue);
}

void MemIniFile::WriteString(ustring_view section, ustring_view key, ustring_view value) {
    Section* found = FindSection(section);
    if (!found) {
        AddSection(Section{ustring(section), {}, {}});
        found = &sections_.back();
    }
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
            if (entry.isValue) keys.Add(entry.key);
}

void MemIniFile::ReadSections(Strings& sections) const {
    sections.BeginUpdate();
    const auto endUpdate = MakeScopeGuard([&] { sections.EndUpdate(); });
    sections.Clear();
    for (const auto& section : sections_)
        if (FindSection(section.name) == &section) sections.Add(section.name);
}

void MemIniFile::ReadSectionValues(ustring_view section, Strings& values) const {
    values.BeginUpdate();
    const auto endUpdate = MakeScopeGuard([&] { values.EndUpdate(); });
    values.Clear();
    if (const Section* found = FindSection(section))
        for (const auto& entry : found->entries)
            if (entry.isValue) values.Add(entry.key + u"=" + entry.value);
}

void MemIniFile::EraseSection(ustring_view section) {
    const auto removed = std::remove_if(sections_.begin(), sections_.end(),
                                        [&](const Section& s) { return AnsiSameText(s.name, section); });
    if (removed == sections_.end()) return;
    sections_.erase(removed, sections_.end());
    ReindexSections();
    modified_ = true;
}

void MemIniFile::DeleteKey(ustring_view section, ustring_view key) {
    Section* found = FindSection(section);
    if (!found) return;
    const Entry* entry = FindEntry(*found, key);
    if (!entry) return;
    found->entries.erase(found->entries.begin() + (entry - found->entries.data()));
    found->Reindex();
    modified_ = true;
}

bool MemIniFile::ValueExists(ustring_view section, ustring_view key) const {
    const Section* found = FindSection(section);
    return found && FindEntry(*found, key);
}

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
        lines.Add(u"[" + section.name + u"]");
        for (const auto& entry : section.entries) lines.Add(entry.isValue ? entry.key + u"=" + entry.value : entry.key);
        lines.Add(ustring());
    }
}

void MemIniFile::SetStrings(const Strings& lines) {
    sections_.clear();
    sectionIndex_.clear();
    for (int i = 0; i < lines.Count(); ++i) {
        const ustring line = Trim(lines.Get(i));
        if (line.empty()) continue;
        if (line.front() == u'[' && line.back() == u']' && line.size() >= 2) {
            AddSection(Section{Trim(ustring_view(line).substr(1, line.size() - 2)), {}, {}});
            continue;
        }
        // Lines before the first section belong to none and are dropped.
        if (sections_.empty()) continue;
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
    sections_.clear();
    sectionIndex_.clear();
    modified_ = true;
}

void MemIniFile::Rename(ustring fileName, bool reload) {
    SetFileName(std::move(fileName));
    if (reload) LoadFile();
}

} // namespace cl
