/*
 * Tells whether a value is missing by asking the entries until one agrees, and whether the list
 * equals a definition by comparing entry types and numbers position by position.
 */
#include "base/spss/TXWSPSSMisList.h"

#include "base/spss/TXWSPSSMisRange.h"
#include "base/spss/TXWSPSSMisValue.h"

namespace xw {

bool TXWSPSSMisList::IsMis(double value) const {
    for (int i = 0; i < Count(); ++i)
        if (MisAt(i)->IsMis(value)) return true;
    return false;
}

// A range does not override IsMisBytes and so answers false: only discrete entries can make a
// string missing.
bool TXWSPSSMisList::IsMisBytes(cl::astring_view field, int width) const {
    for (int i = 0; i < Count(); ++i)
        if (MisAt(i)->IsMisBytes(field, width)) return true;
    return false;
}

namespace {

bool IsRange(const TXWSPSSMis* mis, double low, double high) {
    auto range = dynamic_cast<const TXWSPSSMisRange*>(mis);
    return range != nullptr && range->FValue1 == low && range->FValue2 == high;
}

bool IsValue(const TXWSPSSMis* mis, double value) {
    auto discrete = dynamic_cast<const TXWSPSSMisValue*>(mis);
    return discrete != nullptr && discrete->FValue == value;
}

} // namespace

// Order counts: under kind 2, the values 1, 2 and 2, 1 are different definitions. Numbers beyond
// those the kind needs are ignored.
bool TXWSPSSMisList::IsSameMis(int misDefKind, std::span<const double> values) const {
    switch (misDefKind) {
    case -3:
        return values.size() >= 3 && Count() == 2 && IsRange(MisAt(0), values[0], values[1]) &&
               IsValue(MisAt(1), values[2]);
    case -2:
        return values.size() >= 2 && Count() == 1 && IsRange(MisAt(0), values[0], values[1]);
    case 1:
    case 2:
    case 3:
        if (values.size() < static_cast<size_t>(misDefKind) || Count() != misDefKind) return false;
        for (int i = 0; i < misDefKind; ++i)
            if (!IsValue(MisAt(i), values[static_cast<size_t>(i)])) return false;
        return true;
    default:
        return false;
    }
}

} // namespace xw
