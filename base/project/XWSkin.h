// The process-wide skin globals: the main window fills them when it is created
// and every other window reads them. They only refer to the main window's
// objects; nothing here owns them.
#pragma once

#include <vector>

namespace skincore {
class TbsCompressedStoredSkin;
class TbsSkinData;
} // namespace skincore
namespace skinadapter {
class TbsaSkinAdapter;
} // namespace skinadapter

namespace xw {

inline constexpr int kStoredSkinCount = 4;

// The main window's four stored skin packages, in their fixed order.
extern std::vector<skincore::TbsCompressedStoredSkin*> StoredSkins;
extern skinadapter::TbsaSkinAdapter* SkinAdapter;
// The default skin of the file dialogs and message boxes, window and controls.
extern skincore::TbsSkinData* DlgSkinData;
extern skincore::TbsSkinData* DlgCtrlSkinData;
// The skin of the progress window, window and controls.
extern skincore::TbsSkinData* ProgressSkinData;
extern skincore::TbsSkinData* ProgressCtrlSkinData;

} // namespace xw
