// INI settings held in memory, loaded from a file (when it exists) or from
// strings. Section and key order is kept; lookups ignore case and take the first
// match; ";" lines are comments (kept in place when the file is written back,
// never read as keys); blanks around keys and values are trimmed. UpdateFile
// writes the whole content through SafeFileWriter. Sections and keys are
// indexed by their upper-cased names, so a lookup costs the same in a section
// of ten keys as in one of a hundred thousand (numbered lists read key by key).
#pragma once

#include "classlib/io/CustomIniFile.h"

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace cl {

class MemIniFile : public CustomIniFile {
public:
    // No file: UpdateFile does nothing until Rename gives one.
    MemIniFile();
    // Loads fileName when it exists (system code page, or UTF-8/UTF-16 with a
    // byte-order mark); raises EFOpenError when it exists but cannot be read.
    explicit MemIniFile(ustring fileName);

    ustring ReadString(ustring_view section, ustring_view key, ustring_view defaultValue) const override;
    void WriteString(ustring_view section, ustring_view key, ustring_view value) override;
    void ReadSection(ustring_view section, Strings& keys) const override;
    void ReadSections(Strings& sections) const override;
    void ReadSectionValues(ustring_view section, Strings& values) const override;
    void EraseSection(ustring_view section) override;
    void DeleteKey(ustring_view section, ustring_view key) override;
    bool ValueExists(ustring_view section, ustring_view key) const override;
    // Raises EFCreateError or EWriteError when the file cannot be written.
    void UpdateFile() override;

    // The content as INI lines, sections in order.
    void GetStrings(Strings& lines) const;
    // Replaces the content by parsing lines.
    void SetStrings(const Strings& lines);
    void Clear();
    // Changes the file that UpdateFile writes; reload reads the new file.
    void Rename(ustring fileName, bool reload);
    // True when the content changed since it was loaded or written.
    bool Modified() const noexcept { return modified_; }

protected:
    void SetModified(bool modified) noexcept { modified_ = modified; }

private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    struct Entry {
        ustring key; // for a comment or a line without "=": the line itself
        ustring value;
        bool isValue = true;
        bool erased = false;
        // The next value entry of the same name, kNone after the last.
        std::size_t nextOfName = kNone;
    };
    // Upper-cased name -> the positions of the first and the last of that
    // name; the ones between are linked through their nextOfName, so that a
    // delete of the first finds the next of its name at once however many
    // names repeat.
    struct NamePlaces {
        std::size_t first;
        std::size_t last;
    };
    using NameIndex = std::unordered_map<ustring, NamePlaces>;
    // A delete marks its entry erased and leaves the others where they are,
    // so the index stays right without being rebuilt; the erased entries go
    // when they are half of the list, which keeps deleting every key linear.
    struct Section {
        ustring name;
        std::vector<Entry> entries;
        NameIndex keys; // of the value entries
        std::size_t erasedEntries = 0;
        bool erased = false;
        // The next section of the same name, kNone after the last.
        std::size_t nextOfName = kNone;

        void Add(Entry entry);
        void Reindex();
        void Erase(std::size_t position);
    };

    void LoadFile();
    void AddSection(Section section);
    void ReindexSections();
    void EraseSectionAt(std::size_t position);
    void ResetSections();
    const Section* FindSection(ustring_view name) const;
    Section* FindSection(ustring_view name);
    static const Entry* FindEntry(const Section& section, ustring_view key);

    std::vector<Section> sections_;
    NameIndex sectionIndex_;
    std::size_t erasedSections_ = 0;
    bool modified_ = false;
};

} // namespace cl
