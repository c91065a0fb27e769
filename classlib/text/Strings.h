// The abstract list of strings with an optional untyped, non-owning object per
// entry. StringList keeps its entries in memory; controls implement Strings over
// their window messages so that their items read like any other list.
#pragma once

#include "classlib/core/Types.h"

namespace cl {

class Stream;

class Strings {
public:
    virtual ~Strings() = default;

    virtual int Count() const = 0;
    // The entry at index (a member cannot share the class's name, hence Get/Put).
    virtual ustring Get(int index) const = 0;
    virtual void Put(int index, const ustring& text) = 0;
    virtual void* Objects(int index) const;
    virtual void SetObjects(int index, void* object);
    virtual void Insert(int index, const ustring& text) = 0;
    virtual void Delete(int index) = 0;
    virtual void Clear() = 0;

    ustring operator[](int index) const { return Get(index); }

    // Appends; returns the new index (StringList: -1 when a duplicate is ignored).
    virtual int Add(const ustring& text);
    int AddObject(const ustring& text, void* object);
    void InsertObject(int index, const ustring& text, void* object);
    void AddStrings(const Strings& source);
    // Replaces the content with source's entries and objects.
    virtual void Assign(const Strings& source);
    virtual void Move(int from, int to);
    virtual void Exchange(int a, int b);

    // Case-insensitive unless the list says otherwise; -1 when absent.
    virtual int IndexOf(ustring_view text) const;
    int IndexOfName(ustring_view name) const;
    int IndexOfObject(const void* object) const;

    // Every entry followed by CR LF. Setting splits at CR LF, LF or CR; a final
    // line break adds no empty entry.
    ustring Text() const;
    void SetText(ustring_view text);

    // "name=value" entries: the name is the part before the first separator
    // (empty when there is none), the value the part after it.
    ustring Names(int index) const;
    ustring ValueFromIndex(int index) const;
    // The value of the first entry with this name (case-insensitive); "" when absent.
    ustring Values(ustring_view name) const;
    // Sets or appends "name=value"; an empty value deletes the entry.
    void SetValues(ustring_view name, ustring_view value);
    char16_t NameValueSeparator() const noexcept { return nameValueSeparator_; }
    void SetNameValueSeparator(char16_t c) noexcept { nameValueSeparator_ = c; }

    // Entries joined by the delimiter; an entry holding a blank (codes 0-32), the
    // quote or the delimiter is quoted with doubled quotes inside. A list of one
    // empty entry is two quotes.
    ustring DelimitedText() const;
    // Parses: blanks (codes 1-32) around items are skipped; an unquoted item ends
    // at a blank or the delimiter; a quoted item ends at its closing quote (a
    // doubled quote stands for one; without a closing quote the item runs to the
    // end); a delimiter that is the last character adds an empty item. NUL is an
    // ordinary character.
    void SetDelimitedText(ustring_view text);
    // DelimitedText with "," and '"'.
    ustring CommaText() const;
    void SetCommaText(ustring_view text);
    char16_t Delimiter() const noexcept { return delimiter_; }
    void SetDelimiter(char16_t c) noexcept { delimiter_ = c; }
    char16_t QuoteChar() const noexcept { return quoteChar_; }
    void SetQuoteChar(char16_t c) noexcept { quoteChar_ = c; }

    // Bytes in the system code page (UTF-8 or UTF-16LE when the text starts with
    // their byte-order mark); lines end at CR LF, LF or CR.
    void LoadFromStream(Stream& source);
    void LoadFromFile(const ustring& path);
    // System code page, CR LF after every line; files go through SafeFileWriter.
    void SaveToStream(Stream& target) const;
    void SaveToFile(const ustring& path) const;

    // Nestable; implementations may defer repainting while updating.
    void BeginUpdate();
    void EndUpdate();
    bool Updating() const noexcept { return updateCount_ > 0; }

protected:
    // Called when the update count leaves or reaches zero.
    virtual void SetUpdateState(bool updating);
    // Compares two entries for IndexOf (case-insensitive by default).
    virtual int CompareStrings(ustring_view a, ustring_view b) const;

private:
    ustring JoinDelimited(char16_t delimiter, char16_t quoteChar) const;
    void ParseDelimited(ustring_view text, char16_t delimiter, char16_t quoteChar);

    int updateCount_ = 0;
    char16_t delimiter_ = u',';
    char16_t quoteChar_ = u'"';
    char16_t nameValueSeparator_ = u'=';
};

} // namespace cl
