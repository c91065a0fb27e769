// The main window's skins: the four stored skin packages from the program's
// resources, the four skin data components that load them, and the skin
// library's own texts in both languages. The form owns every component; this
// object only names them, and publishes them to the other windows.
#pragma once

#include "base/XWLang.h"

#include <array>

namespace cl {
class TComponent;
}
namespace skincore {
class TbsCompressedStoredSkin;
class TbsResourceStrData;
class TbsSkinData;
} // namespace skincore

namespace zyr {

class MainSkins {
public:
    // Creates the components, owned by owner, and loads each package.
    explicit MainSkins(cl::TComponent& owner);
    // The published globals go back to nothing.
    ~MainSkins();
    MainSkins(const MainSkins&) = delete;
    MainSkins& operator=(const MainSkins&) = delete;

    // The skins by their role in the window: hints; panels and tool buttons;
    // the form, group boxes, checks and menus; the dialogs' controls.
    skincore::TbsSkinData& Hints() const { return *data_[0]; }
    skincore::TbsSkinData& Panels() const { return *data_[1]; }
    skincore::TbsSkinData& Form() const { return *data_[2]; }
    skincore::TbsSkinData& Controls() const { return *data_[3]; }

    // Every skin gets the skin library's texts of the language: Polish for
    // ls_PL, English for any other.
    void SetLanguage(xw::TXWLangSet lang);
    skincore::TbsResourceStrData* Strings(xw::TXWLangSet lang) const;

    // Fills the process-wide skin globals the other windows read.
    void Publish() const;

private:
    std::array<skincore::TbsCompressedStoredSkin*, 4> stored_{}; // owned by the form
    std::array<skincore::TbsSkinData*, 4> data_{}; // owned by the form
    skincore::TbsResourceStrData* polish_ = nullptr; // owned by the form
    skincore::TbsResourceStrData* english_ = nullptr; // owned by the form
};

} // namespace zyr
