#include "skin/forms/form/component/SkinFormMenus.h"

#include "classlib/gui/forms/TCustomForm.h"
#include "classlib/gui/menus/TMenuItem.h"
#include "classlib/gui/menus/TPopupMenu.h"
#include "skin/forms/menus/model/SystemMenuItems.h"

namespace skinforms {

namespace {

WPARAM SystemMenuCommand(const std::u16string& name) {
    if (name == u"BSF_MINITEM") return SC_MINIMIZE;
    if (name == u"BSF_MAXITEM") return SC_MAXIMIZE;
    if (name == u"BSF_RESTORE") return SC_RESTORE;
    if (name == u"BSF_CLOSE") return SC_CLOSE;
    return 0;
}

skinframe::WindowState FormWindowState(HWND window) {
    if (::IsIconic(window)) return skinframe::WindowState::Minimized;
    if (::IsZoomed(window)) return skinframe::WindowState::Maximized;
    return skinframe::WindowState::Normal;
}

} // namespace

SkinFormMenus::SkinFormMenus(cl::TCustomForm& form)
    : form_(form), host_(std::make_unique<SkinMenuHost>(&form)), systemMenu_(std::make_unique<cl::TPopupMenu>()) {}

SkinFormMenus::~SkinFormMenus() {
    host_->CloseMenu();
}

void SkinFormMenus::BuildSysMenu(const skinframe::BorderIcons& icons) {
    SystemMenuState state;
    state.Icons = icons;
    state.State = FormWindowState(form_.Handle());
    state.Child = form_.FormStyle() == cl::TFormStyle::fsMDIChild;
    cl::TMenuItem& items = systemMenu_->Items();
    items.Clear();
    for (const SystemMenuLine& line : SystemMenuLines(state)) {
        auto* item = new cl::TMenuItem();
        item->SetCaption(line.Caption);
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

void SkinFormMenus::PopupSysMenu(cl::TPoint screen, const skinframe::BorderIcons& icons, skincore::TbsSkinData* skin) {
    PopupSysMenuRect(cl::TRect{screen.X, screen.Y, screen.X, screen.Y}, icons, skin);
}

void SkinFormMenus::PopupSysMenuRect(const cl::TRect& screen, const skinframe::BorderIcons& icons,
                                     skincore::TbsSkinData* skin) {
    host_->CloseMenu();
    BuildSysMenu(icons);
    host_->Show(nullptr, skin, screen, systemMenu_->Items(), false);
}

void SkinFormMenus::CloseOpenMenu() {
    if (host_->Engine().Visible()) host_->CloseMenu();
}

} // namespace skinforms
