/*
 * Creates the skin components under an owner, keeps plain pointers to them, and lends those
 * pointers to the process-wide globals. Construction pairs each stored package with one skin data
 * component by index, so a slot number means the same skin in both arrays. Publish must run after
 * construction for the globals to point here, and destruction empties them again.
 */
#include "app/main/MainSkins.h"

#include "base/project/XWSkin.h"
#include "skin/core/data/TbsCompressedStoredSkin.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/skins/ProgramUiStrings.h"
#include "skin/core/skins/win/ProgramSkinResources.h"
#include "skin/core/strings/TbsResourceStrData.h"

#include <string>

namespace zyr {

namespace {

skincore::TbsResourceStrData* MakeUiStrings(cl::TComponent& owner, const char16_t* name,
                                            skincore::ProgramUiLanguage language) {
    auto* strings = new skincore::TbsResourceStrData(&owner);
    strings->SetName(name);
    strings->SetResStrings(skincore::ProgramUiStrings(language));
    return strings;
}

} // namespace

MainSkins::MainSkins(cl::TComponent& owner) {
    polish_ = MakeUiStrings(owner, u"ResourcePL", skincore::ProgramUiLanguage::Polish);
    english_ = MakeUiStrings(owner, u"ResourceEN", skincore::ProgramUiLanguage::English);
    for (int i = 0; i < xw::kStoredSkinCount; ++i) {
        // The components keep the names the other windows know them by: the
        // packages and skins are numbered from 2.
        const std::u16string number(1, static_cast<char16_t>(u'2' + i));
        // With i = 0 the pair is bsCompressedStoredSkin2 and bsSkinData2, kept in slot 0. The
        // arrays have four slots, so the skin count must not exceed four.
        stored_[i] = new skincore::TbsCompressedStoredSkin(&owner);
        stored_[i]->SetName(u"bsCompressedStoredSkin" + number);
        skincore::LoadProgramSkinResource(i, *stored_[i]);
        data_[i] = new skincore::TbsSkinData(&owner);
        data_[i]->SetName(u"bsSkinData" + number);
        data_[i]->SetCompressedStoredSkin(stored_[i]);
    }
    // The window's last two skins start with the Polish texts; the language
    // switch at start-up sets all four anyway.
    data_[2]->SetResourceStrData(polish_);
    data_[3]->SetResourceStrData(polish_);
}

// Deletes no component, since the owner does that; it only clears the globals so that none keeps a
// pointer to a skin about to go. SkinAdapter is cleared too, though Publish does not set it.
MainSkins::~MainSkins() {
    xw::StoredSkins.clear();
    xw::SkinAdapter = nullptr;
    xw::DlgSkinData = xw::DlgCtrlSkinData = nullptr;
    xw::ProgressSkinData = xw::ProgressCtrlSkinData = nullptr;
}

skincore::TbsResourceStrData* MainSkins::Strings(xw::TXWLangSet lang) const {
    return lang == xw::ls_PL ? polish_ : english_;
}

void MainSkins::SetLanguage(xw::TXWLangSet lang) {
    // The skin objects stay the same, so globals already published need no new Publish after a
    // language change.
    for (skincore::TbsSkinData* skin : data_) skin->SetResourceStrData(Strings(lang));
}

void MainSkins::Publish() const {
    xw::StoredSkins.assign(stored_.begin(), stored_.end());
    xw::DlgSkinData = xw::DlgCtrlSkinData = data_[2];
    xw::ProgressSkinData = xw::ProgressCtrlSkinData = data_[3];
}

} // namespace zyr
