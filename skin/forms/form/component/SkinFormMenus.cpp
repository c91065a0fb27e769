#include "skin/forms/form/component/SkinFormMenus.h"

#include "classlib/gui/forms/TCustomForm.h"
#include "classlib/gui/menus/TMenuItem.h"
#include "classlib/gui/menus/TPopupMenu.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/strings/TbsResourceStrData.h"

namespace skinforms {

namespace {

WPARAM SystemMenuCommand(const std::u16string& name) {
    if (name == u"BSF_MINITEM") return SC_MINIMIZE;
    if (name == u"BSF_MAXITEM") return SC_MAXIMIZE;
    if (name == u"BSF_RESTORE") return SC_RESTORE;
    if (name == u"BSF_ROLLUP") return kSysCommandRollUp;
    if (name == u"BSF_MINTOTRAY") return kSysCommandMinimizeToTray;
    if (name == u"BSF_CLOSE") return SC_CLOSE;
    return 0;
}

// The skin's text for the line in its current language, else the line's own.
std::u16string SystemMenuCaption(const SystemMenuLine& line, const skincore::TbsSkinData* strings) {
    if (strings && strings->ResourceStrData() && !line.ResourceName.empty()) {
        cl::ustring text = strings->ResourceStrData()->GetResStr(line.ResourceName);
        if (!text.empty()) return text;
    }
    return line.Caption;
}

} // namespace

SkinFormMenus::SkinFormMenus(cl::TCustomForm& form)
    : form_(form), host_(std::make_unique<SkinMenuHost>(&form)), systemMenu_(std::make_unique<cl::TPopupMenu>()) {}

SkinFormMenus::~SkinFormMenus() {
    host_->CloseMenu();
}

void SkinFormMenus::BuildSysMenu(const SystemMenuState& state, const skincore::TbsSkinData* strings) {
    cl::TMenuItem& items = systemMenu_->Items();
    items.Clear();
    for (const SystemMenuLine& line : SystemMenuLines(state)) {
        auto* item = new cl::TMenuItem();
        item->SetCaption(SystemMenuCaption(line, strings));
        if (line.Name != u"-") item->SetName(line.Name);
        item->SetShortCut(cl::TextToShortCut(line.ShortCut));
        const WPARAM command = SystemMenuCommand(line.Name);
        // Posted: the form is never closed or sized inside the menu's handling.
        if (command != 0) item->OnClick = [this, command](cl::TObject*) { RunSystemCommand(command); };
        items.Add(item);
    }
}

void SkinFormMenus::RunSystemCommand(WPARAM command) {
    ::PostMessageW(form_.Handle(), WM_SYSCOMMAND, command, 0);
}

void SkinFormMenus::PopupSysMenu(cl::TPoint screen, const SystemMenuState& state, const skincore::TbsSkinData* strings,
                                 skincore::TbsSkinData* skin) {
    PopupSysMenuRect(cl::TRect{screen.X, screen.Y, screen.X, screen.Y}, state, strings, skin);
}

void SkinFormMenus::PopupSysMenuRect(const cl::TRect& screen, const SystemMenuState& state,
                                     const skincore::TbsSkinData* strings, skincore::TbsSkinData* skin) {
    host_->CloseMenu();
    BuildSysMenu(state, strings);
    host_->Show(nullptr, skin, screen, systemMenu_->Items(), false);
}

void SkinFormMenus::CloseOpenMenu() {
    if (host_->Engine().Visible()) host_->CloseMenu();
}

} // namespace skinforms
