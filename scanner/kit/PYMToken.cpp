/*
 * Implements how tokens are built, deep-copied and turned back into text. Each token owns its two
 * position objects, cloned from what the caller passes, so a scanner can go on moving its own
 * position without changing tokens already made. Copy runs down the class chain: each level calls
 * the inherited Copy first, then takes over its own fields. Binary data is decoded in its
 * constructor, which raises an exception on bad digits, so no half-decoded token comes out of it.
 */
#include "scanner/kit/PYMToken.h"

#include <charconv>

namespace scan {

TPYMToken::TPYMToken() : FPosBeg(std::make_unique<TPYMTextPos>()), FPosFin(std::make_unique<TPYMTextPos>()) {}

TPYMToken::TPYMToken(const TPYMTextPos& APosBeg, const TPYMTextPos& APosFin)
    : FPosBeg(CloneOf(APosBeg)), FPosFin(CloneOf(APosFin)) {}

void TPYMToken::SetPosBeg(const TPYMTextPos& APos) {
    // When the token's own position is passed in, it is kept, so references handed out by PosBeg
    // stay valid; any other argument replaces the object and ends them.
    if (&APos != FPosBeg.get()) FPosBeg = CloneOf(APos);
}

void TPYMToken::SetPosFin(const TPYMTextPos& APos) {
    if (&APos != FPosFin.get()) FPosFin = CloneOf(APos);
}

void TPYMToken::SetText(cl::astring) {
    cl::Assert(false, u"This token holds no text");
}

void TPYMToken::Copy(const TPYMObject& AExtObject) {
    // The inherited Copy must run first: its assertion on the class is what justifies the
    // static_cast below.
    TPYMObject::Copy(AExtObject);
    const auto& source = static_cast<const TPYMToken&>(AExtObject);
    FPosBeg = CloneOf(*source.FPosBeg);
    FPosFin = CloneOf(*source.FPosFin);
}

TPYMTokenText::TPYMTokenText(const TPYMTextPos& APosBeg, const TPYMTextPos& APosFin, cl::astring AText)
    : TPYMToken(APosBeg, APosFin), FText(std::move(AText)) {}

void TPYMTokenText::Copy(const TPYMObject& AExtObject) {
    TPYMToken::Copy(AExtObject);
    FText = static_cast<const TPYMTokenText&>(AExtObject).FText;
}

std::unique_ptr<TPYMTokenText> CreateTokenText(TPYMObjectClass AClass, const TPYMTextPos& APosBeg,
                                               const TPYMTextPos& APosFin, cl::astring AText) {
    // Creation through a descriptor takes no constructor arguments, so positions and text are
    // filled in afterwards. AClass must be TPYMTokenText or a descendant, or the assertion in
    // CreateInstanceOf fails.
    auto token = CreateInstanceOf<TPYMTokenText>(AClass);
    token->SetPosBeg(APosBeg);
    token->SetPosFin(APosFin);
    token->SetText(std::move(AText));
    return token;
}

TPYMTokenInteger::TPYMTokenInteger(const TPYMTextPos& APosBeg, const TPYMTextPos& APosFin, cl::astring AText,
                                   std::int32_t AValue)
    : TPYMTokenNumber(APosBeg, APosFin, std::move(AText)), FValue(AValue) {}

cl::astring TPYMTokenInteger::AsString() const {
    // The longest 32-bit value, -2147483648, takes 11 characters.
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, FValue).ptr;
    return cl::astring(digits, end);
}

void TPYMTokenInteger::Copy(const TPYMObject& AExtObject) {
    TPYMTokenNumber::Copy(AExtObject);
    FValue = static_cast<const TPYMTokenInteger&>(AExtObject).FValue;
}

TPYMTokenFloat::TPYMTokenFloat(const TPYMTextPos& APosBeg, const TPYMTextPos& APosFin, cl::astring AText, double AValue)
    : TPYMTokenNumber(APosBeg, APosFin, std::move(AText)), FValue(AValue) {}

cl::astring TPYMTokenFloat::AsString() const {
    char digits[64];
    // Six significant digits lose precision: 1234567 becomes "1.23457e+06", so this is no exact
    // round trip; Text still holds the text given at construction.
    const auto end = std::to_chars(digits, digits + sizeof digits, FValue, std::chars_format::general, 6).ptr;
    return cl::astring(digits, end);
}

void TPYMTokenFloat::Copy(const TPYMObject& AExtObject) {
    TPYMTokenNumber::Copy(AExtObject);
    FValue = static_cast<const TPYMTokenFloat&>(AExtObject).FValue;
}

namespace {

// Answers -1 for a character that is no hexadecimal digit.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

} // namespace

// ATextRepr is copied into the base, not moved, because the body still reads it.
TPYMTokenBinData::TPYMTokenBinData(const TPYMTextPos& APosBeg, const TPYMTextPos& APosFin, cl::astring ATextRepr)
    : TPYMTokenText(APosBeg, APosFin, ATextRepr) {
    if (ATextRepr.empty() || ATextRepr.size() % 2 != 0) throw EPYMInvalidBinData();
    FBinData.reserve(ATextRepr.size() / 2);
    for (std::size_t i = 0; i < ATextRepr.size(); i += 2) {
        const int high = HexValue(ATextRepr[i]);
        const int low = HexValue(ATextRepr[i + 1]);
        if (high < 0 || low < 0) throw EPYMInvalidBinData();
        // The first digit of a pair is the high half: "1F" gives 1 * 16 + 15 = 31.
        FBinData.push_back(static_cast<std::uint8_t>(high * 16 + low));
    }
}

void TPYMTokenBinData::Copy(const TPYMObject& AExtObject) {
    TPYMTokenText::Copy(AExtObject);
    FBinData = static_cast<const TPYMTokenBinData&>(AExtObject).FBinData;
}

} // namespace scan
