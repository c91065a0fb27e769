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
    modified_ = false;
    if (FileName().empty() || !FileExists(FileName())) return;
    StringList lines;
    lines.LoadFromFile(FileName());
    SetStrings(lines);
    modified_ = false;
}

const MemIniFile::Section* MemIniFile::FindSection(ustring_view name) const {
    for (const auto& section : sections_)
        if (AnsiSameText(section.name, name)) return &section;
    return nullptr;
}

MemIniFile::Section* MemIniFile::FindSection(ustring_view name) {
    return const_cast<Section*>(std::as_const(*this).FindSection(name));
}

const MemIniFile::Entry* MemIniFile::FindEntry(const Section& section, ustring_view key) {
    for (const auto& entry : section.entries)
        if (entry.isValue && AnsiSameText(entry.key, key)) return &entry;
    return nullptr;
}

ustring MemIniFile::ReadString(ustring_view section, ustring_view key, ustring_view defaultValue) const {
    const Section* found = FindSection(section);
    const Entry* entry = found ? FindEntry(*found, key) : nullptr;
    return entry ? entry->value : ustring(defaultValue);
}

void MemIniFile::WriteString(ustring_view section, ustring_view key, ustring_view value) {
    Section* found = FindSection(section);
    if (!found) {
        sections_.push_back(Section{ustring(section), {}});
        found = &sections_.back();
    }
    if (auto* entry = const_cast<Entry*>(FindEntry(*found, key))) {
        entry->value = value;
    } else {
        found->entries.push_back(Entry{ustring(key), ustring(value), true});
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
    modified_ = true;
}

void MemIniFile::DeleteKey(ustring_view section, ustring_view key) {
    Section* found = FindSection(section);
    if (!found) return;
    const Entry* entry = FindEntry(*found, key);
    if (!entry) return;
    found->entries.erase(found->entries.begin() + (entry - found->entries.data()));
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
    std::vector<Section> sections;
    for (int i = 0; i < lines.Count(); ++i) {
        const ustring line = Trim(lines.Get(i));
        if (line.empty()) continue;
        if (line.front() == u'[' && line.back() == u']' && line.size() >= 2) {
            sections.push_back(Section{Trim(ustring_view(line).substr(1, line.size() - 2)), {}});
            continue;
        }
        // Lines before the first section belong to none and are dropped.
        if (sections.empty()) continue;
        const std::size_t separator = line.find(u'=');
        if (line.front() == u';' || separator == ustring::npos) {
            sections.back().entries.push_back(Entry{line, ustring(), false});
        } else {
            sections.back().entries.push_back(Entry{Trim(ustring_view(line).substr(0, separator)),
                                                    Trim(ustring_view(line).substr(separator + 1)), true});
        }
    }
    sections_ = std::move(sections);
    modified_ = true;
}

void MemIniFile::Clear() {
    sections_.clear();
    modified_ = true;
}

void MemIniFile::Rename(ustring fileName, bool reload) {
    SetFileName(std::move(fileName));
    if (reload) LoadFile();
}

} // namespace cl
