/*
 * Makes questions through the factory function given to the kind; copying and loading both start
 * from a new empty question, which then fills itself.
 */
#include "questions/kinds/TZyrQKind.h"

#include "questions/kinds/TZyrQ.h"

using scan::TWNTScanner;
using xw::TXWSPSSVarList;

namespace qs {

std::unique_ptr<TZyrQ> TZyrQKind::CreateWith() const {
    return factory_();
}

std::unique_ptr<TZyrQ> TZyrQKind::CopyPrivate(const TZyrQ& templateQ) const {
    // Kinds are compared by address, which identifies them because a kind cannot be copied.
    cl::Assert(&templateQ.Kind() == this);
    auto question = CreateWith();
    question->CopySettings(templateQ);
    return question;
}

std::unique_ptr<TZyrQ> TZyrQKind::LoadFromZyr(TWNTScanner& scanner, TXWSPSSVarList& varList) const {
    auto question = CreateWith();
    question->LoadDefinition(scanner, varList);
    return question;
}

} // namespace qs
