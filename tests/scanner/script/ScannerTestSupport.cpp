/*
 * Turns tokens, positions and message lists into short ASCII strings, so that tests can compare
 * whole scans with literals. ScanAll joins the token descriptions, and ReaderOver prepares a
 * scanner for the statement readers, which expect a current token.
 */
#include "tests/scanner/script/ScannerTestSupport.h"

#include "classlib/text/CodePage.h"
#include "scanner/messages/TPYMResLangManager.h"

using namespace scan;

namespace scanner_test {

// Each UTF-16 unit from 128 up becomes one "?", so a surrogate pair gives two.
std::string Narrow(cl::ustring_view text) {
    std::string result;
    for (char16_t c : text) result.push_back(c < 128 ? static_cast<char>(c) : '?');
    return result;
}

cl::ustring Wide(std::string_view ascii) {
    return cl::ustring(ascii.begin(), ascii.end());
}

std::string Describe(const TPYMToken& token) {
    std::string name = Narrow(token.ClassName());
    // The longer prefix comes before "TPYM", which would otherwise turn TPYMTokenString into
    // "TokenString".
    for (const char* prefix : {"TPYMToken", "TWNTToken", "TPYM"})
        if (name.rfind(prefix, 0) == 0) {
            name.erase(0, std::char_traits<char>::length(prefix));
            break;
        }
    return name + ":" + token.Text();
}

std::string At(const TPYMTextPos& pos) {
    return std::to_string(pos.Line()) + ":" + std::to_string(pos.Col());
}

std::string Describe(const TPYMMsgList& list) {
    std::string result;
    for (int i = 0; i < list.Count(); ++i) {
        if (!result.empty()) result += ' ';
        result += Narrow(list.MsgAt(i)->TextKey()) + "@" + At(list.MsgAt(i)->Pos());
    }
    return result;
}

std::string ScanAll(TPYMScanner& scanner) {
    std::string result;
    // The guard ends a scan that never reaches the end token, so a test fails instead of hanging.
    for (int guard = 0; guard < 10000; ++guard) {
        const TPYMToken* token = scanner.NextToken();
        if (token->InheritsFrom(TPYMTokenEOF::StaticClassInfo())) break;
        if (!result.empty()) result += ' ';
        result += Describe(*token);
    }
    return result;
}

std::unique_ptr<TWNTScanner> ReaderOver(std::string bytes, TPYMMsgList& list) {
    auto scanner = ScannerOver<TWNTScanner>(std::move(bytes), list);
    scanner->NextToken();
    return scanner;
}

void UseEnglish() {
    PYMLangManager().SetLangID(u"en");
}

} // namespace scanner_test
