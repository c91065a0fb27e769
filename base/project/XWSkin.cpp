#include "base/project/XWSkin.h"

namespace xw {

std::vector<TbsCompressedStoredSkin*> StoredSkins;
TbsaSkinAdapter* SkinAdapter = nullptr;
TbsSkinData* DlgSkinData = nullptr;
TbsSkinData* DlgCtrlSkinData = nullptr;
TbsSkinData* ProgressSkinData = nullptr;
TbsSkinData* ProgressCtrlSkinData = nullptr;

} // namespace xw
