/*
 * Builds the richer list operations on a few overridable ones such as Count, Get, Insert, Delete
 * and Clear, so a descendant supplies storage and inherits name=value access, line and delimited
 * text, and loading and saving. Loading runs from bytes through DecodeText to SetText; saving runs
 * from Text through the system code page. Operations of several steps are bracketed by BeginUpdate
 * and EndUpdate, which nest through a counter, and a scope guard closes the bracket even when a
 * step throws. Descendants learn of the outermost bracket through SetUpdateState.
 */
#include "classlib/text/Strings.h"

#include "classlib/core/Exception.h"
#include "classlib/core/ScopeGuard.h"
#include "classlib/io/FileStream.h"
#include "classlib/io/SafeFileWriter.h"
#include "classlib/io/Stream.h"
#include "classlib/text/CodePage.h"
#include "classlib/text/StrUtils.h"
#include "classlib/text/Utf8.h"

namespace cl {

namespace {

// Decodes file bytes: a byte-order mark picks UTF-8 or UTF-16LE, otherwise the
// bytes are in the system code page.
ustring DecodeText(astring_view bytes) {
    // The mark itself is cut off. substr clips, so input shorter than the mark simply does not
    // match.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") return Utf8Decode(bytes.substr(3));
    if (bytes.substr(0, 2) == "\xFF\xFE") {
        ustring text;
        text.reserve(bytes.size() / 2);
        // Starts behind the mark and takes the low byte first: 41 00 becomes U+0041. An odd last
        // byte is dropped.
        for (std::size_t i = 2; i + 1 < bytes.size(); i += 2)
            text += static_cast<char16_t>(static_cast<std::uint8_t>(bytes[i]) |
                                          (static_cast<std::uint8_t>(bytes[i + 1]) << 8));
        return text;
    }
    return CodePage::System().ToUnicode(bytes);
}

// Doubles each quote inside the item, the form SplitDelimited turns back into one: a"b becomes
// "a""b".
ustring QuotedItem(const ustring& item, char16_t quote) {
    ustring result(1, quote);
    for (char16_t c : item) {
        result += c;
        if (c == quote) result += quote;
    }
    result += quote;
    return result;
}

} // namespace

// The base keeps no objects; a descendant that does must override this together with SetObjects,
// or AddObject loses the pointer.
void* Strings::Objects(int) const {
    return nullptr;
}

void Strings::SetObjects(int, void*) {}

int Strings::Add(const ustring& text) {
    const int index = Count();
    Insert(index, text);
    return index;
}

int Strings::AddObject(const ustring& text, void* object) {
    const int index = Add(text);
    // An overriding Add may return -1 for a text it dropped, as StringList does with ignored
    // duplicates; there is then no entry to attach the object to.
    if (index >= 0) SetObjects(index, object);
    return index;
}

void Strings::InsertObject(int index, const ustring& text, void* object) {
    Insert(index, text);
    SetObjects(index, object);
}

void Strings::AddStrings(const Strings& source) {
    BeginUpdate();
    const auto endUpdate = MakeScopeGuard([this] { EndUpdate(); });
    for (int i = 0; i < source.Count(); ++i) AddObject(source.Get(i), source.Objects(i));
}

void Strings::Assign(const Strings& source) {
    // Clear would otherwise empty the source before it is copied.
    if (&source == this) return;
    BeginUpdate();
    const auto endUpdate = MakeScopeGuard([this] { EndUpdate(); });
    Clear();
    // The bracket inside AddStrings is nested in this one, so clearing and filling count as a
    // single update.
    AddStrings(source);
}

// to is the index after the removal, so the entry ends up exactly there: moving 0 to 2 in a, b, c,
// d gives b, c, a, d. Text and object are fetched first because Delete drops them.
void Strings::Move(int from, int to) {
    if (from == to) return;
    const ustring text = Get(from);
    void* object = Objects(from);
    BeginUpdate();
    const auto endUpdate = MakeScopeGuard([this] { EndUpdate(); });
    Delete(from);
    InsertObject(to, text, object);
}

void Strings::Exchange(int a, int b) {
    const ustring textA = Get(a);
    void* objectA = Objects(a);
    BeginUpdate();
    const auto endUpdate = MakeScopeGuard([this] { EndUpdate(); });
    Put(a, Get(b));
    SetObjects(a, Objects(b));
    // Entry a already holds b's data here, so b must be filled from the saved copy.
    Put(b, textA);
    SetObjects(b, objectA);
}

int Strings::IndexOf(ustring_view text) const {
    for (int i = 0; i < Count(); ++i)
        if (CompareStrings(Get(i), text) == 0) return i;
    return -1;
}

int Strings::IndexOfName(ustring_view name) const {
    for (int i = 0; i < Count(); ++i) {
        const ustring entry = Get(i);
        const std::size_t separator = entry.find(nameValueSeparator_);
        // Only the part before the first separator is the name, so "a=b=c" is found under "a". An
        // entry without a separator has no name and is passed over.
        if (separator != ustring::npos && CompareStrings(ustring_view(entry).substr(0, separator), name) == 0) return i;
    }
    return -1;
}

// Compares addresses, so a null object finds the first entry that has none.
int Strings::IndexOfObject(const void* object) const {
    for (int i = 0; i < Count(); ++i)
        if (Objects(i) == object) return i;
    return -1;
}

// The last line gets its break too. That lets SetText restore an empty last entry: "a" and an
// empty text give two breaks and come back as two entries.
ustring Strings::Text() const {
    ustring text;
    for (int i = 0; i < Count(); ++i) {
        text += Get(i);
        text += u"\r\n";
    }
    return text;
}

// Lines may end in CR, LF or CR LF. A break at the very end starts no further entry, while two in
// a row give an empty one. text must not view an entry of this list, since Clear runs before it is
// read.
void Strings::SetText(ustring_view text) {
    BeginUpdate();
    const auto endUpdate = MakeScopeGuard([this] { EndUpdate(); });
    Clear();
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = start;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n') ++end;
        Add(ustring(text.substr(start, end - start)));
        // CR is tested before LF so that the pair counts as one break.
        if (end < text.size() && text[end] == u'\r') ++end;
        if (end < text.size() && text[end] == u'\n') ++end;
        start = end;
    }
}

ustring Strings::Names(int index) const {
    const ustring entry = Get(index);
    const std::size_t separator = entry.find(nameValueSeparator_);
    return separator == ustring::npos ? ustring() : entry.substr(0, separator);
}

ustring Strings::ValueFromIndex(int index) const {
    const ustring entry = Get(index);
    const std::size_t separator = entry.find(nameValueSeparator_);
    // For "a=" the start equals the length, which substr accepts and answers with an empty text.
    return separator == ustring::npos ? ustring() : entry.substr(separator + 1);
}

// A missing name and an empty value look the same here; IndexOfName tells them apart.
ustring Strings::Values(ustring_view name) const {
    const int index = IndexOfName(name);
    return index < 0 ? ustring() : ValueFromIndex(index);
}

void Strings::SetValues(ustring_view name, ustring_view value) {
    const int index = IndexOfName(name);
    // An empty value removes the entry instead of storing "name=", and does nothing when the name
    // is absent.
    if (value.empty()) {
        if (index >= 0) Delete(index);
        return;
    }
    ustring entry(name);
    entry += nameValueSeparator_;
    entry += value;
    if (index >= 0)
        Put(index, entry);
    else
        Add(entry);
}

ustring Strings::DelimitedText() const {
    return JoinDelimited(delimiter_, quoteChar_);
}

void Strings::SetDelimitedText(ustring_view text) {
    ParseDelimited(text, delimiter_, quoteChar_);
}

ustring Strings::CommaText() const {
    return JoinDelimited(u',', u'"');
}

void Strings::SetCommaText(ustring_view text) {
    ParseDelimited(text, u',', u'"');
}

ustring Strings::JoinDelimited(char16_t delimiter, char16_t quoteChar) const {
    // Written bare, one empty item would look like an empty list; a pair of quotes is read back as
    // one empty item.
    if (Count() == 1 && Get(0).empty()) return ustring(2, quoteChar);
    ustring result;
    for (int i = 0; i < Count(); ++i) {
        const ustring item = Get(i);
        bool quote = false;
        // Quotes whatever SplitDelimited would otherwise end or misread an item at. Empty items
        // among others need none, as the delimiters around them mark their place.
        for (char16_t c : item) quote = quote || c <= 32 || c == quoteChar || c == delimiter;
        if (i > 0) result += delimiter;
        result += quote ? QuotedItem(item, quoteChar) : item;
    }
    return result;
}

void Strings::ParseDelimited(ustring_view text, char16_t delimiter, char16_t quoteChar) {
    BeginUpdate();
    const auto endUpdate = MakeScopeGuard([this] { EndUpdate(); });
    Clear();
    // Items go through the virtual Add, so a sorted list places them by its own order and
    // duplicates rule.
    for (const ustring& item : SplitDelimited(text, delimiter, quoteChar)) Add(item);
}

void Strings::LoadFromStream(Stream& source) {
    const std::int64_t left = source.Remaining();
    const astring bytes = source.ReadBytes(static_cast<std::size_t>(left));
    // Reading and decoding finish before SetText clears the list, so a failure in either leaves
    // the old entries in place.
    SetText(DecodeText(bytes));
}

void Strings::LoadFromFile(const ustring& path) {
    FileStream file(path, fmOpenRead | fmShareDenyWrite);
    LoadFromStream(file);
}

void Strings::SaveToStream(Stream& target) const {
    // No byte-order mark is written; DecodeText reads unmarked bytes in this same code page.
    target.WriteBytes(CodePage::System().FromUnicode(Text()));
}

void Strings::SaveToFile(const ustring& path) const {
    SafeFileWriter writer(path);
    SaveToStream(writer.GetStream());
    // Reached only when the whole text was written without an exception.
    writer.Commit();
}

void Strings::BeginUpdate() {
    if (updateCount_++ == 0) SetUpdateState(true);
}

void Strings::EndUpdate() {
    // The test for a positive count makes an EndUpdate without its BeginUpdate do nothing instead
    // of driving the counter below zero.
    if (updateCount_ > 0 && --updateCount_ == 0) SetUpdateState(false);
}

void Strings::SetUpdateState(bool) {}

// IndexOf and IndexOfName both compare through this, so an override changes how texts and names
// are matched.
int Strings::CompareStrings(ustring_view a, ustring_view b) const {
    return AnsiCompareText(a, b);
}

} // namespace cl
