// What the skinned list and tree views hold alike: the skin they follow (not
// owned) with their element's name and index, the look shown while the skin
// has no such element, and the two skinned bars (not owned) that mirror the
// view's own scroll state. The view owns this object and stays the component
// the skin and the bars notify.
#pragma once

#include "classlib/core/Types.h"
#include "classlib/gui/graphics/TFont.h"
#include "classlib/image/Color.h"
#include "skin/controls/base/control/SkinElementBinding.h"

#include <functional>

namespace cl {
class TComponent;
class TControl;
struct TMessage;
} // namespace cl

namespace skincontrols {

class TbsSkinScrollBar;

class SkinViewLinks {
public:
    // The view outlives this object; it is notified when the skin or a bar goes.
    SkinViewLinks(cl::TControl& view, cl::ustring skinDataName);
    ~SkinViewLinks();
    SkinViewLinks(const SkinViewLinks&) = delete;
    SkinViewLinks& operator=(const SkinViewLinks&) = delete;

    skincore::TbsSkinData* Skin() const noexcept { return binding_.SkinData(); }
    // True when a loaded skin was set, which the view then applies.
    bool SetSkin(skincore::TbsSkinData* value);
    bool SkinUsable() const noexcept;
    const cl::ustring& SkinDataName() const noexcept { return binding_.SkinDataName(); }
    void SetSkinDataName(cl::ustring value) { binding_.SetSkinDataName(std::move(value)); }
    int Index() const noexcept { return binding_.Index(); }
    // Finds the element again; without it the view takes the default font and colour.
    int LookUpIndex();
    // Before a skin change: no element until the next lookup.
    void ForgetElement() noexcept { binding_.Forget(); }
    // The element found last as class E; nullptr for none or another class.
    template <class E>
    const E* Element() const {
        return binding_.ElementAs<E>();
    }

    cl::TFont& DefaultFont() noexcept { return defaultFont_; }
    void SetDefaultFont(const cl::TFont& value);
    bool UseSkinFont() const noexcept { return useSkinFont_; }
    void SetUseSkinFont(bool value) noexcept { useSkinFont_ = value; }
    cl::TColor DefaultColor() const noexcept { return defaultColor_; }
    void SetDefaultColor(cl::TColor value);

    TbsSkinScrollBar* VBar() const noexcept { return vBar_; }
    TbsSkinScrollBar* HBar() const noexcept { return hBar_; }
    // The bar becomes enabled and hidden and calls moved when its thumb moves.
    void SetVBar(TbsSkinScrollBar* value, std::function<void()> moved);
    void SetHBar(TbsSkinScrollBar* value, std::function<void()> moved);
    bool HasBars() const noexcept { return vBar_ != nullptr || hBar_ != nullptr; }
    // Shown only while the view is; changed is set when the bar flips.
    void ShowBar(TbsSkinScrollBar* bar, bool show, bool& changed) const;
    void HideBars() const;
    // Aligned bars take their place again after the skin changed.
    void RealignBarParents() const;
    // The horizontal bar leaves the corner to a shown vertical one, and a view
    // whose bars flipped has its parent realign it (once, not from within).
    void FinishBarUpdate(bool changed);
    // Set while the parent realigns after a bar update, or while the view
    // holds bar updates back itself.
    bool Realigning() const noexcept { return realigning_; }
    void SetRealigning(bool value) noexcept { realigning_ = value; }

    // The view has no border and no platform bars: its window is all client
    // area, so a capture asking for its frame is told at once it is done.
    static bool HandleFrameMessage(cl::TMessage& m);

    // The skin or a bar going away; the view calls this on its removal notice.
    void Forget(const cl::TComponent* component) noexcept;

private:
    cl::TControl& view_;
    SkinElementBinding binding_;
    cl::TFont defaultFont_;
    bool useSkinFont_ = true;
    cl::TColor defaultColor_ = cl::clWindow;
    bool realigning_ = false;
    TbsSkinScrollBar* vBar_ = nullptr; // not owned
    TbsSkinScrollBar* hBar_ = nullptr; // not owned
};

} // namespace skincontrols
