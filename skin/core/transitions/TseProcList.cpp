/*
 * Keeps the registry of effects and finds them by name. The first ProcList call runs the
 * catalogue's registration, and the RegisterEffect overloads wrap each function with its kind and
 * pass it to Register, which adds the kind's prefix and refuses a function already listed. Lookups
 * ignore case.
 */
#include "skin/core/transitions/TseProcList.h"

#include "classlib/text/CaseFold.h"
#include "skin/core/transitions/EffectCatalogue.h"

namespace skincore {
namespace {

bool SameText(const cl::ustring& a, const cl::ustring& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (cl::FoldLower(a[i]) != cl::FoldLower(b[i])) return false;
    return true;
}

cl::ustring Lower(const cl::ustring& text) {
    cl::ustring result(text);
    for (auto& c : result) c = cl::FoldLower(c);
    return result;
}

// "[ FADE ] - Fade" gives "Fade"; a name without a known prefix stays whole.
cl::ustring WithoutKindPrefix(const cl::ustring& name) {
    // The prefix is matched in the lowered copy but cut from the original; lowering goes unit by
    // unit, so positions agree.
    const cl::ustring lower = Lower(name);
    for (const cl::ustring prefix : {u"[ fade ] - ", u"[ slide ] - ", u"[ manual ] - "})
        if (lower.starts_with(prefix)) return name.substr(prefix.size());
    return name;
}

// The list itself, without the catalogue: registration fills it.
TseProcList& RawList() {
    // Registration must use this and not ProcList, whose static would still be initialising.
    static TseProcList list;
    return list;
}

void Register(const cl::ustring& name, TseProcKind kind, TseProc proc) {
    TseProcList& list = RawList();
    // Uniqueness is by function, not name: one function under two names throws.
    for (int i = 0; i < list.Count(); ++i)
        if (list.Items(i).Proc() == proc)
            throw EProcItemError(u"Effect procedute " + name + u" already exists in list");
    // Indexed by kind, so the order must follow TseProcKind's values.
    static const cl::ustring prefixes[] = {u"[ FADE ] - ", u"[ SLIDE ] - ", u"[ MANUAL ] - "};
    list.Add(std::make_unique<TseProcItem>(prefixes[static_cast<int>(kind)] + name, kind, proc));
}

} // namespace

TseProcItem* TseProcList::FindByName(const cl::ustring& name) const {
    for (const auto& item : items_)
        if (SameText(item->Name(), name)) return item.get();
    // Full names win. Only then is the prefix ignored, so "[ SLIDE ] - X" can find "[ FADE ] - X"
    // when no slide has that name.
    const cl::ustring bare = WithoutKindPrefix(name);
    for (const auto& item : items_)
        if (SameText(WithoutKindPrefix(item->Name()), bare)) return item.get();
    return nullptr;
}

TseProcList& ProcList() {
    // Runs once; if registration throws, the next call tries again.
    static const bool registered = [] {
        RegisterCatalogue();
        return true;
    }();
    (void)registered;
    return RawList();
}

void RegisterEffect(const cl::ustring& name, TseFadeProc proc) {
    Register(name, pkFade, TseProc{.Fade = proc});
}

void RegisterEffect(const cl::ustring& name, TseSlideProc proc) {
    Register(name, pkSlide, TseProc{.Slide = proc});
}

void RegisterEffect(const cl::ustring& name, TseManualProc proc) {
    Register(name, pkManual, TseProc{.Manual = proc});
}

} // namespace skincore
