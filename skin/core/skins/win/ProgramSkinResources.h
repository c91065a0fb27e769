// The program's stored skins from its raw-data resources ZYRSKIN0 ..
// ZYRSKIN3 (the packages skin/core/skins/generator makes).
#pragma once

namespace skincore {

class TbsCompressedStoredSkin;

constexpr int kProgramSkinCount = 4;

// Fills stored from the module's resource of skin index; false when the
// module carries no such resource (stored is then left empty).
bool LoadProgramSkinResource(int index, TbsCompressedStoredSkin& stored);

} // namespace skincore
