// The reader of the data-script syntax: the kit's scanner with the data-script
// terminals and long strings, and one operation per kind of value. Each value
// operation either consumes its whole statement or leaves the text as it was
// when the name does not match; syntax problems go to the message list.
#pragma once

#include "scanner/kit/TPYMScanner.h"
#include "scanner/script/WNTListElems.h"
#include "scanner/script/WNTToken.h"

namespace scan {

class TPYMLangManager;

class TWNTScanner : public TPYMScanner {
    CL_CLASS(TWNTScanner, TPYMScanner)
public:
    virtual bool AcceptDef(cl::ustring_view AIdentifier);
    virtual bool AcceptValue(cl::ustring_view AIdentifier);
    virtual bool AcceptValueBinData(cl::ustring_view AIdentifier, TDynByteArr& OutValue);
    virtual bool AcceptValueBoolean(cl::ustring_view AIdentifier, bool& OutValue);
    virtual bool AcceptValueGUID(cl::ustring_view AIdentifier, TGUID& OutValue);
    // The identifier lower-cased.
    virtual bool AcceptValueIdentifier(cl::ustring_view AIdentifier, cl::ustring& OutValue);
    virtual bool AcceptValueIdentifierList(cl::ustring_view AIdentifier, std::unique_ptr<TWNTIdentifierList>& AList);
    virtual bool AcceptValueInteger(cl::ustring_view AIdentifier, std::int32_t& OutValue);
    virtual bool AcceptValueNumber(cl::ustring_view AIdentifier, double& OutValue);
    virtual bool AcceptValueString(cl::ustring_view AIdentifier, cl::ustring& OutValue, bool LongStringAllowed,
                                   const TPYMLangManager* ALM);
    virtual bool AcceptValueStringList(cl::ustring_view AIdentifier, std::unique_ptr<TWNTStringList>& AList,
                                       bool LongStringAllowed, const TPYMLangManager* ALM);
    bool AcceptValueIntegerList(cl::ustring_view AIdentifier, std::unique_ptr<TWNTIntegerList>& AList);
    bool AcceptValueNumberList(cl::ustring_view AIdentifier, std::unique_ptr<TWNTNumberList>& AList);

    // Accept(ATokenClass), or report AMsgClass at the current token and, when
    // asked, skip to the end of the statement.
    bool AcceptIfNotMsgAtCurPos(TPYMTokenClass ATokenClass, TPYMMsgClass AMsgClass, bool ASkipToInstrEnd);
    void SkipToInstrEnd(bool AInstrSepError);
    bool GetNumber(double& OutValue);
    // The identifier as written, compound parts joined by "@".
    bool GetIdentifier(cl::ustring& AOutIdentifier);
    bool GetString(cl::ustring& AOutString);
    void CheckLangStr(const cl::ustring& AString, const TPYMLangManager* ALM);
    void AcceptDefEndInstrSep();
    void SkipToDefEnd(const TPYMTextPos& APosBeg);
    // The statement must hold a string with a GUID equal to ALSIG (else ESIGErr).
    bool AcceptAndCheckValueLSIG(cl::ustring_view AIdentifier, const TGUID& ALSIG);
    // The statement's integer must have its low byte in the range (else EVERErr).
    bool AcceptAndCheckValueVER(cl::ustring_view AIdentifier, std::uint8_t AMinVER, std::uint8_t AMaxVer);

    bool AcceptListOfIdentifier(std::unique_ptr<TWNTIdentifierList>& AList);
    bool AcceptListOfInteger(std::unique_ptr<TWNTIntegerList>& AList);
    bool AcceptListOfNumber(std::unique_ptr<TWNTNumberList>& AList);
    bool AcceptListOfString(std::unique_ptr<TWNTStringList>& AList);

protected:
    void SetDefaults() override;

private:
    // One element read for a list: the token to keep, or nothing on failure.
    using ElemReader = std::unique_ptr<TPYMToken> (TWNTScanner::*)();
    std::unique_ptr<TPYMToken> ReadIdentifierElem();
    std::unique_ptr<TPYMToken> ReadIntegerElem();
    std::unique_ptr<TPYMToken> ReadNumberElem();
    std::unique_ptr<TPYMToken> ReadStringElem();
    template <class List, class Elem>
    bool AcceptListOf(std::unique_ptr<List>& AList, ElemReader AReadElem);
    bool GetIdentifierToken(cl::astring& AText, std::unique_ptr<TPYMTextPos>& APosFin);
    void ExpectInstrSep();
};

} // namespace scan
