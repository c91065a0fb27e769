/*
 * Keeps the available languages as sorted lower-case identifiers, chooses the current one by
 * closest match and cuts one language's text out of a tagged string. Start loads the list before
 * it selects a language, because the match runs against that list. SetLangID moves the current
 * language to the previous one, and the extracting methods can then serve either.
 */
#include "scanner/messages/TPYMLangManager.h"

#include "classlib/sys/Platform.h"
#include "classlib/text/StrUtils.h"
#include "scanner/kit/PYMStrings.h"

#include <algorithm>

namespace scan {

void TPYMLangManager::Start() {
    FAvailableLangs.clear();
    LoadAvailableLangs();
    SelectSystemLang();
}

void TPYMLangManager::AddAvailableLang(cl::ustring_view ALangID) {
    const cl::ustring id = cl::AnsiLowerCase(ALangID);
    const auto at = std::lower_bound(FAvailableLangs.begin(), FAvailableLangs.end(), id);
    // Inserting at the lower bound keeps the list sorted and free of duplicates, which the binary
    // search in IsAvailable relies on.
    if (at == FAvailableLangs.end() || *at != id) FAvailableLangs.insert(at, id);
}

bool TPYMLangManager::IsAvailable(cl::ustring_view ALangID) const {
    return std::binary_search(FAvailableLangs.begin(), FAvailableLangs.end(), ALangID);
}

void TPYMLangManager::SetLangID(cl::ustring_view AValue) {
    if (cl::AnsiLowerCase(AValue) == FLangID) return;
    FPrevLangID = FLangID;
    FLangID = FindClosestAvailable(AValue);
}

void TPYMLangManager::SelectSystemLang() {
    SetLangID(FindClosestAvailable(cl::LocaleLanguageName()));
}

cl::ustring TPYMLangManager::FindClosestAvailable(cl::ustring_view ALangID) const {
    if (FAvailableLangs.empty()) return {};
    const cl::ustring id = cl::AnsiLowerCase(ALangID);
    if (IsAvailable(id)) return id;
    // One trailing character is dropped: with "en" and "pl" available, "plk" becomes "pl" and
    // matches.
    const cl::ustring shortened = id.empty() ? id : id.substr(0, id.size() - 1);
    if (IsAvailable(shortened)) return shortened;
    // Next comes the first language that begins with the shortened form: "pt" becomes "p" and
    // finds "pl". An empty form fits the first language.
    for (const cl::ustring& language : FAvailableLangs)
        if (CommonPrefix(language, shortened).size() == shortened.size()) return language;
    return FAvailableLangs.front();
}

cl::ustring TPYMLangManager::ExtractLangStr(cl::ustring_view AValue, cl::ustring_view ALangID, bool APrevLang) const {
    const cl::ustring wanted = cl::AnsiLowerCase(APrevLang ? cl::ustring_view(FPrevLangID) : ALangID);
    cl::ustring result;
    cl::ustring tag;
    std::size_t i = 0;
    while (i < AValue.size()) {
        if (AValue[i] == u'<') {
            const std::size_t close = AValue.find(u'>', i + 1);
            if (close != cl::ustring_view::npos) {
                const cl::ustring inside = cl::AnsiLowerCase(AValue.substr(i + 1, close - i - 1));
                // An unknown tag falls through, so its "<" is copied like other text. For "pl",
                // "<en>Yes<pl>Tak" gives "Tak".
                if (IsAvailable(inside)) {
                    tag = inside;
                    i = close + 1;
                    continue;
                }
            }
            if (AValue.substr(i, 3) == u"<*>") {
                tag.clear();
                i += 3;
                continue;
            }
        }
        if (tag.empty() || tag == wanted) result.push_back(AValue[i]);
        ++i;
    }
    return result;
}

cl::ustring TPYMLangManager::ExtractStr(cl::ustring_view AValue, bool APrevLang) const {
    return ExtractLangStr(AValue, FLangID, APrevLang);
}

cl::ustring TPYMLangManager::GetStr(cl::ustring_view ASection, cl::ustring_view AKey, int, bool APrevLang) {
    cl::Assert(ASection.empty(), u"Texts with a section need a language table");
    return ExtractStr(AKey, APrevLang);
}

} // namespace scan
