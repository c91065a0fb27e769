// A small form for the ribbon's tests: a ribbon of three tabs at the top, a
// form skinning component that links it, and an application menu with two
// commands and two pages; the tab captions are short and known.
#pragma once

#include "classlib/gui/forms/TCustomForm.h"
#include "skin/forms/form/component/TbsBusinessSkinForm.h"
#include "skin/forms/ribbon/TbsAppMenu.h"
#include "skin/forms/ribbon/TbsAppMenuPage.h"
#include "skin/forms/ribbon/TbsRibbon.h"
#include "skin/forms/ribbon/TbsRibbonPage.h"
#include "tests/support/gui/WinTestSupport.h"

#include <string>
#include <vector>

namespace ribbontest {

struct RibbonForm {
    explicit RibbonForm(int clientWidth = 500, int clientHeight = 360, skincore::TbsSkinData* skin = nullptr)
        : width(clientWidth), height(clientHeight) {
        form.reset(new cl::TForm(&wintest::App()));
        form->SetCaption(u"Ribbon");
        form->SetBounds(40, 40, clientWidth + 40, clientHeight + 60);
        form->SetClientSize(clientWidth, clientHeight);
        component = new skinforms::TbsBusinessSkinForm(form.get());
        if (skin) component->SetSkinData(skin);
        ribbon = new skinforms::TbsRibbon(form.get());
        ribbon->SetParent(form.get());
        component->SetSkinRibbon(ribbon);
        if (skin) ribbon->SetSkinData(skin);
        for (const char16_t* caption : {u"Home", u"Insert", u"View"})
            ribbon->Tabs().Add().Page()->SetPageCaption(caption);
        ribbon->SetTabIndex(0);
        menu = new skinforms::TbsAppMenu(form.get());
        menu->SetParent(form.get());
        if (skin) menu->SetSkinData(skin);
        menu->AddItem(u"New").OnClick = [this](cl::TObject* sender) { clicks.push_back({u"New", sender}); };
        menu->AddItem(u"Open").OnClick = [this](cl::TObject* sender) { clicks.push_back({u"Open", sender}); };
        for (const char16_t* caption : {u"Recent", u"Options"}) {
            skinforms::TbsAppMenuPage& page = menu->CreatePage();
            menu->AddItem(caption).Page = &page;
        }
        ribbon->SetAppMenu(menu);
    }

    // Shown, in front and active.
    void Show() {
        form->Show();
        // The skinned frame has its own thickness: the client keeps the size asked for.
        form->SetClientSize(width, height);
        ::SetForegroundWindow(form->Handle());
        wintest::PumpUntil([&] { return form->Active(); });
        wintest::App().ProcessMessages();
    }

    struct Click {
        std::u16string item;
        cl::TObject* sender;
    };

    int width;
    int height;
    wintest::FormPtr form;
    skinforms::TbsBusinessSkinForm* component = nullptr; // owned by the form
    skinforms::TbsRibbon* ribbon = nullptr; // owned by the form
    skinforms::TbsAppMenu* menu = nullptr; // owned by the form
    std::vector<Click> clicks;
};

} // namespace ribbontest
