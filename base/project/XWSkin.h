// The process-wide skin globals: the main window fills them when it is created
// and every other window reads them. They only refer to the main window's
// objects; nothing here owns them.
#pragma once

#include <vector>

class TbsCompressedStoredSkin;
class TbsaSkinAdapter;
class TbsSkinData;

namespace xw {

inline constexpr int kStoredSkinCount = 4;

// The main window's four stored skin packages, in their fixed order.
extern std::vector<TbsCompressedStoredSkin*> StoredSkins;
extern TbsaSkinAdapter* SkinAdapter;
// The default skin of the file dialogs and message boxes, window and controls.
extern TbsSkinData* DlgSkinData;
extern TbsSkinData* DlgCtrlSkinData;
// The skin of the progress window, window and controls.
extern TbsSkinData* ProgressSkinData;
extern TbsSkinData* ProgressCtrlSkinData;

} // namespace xw
