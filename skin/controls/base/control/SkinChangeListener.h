// What a skin change asks of everything on a form that draws from a skin: the
// skinned controls and the skin components alike. The form finds each of them
// through this one interface, so a new skinned class is reached by
// implementing it, not by a walk that names its class.
#pragma once

namespace skincore {
class TbsSkinData;
} // namespace skincore

namespace skincontrols {

class SkinChangeListener {
public:
    virtual ~SkinChangeListener() = default;

    // The skin followed; not owned, nullptr for none.
    virtual skincore::TbsSkinData* SkinData() const noexcept = 0;
    // The skin is about to change: drop what was taken from it (the element
    // found, pictures cut from it), so nothing reads the old skin meanwhile.
    virtual void BeforeChangeSkinData() = 0;
    // The skin changed: take it again from SkinData and repaint.
    virtual void ChangeSkinData() = 0;
};

} // namespace skincontrols
