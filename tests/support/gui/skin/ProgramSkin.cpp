#include "tests/support/gui/skin/ProgramSkin.h"

#include "skin/core/data/TbsCompressedStoredSkin.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/skins/win/ProgramSkinResources.h"

#include <array>
#include <memory>
#include <stdexcept>
#include <string>

using namespace skincore;

namespace testing_support {

namespace {

std::unique_ptr<TbsSkinData> LoadProgramSkin(int index) {
    TbsCompressedStoredSkin stored;
    if (!LoadProgramSkinResource(index, stored))
        throw std::runtime_error("the test program carries no resource of the program's skin " + std::to_string(index));
    auto skin = std::make_unique<TbsSkinData>();
    skin->LoadCompressedStoredSkin(&stored);
    return skin;
}

} // namespace

TbsSkinData& ProgramSkin(int index) {
    static std::array<std::unique_ptr<TbsSkinData>, kProgramSkins> skins;
    std::unique_ptr<TbsSkinData>& skin = skins.at(static_cast<std::size_t>(index));
    if (!skin) skin = LoadProgramSkin(index);
    return *skin;
}

} // namespace testing_support
