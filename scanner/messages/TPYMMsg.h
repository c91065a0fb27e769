// One problem found in a text: where it lies, its kind, and the section and key
// of its text in the kit's language tables with the values for the text's "%s"
// placeholders. A message owns its position.
#pragma once

#include "scanner/kit/TPYMTextPos.h"
#include "scanner/messages/TPYMMsgKind.h"

#include <initializer_list>

namespace scan {

class TPYMMsg : public TPYMObject {
    CL_CLASS(TPYMMsg, TPYMObject)
public:
    TPYMMsg();

    // The kit's constructors, run on a freshly made object: CreatePos stores a
    // copy of APos; each message class sets its kind, section and key there.
    virtual void CreatePos(const TPYMTextPos& APos);
    virtual void CreateFileNamePos(cl::ustring AFileName, const TPYMTextPos& APos);
    void CreatePosWithTextElemsArr(const TPYMTextPos& APos, TDynStringArr ATextElems);

    // A new message of AClass placed at APos (with text values when given).
    static std::unique_ptr<TPYMMsg> New(TPYMObjectClass AClass, const TPYMTextPos& APos, TDynStringArr ATextElems = {});
    template <class T>
    static std::unique_ptr<TPYMMsg> New(const TPYMTextPos& APos, TDynStringArr ATextElems = {}) {
        return New(&T::StaticClassInfo(), APos, std::move(ATextElems));
    }

    const cl::ustring& FileName() const { return FFileName; }
    void SetFileName(cl::ustring AValue) { FFileName = std::move(AValue); }
    std::int32_t HelpContext() const { return FHelpContext; }
    void SetHelpContext(std::int32_t AValue) { FHelpContext = AValue; }
    const cl::ustring& InfoKey() const { return FInfoKey; }
    void SetInfoKey(cl::ustring AValue) { FInfoKey = std::move(AValue); }
    TPYMMsgKindClass Kind() const { return FKind; }
    void SetKind(TPYMMsgKindClass AValue) { FKind = AValue; }
    std::int32_t Order() const { return FOrder; }
    void SetOrder(std::int32_t AValue) { FOrder = AValue; }
    const cl::ustring& Section() const { return FSection; }
    void SetSection(cl::ustring AValue) { FSection = std::move(AValue); }
    const cl::ustring& TextKey() const { return FTextKey; }
    void SetTextKey(cl::ustring AValue) { FTextKey = std::move(AValue); }
    const TDynStringArr& TextElems() const { return FTextElemsArr; }

    virtual const TPYMTextPos& Pos() const { return *FPos; }
    void SetPos(const TPYMTextPos& APos);
    // The text in the kit's current language with the values filled in.
    virtual cl::ustring Text() const;
    virtual cl::ustring Info() const;
    // The kind's ID followed by the help number, e.g. "E0".
    virtual cl::ustring ID() const;

    bool IsOfKind(std::initializer_list<TPYMMsgKindClass> AKinds) const;

    void Copy(const TPYMObject& AExtObject) override;

private:
    cl::ustring FFileName;
    std::int32_t FHelpContext = 0;
    cl::ustring FInfoKey;
    TPYMMsgKindClass FKind = nullptr;
    std::int32_t FOrder = 0;
    std::unique_ptr<TPYMTextPos> FPos;
    cl::ustring FSection;
    cl::ustring FTextKey;
    TDynStringArr FTextElemsArr;
};

using TPYMMsgClass = TPYMObjectClass;

// Fills the "%s" placeholders of AText with AValues, the first "%s" taking the
// first value; inserted values are never scanned again. The placeholder count
// must equal the value count, and every "%" must start a "%s" (assertions).
cl::ustring FillTextElems(cl::ustring_view AText, const TDynStringArr& AValues);

// A message class: a TPYMMsg that sets its kind, section and key in CreatePos.
#define PYM_DECLARE_MSG(Class, KindClass, SectionText, KeyText)                                                        \
    class Class : public ::scan::TPYMMsg {                                                                             \
        CL_CLASS(Class, ::scan::TPYMMsg)                                                                               \
    public:                                                                                                            \
        void CreatePos(const ::scan::TPYMTextPos& APos) override {                                                     \
            ::scan::TPYMMsg::CreatePos(APos);                                                                          \
            SetKind(&KindClass::Kind());                                                                               \
            SetSection(SectionText);                                                                                   \
            SetTextKey(KeyText);                                                                                       \
        }                                                                                                              \
    }

PYM_DECLARE_MSG(TPYMMsg_FatalError_TooManyErrors, TPYMMsgKind_FatalError, u"PYMMsgList", u"TooManyErrors");

} // namespace scan
