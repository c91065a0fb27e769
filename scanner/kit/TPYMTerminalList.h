// The keywords and symbols of a language, each mapped to a terminal token class.
// A language's descendant registers them; look-ups answer the longest terminal
// that matches and, among equal texts, the one registered first.
#pragma once

#include "scanner/kit/PYMToken.h"
#include "scanner/kit/TPYMObjectList.h"

#include <unordered_map>
#include <vector>

namespace scan {

struct TPYMTerminalMapItem {
    cl::astring TokenText;
    TPYMTerminalClass TerminalClass = nullptr;
};

class TPYMTerminalList : public TPYMObjectList {
    CL_CLASS(TPYMTerminalList, TPYMObjectList)
public:
    TPYMTerminalList() = default;

    // A ready table of the language T.
    template <class T>
    static std::unique_ptr<T> New(bool ACaseSensitive) {
        auto table = std::make_unique<T>();
        table->Create(ACaseSensitive);
        return table;
    }

    // The kit's constructor: stores the flag, registers the terminals, builds the map.
    void Create(bool ACaseSensitive);

    bool CaseSensitive() const { return FCaseSensitive; }

    virtual void AddTerminal(cl::astring AText, TPYMTerminalClass AClass);
    virtual void RegisterTerminals() = 0;
    virtual void AddTerminalText(cl::astring AText);
    virtual void BuildMap();

    // The terminal class whose text equals AText, or nullptr.
    TPYMTerminalClass MapTokenText(cl::astring_view AText) const;
    // The longest terminal starting at the 1-based APos of AText, or nullptr;
    // ATextRepr receives the matched characters as they stand in AText.
    TPYMTerminalClass MapSymbol(const cl::astring& AText, std::int64_t APos, cl::astring& ATextRepr) const;

    void Copy(const TPYMObject& AExtObject) override;

private:
    struct Bucket {
        std::vector<TPYMTerminalMapItem> items;
        std::vector<cl::ustring> upperTexts; // the items' texts upper-cased, for case-free matching
    };
    char16_t BucketKey(char c) const;
    bool Matches(const TPYMTerminalMapItem& AItem, const cl::ustring& AUpperText, cl::astring_view ACandidate) const;

    bool FCaseSensitive = false;
    std::unordered_map<char16_t, Bucket> FMap;
    std::vector<TPYMTerminalMapItem> FMapArr;
};

} // namespace scan
