// The two-way links between the shell list, look-in box and tree: a control
// takes the new one, arranges to hear of its removal, and clears the old
// one's link back to it, so either side can undo the link or go first.
#pragma once

#include <utility>

namespace skinadapter {

// Stores value in field; true when value is a new control to link, which the
// caller then gives its root and a link back. linked and relink are the other
// control's getter and setter of its link to self's kind.
template <class Self, class Other, class Getter, class Setter>
bool ExchangeShellLink(Self* self, Other*& field, Other* value, Getter linked, Setter relink) {
    if (field == value) return false;
    Other* old = std::exchange(field, value);
    if (old) {
        old->RemoveFreeNotification(self);
        if ((old->*linked)() == self) (old->*relink)(nullptr);
    }
    if (!value) return false;
    value->FreeNotification(self);
    return true;
}

} // namespace skinadapter
