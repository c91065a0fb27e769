#include "tests/support/gui/skin/ProgramSkin.h"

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
    auto skin = std::make_unique<TbsSkinData>();
    if (!LoadProgramSkin(index, *skin))
        throw std::runtime_error("the test program carries no resource of the program's skin " + std::to_string(index));
    return skin;
}

} // namespace

TbsSkinData& ProgramSkin(int index) {
    // Kept for the whole process and never destroyed: at exit the skin core's
    // platform bindings (function pointers bound by name) are torn down as
    // statics too, and a skin cleared after them would call through a pointer
    // they have reset. The program frees its skins with their forms, long
    // before exit.
    static auto& skins = *new std::array<std::unique_ptr<TbsSkinData>, kProgramSkinCount>();
    std::unique_ptr<TbsSkinData>& skin = skins.at(static_cast<std::size_t>(index));
    if (!skin) skin = LoadProgramSkin(index);
    return *skin;
}

} // namespace testing_support
