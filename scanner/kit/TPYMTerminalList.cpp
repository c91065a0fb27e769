/*
 * Keeps the terminals in buckets keyed by their first character and answers two look-ups from
 * them: a whole text, or the longest terminal at a position. Registration collects items in
 * FMapArr, and BuildMap moves them into the buckets, so a look-up finds nothing before BuildMap
 * has run. Without case sensitivity, both the key and the comparison use upper-cased Unicode,
 * while lengths are still compared in 8-bit characters.
 */
#include "scanner/kit/TPYMTerminalList.h"

#include "classlib/text/CaseFold.h"
#include "classlib/text/CodePage.h"
#include "classlib/text/StrUtils.h"

#include <algorithm>

namespace scan {

namespace {

cl::ustring UpperText(cl::astring_view text) {
    return cl::AnsiUpperCase(cl::CodePage::System().ToUnicode(text));
}

} // namespace

void TPYMTerminalList::Create(bool ACaseSensitive) {
    FCaseSensitive = ACaseSensitive;
    RegisterTerminals();
    BuildMap();
}

void TPYMTerminalList::AddTerminal(cl::astring AText, TPYMTerminalClass AClass) {
    cl::Assert(!AText.empty(), u"Terminal without text");
    cl::Assert(AClass != nullptr && AClass->InheritsFrom(TPYMTerminal::StaticClassInfo()), u"Terminal class expected");
    // In a case-free table "begin" is stored as "BEGIN"; MapSymbol still hands back the spelling
    // found in the scanned text.
    if (!FCaseSensitive) AText = cl::CodePage::System().FromUnicode(UpperText(AText));
    FMapArr.push_back({std::move(AText), AClass});
}

void TPYMTerminalList::AddTerminalText(cl::astring AText) {
    AddTerminal(std::move(AText), &TPYMTerminal::StaticClassInfo());
}

char16_t TPYMTerminalList::BucketKey(char c) const {
    if (FCaseSensitive) return static_cast<unsigned char>(c);
    const cl::ustring wide = cl::CodePage::System().ToUnicode(cl::astring_view(&c, 1));
    // A byte the code page converts to nothing keeps its own value as key, so wide[0] is never
    // read from an empty string.
    return wide.empty() ? static_cast<char16_t>(static_cast<unsigned char>(c)) : cl::FoldUpper(wide[0]);
}

void TPYMTerminalList::BuildMap() {
    for (TPYMTerminalMapItem& item : FMapArr) {
        // The key is taken before the item is moved away. Reading the first character relies on
        // AddTerminal refusing empty texts.
        Bucket& bucket = FMap[BucketKey(item.TokenText[0])];
        bucket.items.push_back(std::move(item));
    }
    for (auto& [key, bucket] : FMap) {
        // Longest first; equal lengths stay in registration order.
        std::stable_sort(bucket.items.begin(), bucket.items.end(),
                         [](const TPYMTerminalMapItem& a, const TPYMTerminalMapItem& b) {
                             return a.TokenText.size() > b.TokenText.size();
                         });
        // Matching reads items and upperTexts by the same index, so this list is rebuilt after
        // sorting. A case-sensitive table gets empty entries to keep the two equally long.
        bucket.upperTexts.clear();
        for (const TPYMTerminalMapItem& item : bucket.items)
            bucket.upperTexts.push_back(FCaseSensitive ? cl::ustring() : UpperText(item.TokenText));
    }
    FMapArr.clear();
}

bool TPYMTerminalList::Matches(const TPYMTerminalMapItem& AItem, const cl::ustring& AUpperText,
                               cl::astring_view ACandidate) const {
    if (FCaseSensitive) return ACandidate == AItem.TokenText;
    return UpperText(ACandidate) == AUpperText;
}

TPYMTerminalClass TPYMTerminalList::MapTokenText(cl::astring_view AText) const {
    cl::Assert(!AText.empty(), u"Empty token text");
    const auto found = FMap.find(BucketKey(AText[0]));
    if (found == FMap.end()) return nullptr;
    const Bucket& bucket = found->second;
    for (std::size_t i = 0; i < bucket.items.size(); ++i)
        if (bucket.items[i].TokenText.size() == AText.size() && Matches(bucket.items[i], bucket.upperTexts[i], AText))
            return bucket.items[i].TerminalClass;
    return nullptr;
}

TPYMTerminalClass TPYMTerminalList::MapSymbol(const cl::astring& AText, std::int64_t APos,
                                              cl::astring& ATextRepr) const {
    ATextRepr.clear();
    if (APos < 1 || APos > static_cast<std::int64_t>(AText.size())) return nullptr;
    // Converts to a 0-based index below the text's size, so the subtraction in the length test
    // cannot wrap around.
    const std::size_t at = static_cast<std::size_t>(APos - 1);
    const auto found = FMap.find(BucketKey(AText[at]));
    if (found == FMap.end()) return nullptr;
    const Bucket& bucket = found->second;
    for (std::size_t i = 0; i < bucket.items.size(); ++i) {
        const std::size_t length = bucket.items[i].TokenText.size();
        if (length > AText.size() - at) continue;
        const cl::astring_view candidate(AText.data() + at, length);
        // The first match is the longest because of the sorting: with "<" and "<=" registered,
        // "<=1" gives "<=".
        if (Matches(bucket.items[i], bucket.upperTexts[i], candidate)) {
            ATextRepr.assign(candidate);
            return bucket.items[i].TerminalClass;
        }
    }
    return nullptr;
}

void TPYMTerminalList::Copy(const TPYMObject& AExtObject) {
    TPYMObjectList::Copy(AExtObject);
    const auto& source = static_cast<const TPYMTerminalList&>(AExtObject);
    FCaseSensitive = source.FCaseSensitive;
    FMap = source.FMap;
    FMapArr = source.FMapArr;
}

} // namespace scan
