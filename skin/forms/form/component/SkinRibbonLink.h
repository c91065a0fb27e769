// What the form skinning component asks of a ribbon linked to it: to learn
// which component links it, and, when the keyboard menu command arrives, to
// close its application menu and take the focus. The ribbon implements it;
// the component holds it without owning it.
#pragma once

namespace skinforms {

class TbsBusinessSkinForm;

class SkinRibbonLink {
public:
    // component links the ribbon now (nullptr: no longer).
    virtual void SkinFormLinked(TbsBusinessSkinForm* component) = 0;
    // The keyboard menu command (Alt) reached the form.
    virtual void KeyMenu() = 0;

protected:
    ~SkinRibbonLink() = default;
};

} // namespace skinforms
