/*
 * Chooses the menu-item element and the header label once, at construction, and keeps plain
 * pointers to the skin's data, which must outlive this object. The constructor settles element and
 * picture first and looks for a header only when both are usable. Nothing changes afterwards.
 */
#include "skin/forms/menus/MenuLineSkin.h"

#include "classlib/gui/menus/TMenuItem.h"
#include "skin/core/data/SkinElementLookup.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/elements/TbsDataSkinLabelControl.h"
#include "skin/core/objects/TbsDataSkinMenuItem.h"

namespace skinforms {

namespace {

// The lower-case name first; a skin may also spell it in capitals.
const skincore::TbsDataSkinMenuItem* FindMenuLineElement(const skincore::TbsSkinData& skin) {
    using skincore::TbsDataSkinMenuItem;
    // An object under the lower-case name settles the choice: the capitals are not tried, even if
    // the typed lookup then gives nullptr.
    if (skincore::FindSkinObject(&skin, u"menuitem"))
        return skincore::SkinObjectNamed<TbsDataSkinMenuItem>(&skin, u"menuitem");
    return skincore::SkinObjectNamed<TbsDataSkinMenuItem>(&skin, u"MENUITEM");
}

} // namespace

MenuLineSkin::MenuLineSkin(const skincore::TbsSkinData* skin) {
    if (skin == nullptr || skin->Empty) return;
    element_ = FindMenuLineElement(*skin);
    if (element_ == nullptr) return;
    picture_ = skincore::SkinActivePicture(skin, element_->ActivePictureIndex);
    // Both pointers are cleared together, so an element never stays without its picture.
    if (picture_ == nullptr || element_->SkinRect.IsEmpty()) element_ = nullptr, picture_ = nullptr;
    if (element_ != nullptr) FindHeader(*skin);
}

void MenuLineSkin::FindHeader(const skincore::TbsSkinData& skin) {
    for (const char16_t* name : {u"menuheader", u"label"}) {
        const auto* label = skincore::SkinControlNamed<skincore::TbsDataSkinLabelControl>(&skin, name);
        if (label == nullptr) continue;
        const skincore::TbsSkinPicture* picture = skincore::SkinActivePicture(&skin, label->PictureIndex);
        // A label that is found but cannot be drawn ends the search: an unusable "menuheader" does
        // not fall through to "label".
        if (picture == nullptr || label->SkinRect.IsEmpty()) return;
        header_ = label;
        headerPicture_ = picture;
        return;
    }
}

// Reads the element unchecked, so call it only when Usable().
int MenuLineSkin::LineHeight(const cl::TMenuItem& item) const {
    return item.IsLine() ? element_->DividerRect.Height() : element_->SkinRect.Height();
}

} // namespace skinforms
