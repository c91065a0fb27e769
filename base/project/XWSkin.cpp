/*
 * Defines the shared skin globals, which stay empty or null until other code assigns them.
 */
#include "base/project/XWSkin.h"

namespace xw {

std::vector<skincore::TbsCompressedStoredSkin*> StoredSkins;
skinadapter::TbsaSkinAdapter* SkinAdapter = nullptr;
skincore::TbsSkinData* DlgSkinData = nullptr;
skincore::TbsSkinData* DlgCtrlSkinData = nullptr;
skincore::TbsSkinData* ProgressSkinData = nullptr;
skincore::TbsSkinData* ProgressCtrlSkinData = nullptr;

} // namespace xw
