// The scanner: cuts an 8-bit text into tokens, one per NextToken, by lexical
// rules held as data (SetDefaults fills them; a language overrides it) and
// reports every lexical problem as a message into the caller's message list,
// which decides whether the scanning stops.
#pragma once

#include "scanner/kit/PYMToken.h"
#include "scanner/kit/TPYMTerminalList.h"
#include "scanner/messages/TPYMMsgList.h"

namespace cl {
class Stream;
}

namespace scan {

class TPYMScanner : public TPYMObject {
    CL_CLASS(TPYMScanner, TPYMObject)
public:
    TPYMScanner() = default;
    ~TPYMScanner() override;

    // A ready scanner of class T (its own SetDefaults applies). The message list
    // is the caller's and must outlive the scanner.
    template <class T>
    static std::unique_ptr<T> New(TPYMMsgList* AMsgList) {
        auto scanner = std::make_unique<T>();
        scanner->Create(AMsgList);
        return scanner;
    }
    // The text is every byte from the stream's position to its end.
    template <class T>
    static std::unique_ptr<T> CreateFromStream(cl::Stream& AStream, TPYMMsgList* AMsgList) {
        auto scanner = New<T>(AMsgList);
        scanner->ReadTextFrom(AStream);
        return scanner;
    }
    // The text is AString in the system's 8-bit code page.
    template <class T>
    static std::unique_ptr<T> CreateFromString(cl::ustring_view AString, TPYMMsgList* AMsgList) {
        auto scanner = New<T>(AMsgList);
        scanner->SetUnicodeText(AString);
        return scanner;
    }

    // The kit's constructor: start position, start token, settings (checked).
    virtual void Create(TPYMMsgList* AMsgList);
    // A scanner holds a reading in progress and is never copied (assertion failure).
    void Copy(const TPYMObject& AExtObject) override;

    TPYMToken* CurToken() const { return FCurToken.get(); }
    TPYMToken* PrevToken() const { return FPrevToken.get(); }
    TPYMMsgList* MsgList() const { return FMsgList; }
    void SetMsgList(TPYMMsgList* AMsgList) { FMsgList = AMsgList; }
    const cl::astring& Text() const { return FText; }
    void SetText(cl::astring AText);
    const TPYMTextPos& CurPos() const { return *FCurPos; }

    // Scans the next token and makes it current; the token stays valid until the
    // second NextToken after it. When a message stops the scanning (an exception
    // from the message list), the current token stays as it was.
    virtual TPYMToken* NextToken();
    virtual bool Accept(TPYMTokenClass ATokenClass);
    template <class T>
    bool Accept() {
        return Accept(&T::StaticClassInfo());
    }
    virtual bool AcceptIdentifier(cl::ustring_view AIdentifier);
    virtual void SkipToToken(TPYMTokenClass ATokenClass, bool ACheckErrors);

    // Report a message at the scanning position or at APos, when errors are checked.
    void Msg(TPYMMsgClass AMsgClass, TDynStringArr ATextElems = {});
    void MsgAtPos(TPYMMsgClass AMsgClass, const TPYMTextPos& APos, TDynStringArr ATextElems = {});

    bool CurTokenIs(TPYMTokenClass ATokenClass) const { return FCurToken->InheritsFrom(*ATokenClass); }
    // The identifier-name comparison of this scanner (case-free unless case-sensitive).
    bool SameName(cl::astring_view AText, cl::ustring_view AName) const;

protected:
    // The scanning position with the current and previous token, for look-ahead.
    struct State {
        std::unique_ptr<TPYMTextPos> Pos;
        std::unique_ptr<TPYMToken> Cur;
        std::unique_ptr<TPYMToken> Prev;
    };
    State SaveState() const;
    void RestoreState(State AState);

    virtual void SetDefaults();
    virtual int MultiLineCommentIndex() const;
    virtual int SingleLineCommentIndex() const;
    virtual void Advance(std::int64_t N);
    // Each Scan answers whether it applied; an applied scan may leave AToken
    // empty (bad binary data), and scanning then goes on.
    virtual bool ScanBinData(std::unique_ptr<TPYMToken>& AToken);
    virtual bool ScanIdentifier(std::unique_ptr<TPYMToken>& AToken);
    virtual bool ScanLongString(std::unique_ptr<TPYMToken>& AToken);
    virtual std::unique_ptr<TPYMToken> ReadLongString();
    virtual bool ScanNumber(std::unique_ptr<TPYMToken>& AToken);
    virtual bool ScanShortString(std::unique_ptr<TPYMToken>& AToken);
    virtual std::unique_ptr<TPYMToken> ReadShortString();
    virtual bool ScanString(std::unique_ptr<TPYMToken>& AToken);
    virtual bool ScanSymbol(std::unique_ptr<TPYMToken>& AToken);
    virtual void SkipBlanks();
    virtual void SkipBlanksAndComments();
    virtual void SkipMultiLineComment(int AIndex);
    virtual void SkipSingleLineComment();

    TPYMCharSet FBlankChars;
    bool FCaseSensitive = false;
    cl::astring FEOLnChars;
    TPYMCharSet FIdentifierFirstChars;
    TPYMCharSet FIdentifierNextChars;
    cl::astring FLongStringDelimiterLeft;
    cl::astring FLongStringDelimiterRight;
    bool FMultiLineComments = false;
    std::vector<cl::astring> FMultiLineCommentPrefixes;
    std::vector<cl::astring> FMultiLineCommentSuffixes;
    TPYMCharSet FNumberFirstChars;
    TPYMCharSet FNumberNextChars;
    cl::astring FShortStringDelimiterLeft;
    cl::astring FShortStringDelimiterRight;
    bool FSingleLineComments = false;
    std::vector<cl::astring> FSingleLineCommentPrefixes;
    bool FSupportsLongStrings = false;
    std::unique_ptr<TPYMTerminalList> FTerminalList;

private:
    void ReadTextFrom(cl::Stream& AStream);
    void SetUnicodeText(cl::ustring_view AString);
    void CheckSettings() const;
    bool AtEnd() const;
    // The byte at the scanning position; the caller checks AtEnd first.
    unsigned char CurChar() const;
    bool StartsAt(std::int64_t AAbsPos, cl::astring_view AWhat) const;
    cl::astring TextFrom(std::int64_t AAbsPos) const;
    std::unique_ptr<TPYMToken> ReadDelimitedString(const cl::astring& AOpener, const cl::astring& ACloser,
                                                   bool AMultiLine);

    bool FCheckErrors = true;
    std::unique_ptr<TPYMTextPos> FCurPos;
    std::unique_ptr<TPYMToken> FCurToken;
    TPYMMsgList* FMsgList = nullptr; // not owned
    std::unique_ptr<TPYMToken> FPrevToken;
    cl::astring FText;
};

} // namespace scan
