/*
 * Gives the kit classes their common copying and the signature record that opens their saved form.
 * Clone creates an object of the dynamic class and lets the virtual Copy fill it, while Save and
 * Load ask the virtual GetClassLSIGVER for the record, so a descendant changes both by overriding
 * it.
 */
#include "scanner/kit/TPYMObject.h"

#include "scanner/kit/PYMStreams.h"

namespace scan {

namespace {

// {5A1C3E20-7B41-4F0E-9C6D-2E8B1F4A7D01}
constexpr TLSIGVER kObjectSignature{{0x5A1C3E20, 0x7B41, 0x4F0E, {0x9C, 0x6D, 0x2E, 0x8B, 0x1F, 0x4A, 0x7D, 0x01}}, 1};

} // namespace

void TPYMObject::Copy(const TPYMObject& AExtObject) {
    cl::Assert(AExtObject.InheritsFrom(ClassType()), u"Copy: object of another class");
}

void TPYMObject::Load(cl::Stream& f) {
    const TLSIGVER own = GetClassLSIGVER();
    TLSIGVER read;
    // The class's version serves as both minimum and maximum.
    ReadAndCheckLSIGVER(f, own.SIG, own.VER, read, own.VER);
}

TLSIGVER TPYMObject::GetClassLSIGVER() const {
    return kObjectSignature;
}

void TPYMObject::Save(cl::Stream& f) const {
    WriteLSIGVER(f, GetClassLSIGVER());
}

std::unique_ptr<TPYMObject> TPYMObject::Clone() const {
    auto copy = ClassType().Create<TPYMObject>();
    copy->Copy(*this);
    return copy;
}

} // namespace scan
