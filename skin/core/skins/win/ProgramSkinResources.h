// The program's stored skins from its raw-data resources ZYRSKIN0 ..
// ZYRSKIN3 (the packages skin/core/skins/generator makes).
#pragma once

namespace skincore {

class TbsCompressedStoredSkin;
class TbsSkinData;

constexpr int kProgramSkinCount = 4;

// Fills stored from the module's resource of skin index; false when the
// module carries no such resource (stored is then left empty).
bool LoadProgramSkinResource(int index, TbsCompressedStoredSkin& stored);

// Loads skin index of the module's resources into skin; false, skin
// untouched, when the module carries no such resource.
bool LoadProgramSkin(int index, TbsSkinData& skin);

} // namespace skincore
