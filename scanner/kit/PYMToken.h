// The token classes: what the scanner read, with the text as read (bytes of the
// scanned 8-bit text), a typed value where there is one, and the positions of
// its first character and just behind its last. The class hierarchy is the
// parser's vocabulary: accepting a class accepts its descendants.
#pragma once

#include "scanner/kit/TPYMTextPos.h"

namespace scan {

class TPYMToken : public TPYMObject {
    CL_CLASS(TPYMToken, TPYMObject)
public:
    TPYMToken();
    TPYMToken(const TPYMTextPos& APosBeg, const TPYMTextPos& APosFin);

    const TPYMTextPos& PosBeg() const { return *FPosBeg; }
    const TPYMTextPos& PosFin() const { return *FPosFin; }
    // Stores a copy; giving the position object the token already holds changes nothing.
    void SetPosBeg(const TPYMTextPos& APos);
    void SetPosFin(const TPYMTextPos& APos);

    virtual cl::astring Text() const { return {}; }
    // A token without text cannot take one (assertion failure).
    virtual void SetText(cl::astring AText);

    void Copy(const TPYMObject& AExtObject) override;

private:
    std::unique_ptr<TPYMTextPos> FPosBeg;
    std::unique_ptr<TPYMTextPos> FPosFin;
};

class TPYMTokenBOF : public TPYMToken {
    CL_CLASS(TPYMTokenBOF, TPYMToken)
public:
    using TPYMToken::TPYMToken;
    TPYMTokenBOF() = default;
};

class TPYMTokenEOF : public TPYMToken {
    CL_CLASS(TPYMTokenEOF, TPYMToken)
public:
    using TPYMToken::TPYMToken;
    TPYMTokenEOF() = default;
};

class TPYMTokenText : public TPYMToken {
    CL_CLASS(TPYMTokenText, TPYMToken)
public:
    TPYMTokenText() = default;
    TPYMTokenText(const TPYMTextPos& APosBeg, const TPYMTextPos& APosFin, cl::astring AText);

    cl::astring Text() const override { return FText; }
    void SetText(cl::astring AText) override { FText = std::move(AText); }

    void Copy(const TPYMObject& AExtObject) override;

private:
    cl::astring FText;
};

// A token of a text class made through its descriptor (terminals come this way).
std::unique_ptr<TPYMTokenText> CreateTokenText(TPYMObjectClass AClass, const TPYMTextPos& APosBeg,
                                               const TPYMTextPos& APosFin, cl::astring AText);

#define PYM_DECLARE_TEXT_TOKEN(Class, Parent)                                                                          \
    class Class : public Parent {                                                                                      \
        CL_CLASS(Class, Parent)                                                                                        \
    public:                                                                                                            \
        Class() = default;                                                                                             \
        Class(const ::scan::TPYMTextPos& APosBeg, const ::scan::TPYMTextPos& APosFin, ::cl::astring AText)             \
            : Parent(APosBeg, APosFin, std::move(AText)) {}                                                            \
    }

PYM_DECLARE_TEXT_TOKEN(TPYMTokenUnknown, TPYMTokenText);
PYM_DECLARE_TEXT_TOKEN(TPYMTokenString, TPYMTokenText);
PYM_DECLARE_TEXT_TOKEN(TPYMTokenStringMultiLine, TPYMTokenString);
PYM_DECLARE_TEXT_TOKEN(TPYMTokenIdentifier, TPYMTokenText);
PYM_DECLARE_TEXT_TOKEN(TPYMTerminal, TPYMTokenText);

class TPYMTokenNumber : public TPYMTokenText {
    CL_CLASS(TPYMTokenNumber, TPYMTokenText)
public:
    using TPYMTokenText::TPYMTokenText;
    virtual cl::astring AsString() const = 0;
};

class TPYMTokenInteger : public TPYMTokenNumber {
    CL_CLASS(TPYMTokenInteger, TPYMTokenNumber)
public:
    TPYMTokenInteger() = default;
    TPYMTokenInteger(const TPYMTextPos& APosBeg, const TPYMTextPos& APosFin, cl::astring AText, std::int32_t AValue);
    std::int32_t Value() const { return FValue; }
    void SetValue(std::int32_t AValue) { FValue = AValue; }
    cl::astring AsString() const override;
    void Copy(const TPYMObject& AExtObject) override;

private:
    std::int32_t FValue = 0;
};

class TPYMTokenFloat : public TPYMTokenNumber {
    CL_CLASS(TPYMTokenFloat, TPYMTokenNumber)
public:
    TPYMTokenFloat() = default;
    TPYMTokenFloat(const TPYMTextPos& APosBeg, const TPYMTextPos& APosFin, cl::astring AText, double AValue);
    double Value() const { return FValue; }
    void SetValue(double AValue) { FValue = AValue; }
    // Formatted like "%g": six significant digits.
    cl::astring AsString() const override;
    void Copy(const TPYMObject& AExtObject) override;

private:
    double FValue = 0;
};

CL_DECLARE_EXCEPTION(EPYMInvalidBinData, EPYM);

class TPYMTokenBinData : public TPYMTokenText {
    CL_CLASS(TPYMTokenBinData, TPYMTokenText)
public:
    TPYMTokenBinData() = default;
    // ATextRepr: the characters after "$", an even number (at least two) of
    // hexadecimal digits; anything else raises EPYMInvalidBinData.
    TPYMTokenBinData(const TPYMTextPos& APosBeg, const TPYMTextPos& APosFin, cl::astring ATextRepr);
    const TDynByteArr& BinData() const { return FBinData; }
    void Copy(const TPYMObject& AExtObject) override;

private:
    TDynByteArr FBinData;
};

using TPYMTokenClass = TPYMObjectClass;
using TPYMTerminalClass = TPYMObjectClass;

} // namespace scan
