// Helpers of the scanner tests: readable descriptions of tokens and messages, and
// scanners over literal bytes.
#pragma once

#include "scanner/kit/TPYMScanner.h"
#include "scanner/messages/TPYMMsgList.h"
#include "scanner/script/TWNTScanner.h"

#include <string>

namespace scanner_test {

std::string Narrow(cl::ustring_view text);
cl::ustring Wide(std::string_view ascii);

// "Identifier:abc", "Integer:-5", "EOF:" (the class name less its "TPYMToken"
// or "TWNTToken" prefix, then the text).
std::string Describe(const scan::TPYMToken& token);
// "TextKey@line:col" for each message, separated by blanks.
std::string Describe(const scan::TPYMMsgList& list);
std::string At(const scan::TPYMTextPos& pos);

// Every token up to the end token, described and separated by blanks.
std::string ScanAll(scan::TPYMScanner& scanner);

template <class T>
std::unique_ptr<T> ScannerOver(std::string bytes, scan::TPYMMsgList& list) {
    auto scanner = scan::TPYMScanner::New<T>(&list);
    scanner->SetText(std::move(bytes));
    return scanner;
}

// A data-script scanner standing on the first token of the text.
std::unique_ptr<scan::TWNTScanner> ReaderOver(std::string bytes, scan::TPYMMsgList& list);

// Makes the kit speak English in a test, whatever the machine's locale.
void UseEnglish();

} // namespace scanner_test
