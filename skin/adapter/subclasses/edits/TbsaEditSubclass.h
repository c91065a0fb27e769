// The edit kind (edits and memos): the control keeps painting its text; the
// subclass draws its two-pixel border from the skin's "memo" picture and
// gives it the skin's window colours. Without a "memo" element the control
// draws its own border.
#pragma once

#include "skin/adapter/hooks/TbsaSubclass.h"

namespace skincore {
class TbsSkinData;
} // namespace skincore

namespace skinadapter {

class TbsaEditSubclass : public TbsaSubclass {
public:
    void Paint(cl::TCanvas&) override {}
    // The skin's window colours from the first moment, not only after a change.
    void InitSkin() override { ApplyColors(); }
    void SkinChange() override;
    void Dispatch(cl::TMessage& message) override;

protected:
    skincore::TbsSkinData* Skin() const;
    // The skin's window colours, or the system's without a skin.
    void ApplyColors();

private:
    bool PaintFrameInto(HDC dc);
};

} // namespace skinadapter
