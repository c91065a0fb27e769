/*
 * Holds the data of one message and builds its text only when asked. New makes an object of the
 * given class and runs CreatePosWithTextElemsArr, which goes through the virtual CreatePos, so a
 * derived class can set its kind, section and key there. Text and Info look their keys up at each
 * call and store no result.
 */
#include "scanner/messages/TPYMMsg.h"

#include "classlib/text/StrUtils.h"
#include "scanner/messages/TPYMResLangManager.h"

namespace scan {

TPYMMsg::TPYMMsg() : FPos(std::make_unique<TPYMTextPos>()) {}

void TPYMMsg::CreatePos(const TPYMTextPos& APos) {
    SetPos(APos);
}

void TPYMMsg::CreateFileNamePos(cl::ustring AFileName, const TPYMTextPos& APos) {
    CreatePos(APos);
    FFileName = std::move(AFileName);
}

void TPYMMsg::CreatePosWithTextElemsArr(const TPYMTextPos& APos, TDynStringArr ATextElems) {
    CreatePos(APos);
    FTextElemsArr = std::move(ATextElems);
}

std::unique_ptr<TPYMMsg> TPYMMsg::New(TPYMObjectClass AClass, const TPYMTextPos& APos, TDynStringArr ATextElems) {
    auto message = CreateInstanceOf<TPYMMsg>(AClass);
    message->CreatePosWithTextElemsArr(APos, std::move(ATextElems));
    return message;
}

void TPYMMsg::SetPos(const TPYMTextPos& APos) {
    if (&APos != FPos.get()) FPos = CloneOf(APos);
}

cl::ustring FillTextElems(cl::ustring_view AText, const TDynStringArr& AValues) {
    std::vector<std::size_t> placeholders;
    // The search resumes two characters on, just behind the "%s" it has found.
    for (std::size_t i = AText.find(u'%'); i != cl::ustring_view::npos; i = AText.find(u'%', i + 2)) {
        cl::Assert(i + 1 < AText.size() && AText[i + 1] == u's', u"Message text: \"%\" without \"s\"");
        placeholders.push_back(i);
    }
    // Equal counts keep AValues[k] within range in the loop below.
    cl::Assert(placeholders.size() == AValues.size(), u"Message text: placeholders and values differ");
    cl::ustring result;
    std::size_t from = 0;
    for (std::size_t k = 0; k < placeholders.size(); ++k) {
        result.append(AText.substr(from, placeholders[k] - from));
        result.append(AValues[k]);
        // In "Line %s of %s" the placeholders stand at 5 and 11, so copying resumes at 7 and then
        // at 13, where the tail is empty.
        from = placeholders[k] + 2;
    }
    result.append(AText.substr(from));
    return result;
}

cl::ustring TPYMMsg::Text() const {
    return FillTextElems(PYMLangManager().GetStr(FSection, FTextKey), FTextElemsArr);
}

cl::ustring TPYMMsg::Info() const {
    return PYMLangManager().GetStr(FSection, FInfoKey);
}

cl::ustring TPYMMsg::ID() const {
    cl::Assert(FKind != nullptr, u"Message without a kind");
    return FKind->ID() + cl::IntToStr(FHelpContext);
}

bool TPYMMsg::IsOfKind(std::initializer_list<TPYMMsgKindClass> AKinds) const {
    // A message without a kind belongs to no kind, whereas ID asserts that one is set.
    if (FKind == nullptr) return false;
    for (TPYMMsgKindClass kind : AKinds)
        if (FKind->InheritsFrom(*kind)) return true;
    return false;
}

void TPYMMsg::Copy(const TPYMObject& AExtObject) {
    TPYMObject::Copy(AExtObject);
    const auto& source = static_cast<const TPYMMsg&>(AExtObject);
    FFileName = source.FFileName;
    FHelpContext = source.FHelpContext;
    FInfoKey = source.FInfoKey;
    FKind = source.FKind;
    FOrder = source.FOrder;
    // The position is cloned because each message owns its own; the kind is a shared descriptor,
    // so copying its pointer is enough.
    FPos = CloneOf(*source.FPos);
    FSection = source.FSection;
    FTextKey = source.FTextKey;
    FTextElemsArr = source.FTextElemsArr;
}

} // namespace scan
