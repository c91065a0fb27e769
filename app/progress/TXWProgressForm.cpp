#include "app/progress/TXWProgressForm.h"

#include "base/XWLang.h"
#include "gdiplus/fill/TGDIPFill.h"
#include "gdiplus/progress/TGDIPProgress.h"
#include "gdiplus/progress/TGDIPSmoothProgressBar.h"
#include "skin/controls/lists/TbsSkinListBox.h"
#include "skin/forms/form/component/TbsBusinessSkinForm.h"

#include <windows.h>

namespace zyr {

namespace {

constexpr int kProgressFormWidth = 394;
constexpr int kProgressFormHeight = 201;

} // namespace

TXWProgress_Form::TXWProgress_Form(const cl::ustring& caption, skincore::TbsSkinData* skin) : TForm(nullptr) {
    SetName(u"XWProgress_Form");
    SetBorderStyle(cl::TFormBorderStyle::bsToolWindow);
    SetBorderIcons({});
    SetPosition(cl::poMainFormCenter);
    SetCaption(ProgressLog::Caption(caption, xw::CurrentLang));
    SetClientSize(kProgressFormWidth, kProgressFormHeight);
    SetColor(cl::clWhite);
    MakeSkinForm(skin);
    bar_ = new gdip::TGDIPSmoothProgressBar(this);
    bar_->SetName(u"File_Progress");
    // The bar only shows: Tab passes it by.
    bar_->SetTabStop(false);
    bar_->SetBounds(8, kProgressFormHeight - 23, kProgressFormWidth - 16, 15);
    bar_->SetAlign(cl::alBottom);
    bar_->SetMinimum(0);
    bar_->SetMaximum(100);
    bar_->SetStep(10);
    bar_->SetGlowAnimation(false);
    bar_->SetProgressAnimation(false);
    ConfigureBarLook();
    bar_->Appearance().SetValueFormat(u"%.0f%%");
    bar_->Appearance().SetValueVisible(true);
    bar_->SetParent(this);
    messages_ = new skincontrols::TbsSkinListBox(this);
    messages_->SetName(u"Msgs_ListBox");
    messages_->SetAlign(cl::alClient);
    // The user only reads the lines; none can be selected.
    messages_->SetEnabled(false);
    if (skin != nullptr) messages_->SetSkinData(skin);
    messages_->SetParent(this);
    log_.OnChanged = [this] { Reported(); };
}

TXWProgress_Form::~TXWProgress_Form() {
    DropQueuedInput();
    if (oldCursor_ != nullptr) ::SetCursor(static_cast<HCURSOR>(oldCursor_));
}

bool TXWProgress_Form::CloseQuery() {
    return false;
}

void TXWProgress_Form::DropQueuedInput() noexcept {
    if (!HandleAllocated()) return;
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE)) {}
    while (::PeekMessageW(&msg, Handle(), WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE)) {}
    while (::PeekMessageW(&msg, Handle(), WM_NCMOUSEMOVE, WM_NCXBUTTONDBLCLK, PM_REMOVE)) {}
}

// The window wears the program's progress skin as a tool window without
// border icons or any caption button: nothing the user does closes it or
// stops the operation, so it offers nothing to press. The skinned form brings
// in any fade of the skin within the show itself, since nothing pumps
// messages while the operation runs.
void TXWProgress_Form::MakeSkinForm(skincore::TbsSkinData* skin) {
    auto* skinForm = new skinforms::TbsBusinessSkinForm(this);
    skinForm->SetName(u"bsSkinForm1");
    skinForm->SetBorderIcons({});
    skinForm->Mouse().SetHideCaptionButtons(true);
    if (skin != nullptr) skinForm->SetSkinData(skin);
}

void TXWProgress_Form::ConfigureBarLook() {
    gdip::TGDIPProgress& look = bar_->Appearance();
    gdip::TGDIPFill& back = look.BackGroundFill();
    back.SetColor(cl::clWhite);
    back.SetColorTo(cl::clWhite);
    back.SetGradientType(gdip::gtSolid);
    back.SetBorderColor(cl::clSilver);
    gdip::TGDIPFill& fill = look.ProgressFill();
    fill.SetColor(cl::clLime);
    fill.SetColorTo(cl::clGreen);
    fill.SetColorMirror(cl::clLime);
    fill.SetColorMirrorTo(cl::clGreen);
    fill.SetGradientType(gdip::gtForwardDiagonal);
    fill.SetGradientMirrorType(gdip::gtForwardDiagonal);
}

void TXWProgress_Form::Follow(xw::TXWProgress& progress) {
    log_.Attach(progress);
}

void TXWProgress_Form::ShowProgress() {
    Show();
    oldCursor_ = ::SetCursor(::LoadCursorW(nullptr, IDC_WAIT));
    Repaint();
}

void TXWProgress_Form::Reported() {
    const auto& lines = log_.Lines();
    if (messages_->Items().Count() != static_cast<int>(lines.size())) {
        for (size_t i = static_cast<size_t>(messages_->Items().Count()); i < lines.size(); ++i)
            messages_->Items().Add(lines[i]);
        messages_->SetTopIndex(log_.TopIndex());
        messages_->Repaint();
    }
    bar_->SetPosition(log_.Position());
    bar_->Repaint();
}

} // namespace zyr
