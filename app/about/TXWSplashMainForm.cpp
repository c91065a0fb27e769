/*
 * Builds and runs the modal about box. The constructor sets up the window, attaches the skin
 * component, gives the logo the client area and then lays the text panel along the bottom edge.
 * Clicks on the logo, the panel or a label, and the Esc key, all lead to Dismiss, which sets the
 * modal result and closes the form. A null skin is accepted throughout and simply not assigned.
 */
#include "app/about/TXWSplashMainForm.h"

#include "app/model/about/AboutTexts.h"
#include "base/TXWAppVersion.h"
#include "classlib/gui/extctrls/TImage.h"
#include "classlib/gui/graphics/TFont.h"
#include "classlib/gui/graphics/TPicture.h"
#include "gdiplus/images/TGDIPPicture.h"
#include "skin/controls/labels/TbsSkinShadowLabel.h"
#include "skin/controls/panels/TbsSkinPanel.h"
#include "skin/forms/form/component/TbsBusinessSkinForm.h"

#include <windows.h>

#include <memory>

namespace zyr {

namespace {

constexpr int kAboutWidth = 379;
constexpr int kAboutHeight = 272;
// Taken from the bottom of the client area: 272 - 157 leaves 115 pixels above the panel for the
// logo.
constexpr int kAboutPanelHeight = 157;
constexpr cl::TColor kAboutShadowColor = 9665126;

struct AboutLine {
    const char16_t* name;
    int top;
    int fontSize;
    int shadowSize;
    bool bold;
    cl::TAlignment alignment;
};

} // namespace

TXWSplashMain_Form::TXWSplashMain_Form(cl::TComponent* owner, skincore::TbsSkinData* skin) : TForm(owner) {
    SetName(u"XWSplashMain_Form");
    SetBorderStyle(cl::TFormBorderStyle::bsToolWindow);
    SetBorderIcons({});
    SetPosition(cl::poOwnerFormCenter);
    SetClientSize(kAboutWidth, kAboutHeight);
    SetColor(cl::clWhite);
    // The form sees keys before the focused control does, so Esc reaches FormKeyDown wherever the
    // focus is.
    SetKeyPreview(true);
    OnKeyDown = [this](cl::TObject*, WORD& key, cl::TShiftState) { FormKeyDown(key); };
    MakeSkinForm(skin);
    BuildLogo();
    BuildTexts(skin);
}

// A skinned tool window without border icons: the box is read and then
// dismissed, so its frame offers the skin's close button alone.
void TXWSplashMain_Form::MakeSkinForm(skincore::TbsSkinData* skin) {
    auto* skinForm = new skinforms::TbsBusinessSkinForm(this);
    skinForm->SetName(u"bsSkinForm1");
    skinForm->SetBorderIcons({});
    if (skin != nullptr) skinForm->SetSkinData(skin);
}

void TXWSplashMain_Form::BuildLogo() {
    logo_ = new cl::TImage(this);
    logo_->SetName(u"Logo_Image");
    logo_->SetAlign(cl::alClient);
    logo_->SetStretch(true);
    logo_->SetCenter(true);
    // Our own logo, stored with the program and decoded by GDI+.
    auto picture = std::make_unique<gdip::TGDIPPicture>();
    // A null module name yields the process's executable, so the ZYRLOGO resource must be linked
    // into the program file itself, not into a DLL.
    picture->LoadFromResourceName(::GetModuleHandleW(nullptr), u"ZYRLOGO");
    logo_->Picture().SetGraphic(std::move(picture));
    logo_->OnClick = [this](cl::TObject*) { Dismiss(); };
    logo_->SetParent(this);
}

void TXWSplashMain_Form::BuildTexts(skincore::TbsSkinData* skin) {
    auto* panel = new skincontrols::TbsSkinPanel(this);
    panel->SetName(u"App_Panel");
    panel->SetBounds(0, kAboutHeight - kAboutPanelHeight, kAboutWidth, kAboutPanelHeight);
    panel->SetAlign(cl::alBottom);
    if (skin != nullptr) panel->SetSkinData(skin);
    panel->OnClick = [this](cl::TObject*) { Dismiss(); };
    panel->SetParent(this);
    // The version record is dereferenced unchecked: it must exist before the box is constructed.
    const AboutTexts texts = AboutTexts::Of(*xw::AppVersion);
    const AboutLine lines[] = {
        {u"AppName_Label", 16, 28, 5, true, cl::taLeftJustify},
        {u"AppSubName_Label", 70, 10, 3, false, cl::taLeftJustify},
        {u"AppVersion_Label", 110, 10, 3, true, cl::taRightJustify},
    };
    // Paired with lines by index, so both arrays must keep the same order and match the loop's
    // count of 3.
    const cl::ustring captions[] = {texts.appName, texts.appSubName, texts.appVersion};
    for (int i = 0; i < 3; ++i) {
        const AboutLine& line = lines[i];
        auto* label = new skincontrols::TbsSkinShadowLabel(this);
        label->SetName(line.name);
        // The name sizes itself; the version keeps its width to align right.
        label->SetAutoSize(i == 0);
        // Leaves 16 pixels free on each side: 379 - 32 = 347 wide. The height is twice the font
        // size, so the version line is 20 high and ends at 130 of the panel's 157.
        label->SetBounds(16, line.top, kAboutWidth - 32, line.fontSize * 2);
        label->Font().SetSize(line.fontSize);
        label->Font().SetColor(cl::clBlack);
        if (line.bold) label->Font().SetStyle({cl::fsBold});
        label->SetShadowSize(line.shadowSize);
        label->SetShadowColor(kAboutShadowColor);
        label->SetAlignment(line.alignment);
        label->SetCaption(captions[i]);
        label->OnClick = [this](cl::TObject*) { Dismiss(); };
        label->SetParent(panel);
    }
}

void TXWSplashMain_Form::FormKeyDown(WORD& key) {
    if (key != VK_ESCAPE) return;
    // A zeroed key counts as handled and goes no further.
    key = 0;
    Dismiss();
}

void TXWSplashMain_Form::Dismiss() {
    SetModalResult(cl::mrCancel);
    Close();
}

void ShowAboutBox(cl::TComponent* owner, skincore::TbsSkinData* skin) {
    // A local object, so the box is destroyed even when ShowModal throws.
    TXWSplashMain_Form box(owner, skin);
    box.ShowModal();
}

} // namespace zyr
