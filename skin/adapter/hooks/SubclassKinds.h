// The registry of subclass kinds: each kind names itself, says whether it
// skins windowed or windowless controls and makes its subclass objects. The
// skin manager hooks any registered kind the same way, so a new kind of
// control registers here without touching the manager. The scroll kind is
// registered from the start.
#pragma once

#include "classlib/core/Types.h"

#include <functional>
#include <memory>
#include <vector>

namespace cl {
class TControl;
} // namespace cl

namespace skinadapter {

class TbsaSkinManager;
class TbsaSubclass;

struct SubclassKind {
    cl::ustring Name;
    std::function<std::unique_ptr<TbsaSubclass>()> Create;
    bool Windowless = false; // the kind skins windowless controls only
    // After hooking, the window is sent WM_NCPAINT and WM_SIZE so that the
    // new object draws its frame and places what it adds.
    bool SendsFrameMessages = false;
    // Runs after a control of the kind is hooked, to hook the parts it holds
    // as kinds of their own (a page control's pages, a group box's radio buttons).
    std::function<void(TbsaSkinManager& manager, cl::TControl& control)> CollectParts{};
};

inline constexpr cl::ustring_view kScrollKind = u"scroll";
// Labels are only recoloured: the kind has no subclass object.
inline constexpr cl::ustring_view kLabelKind = u"label";

// Adds kind, or replaces the kind of that name, keeping the order of first registration.
void RegisterSubclassKind(SubclassKind kind);
// nullptr when no kind has the name.
const SubclassKind* FindSubclassKind(cl::ustring_view name);
const std::vector<SubclassKind>& SubclassKinds();
// The order in which a form's controls are collected kind by kind, which is
// not the order of look-up: the named kinds first, in the given order, then
// the others in their order of registration.
void SetSubclassCollectOrder(std::vector<cl::ustring> names);
std::vector<const SubclassKind*> SubclassKindsInCollectOrder();

} // namespace skinadapter
