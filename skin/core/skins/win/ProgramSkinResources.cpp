/*
 * Finds a packed skin among the running module's raw-data resources by its index and unpacks it in
 * two steps: the resource bytes fill a compressed store, and that store is then loaded into the
 * live skin data.
 */
#include "skin/core/skins/win/ProgramSkinResources.h"

#include "classlib/io/MemoryStream.h"
#include "skin/core/data/TbsCompressedStoredSkin.h"
#include "skin/core/data/TbsSkinData.h"

#include <windows.h>

#include <string>

namespace skincore {

bool LoadProgramSkinResource(int index, TbsCompressedStoredSkin& stored) {
    // Emptied first, so the early false returns below leave no earlier package behind.
    stored.SetCompressedData({});
    if (index < 0 || index >= kProgramSkinCount) return false;
    const std::wstring name = L"ZYRSKIN" + std::to_wstring(index);
    const HRSRC resource = ::FindResourceW(nullptr, name.c_str(), RT_RCDATA);
    if (!resource) return false;
    const HGLOBAL loaded = ::LoadResource(nullptr, resource);
    const void* bytes = loaded ? ::LockResource(loaded) : nullptr;
    if (!bytes) return false;
    // Raw data has no terminator, so its length must come from SizeofResource.
    cl::MemoryStream package(cl::astring_view(static_cast<const char*>(bytes), ::SizeofResource(nullptr, resource)));
    stored.LoadFromCompressStream(package);
    return !stored.Empty();
}

bool LoadProgramSkin(int index, TbsSkinData& skin) {
    TbsCompressedStoredSkin stored;
    if (!LoadProgramSkinResource(index, stored)) return false;
    skin.LoadCompressedStoredSkin(&stored);
    return true;
}

} // namespace skincore
