#include "skin/adapter/dialogs/TbsSkinMessage.h"

#include "classlib/core/ScopeGuard.h"
#include "classlib/gui/extctrls/TImage.h"
#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/graphics/TFont.h"
#include "classlib/gui/graphics/TIcon.h"
#include "skin/adapter/dialogs/TbsMessageForm.h"
#include "skin/adapter/model/MessageDialogLayout.h"
#include "skin/controls/buttons/TbsSkinButton.h"
#include "skin/controls/checks/TbsSkinCheckRadioBox.h"
#include "skin/controls/labels/TbsSkinStdLabel.h"
#include "skin/core/data/SkinElementLookup.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/elements/TbsDataSkinButtonControl.h"
#include "skin/core/strings/TbsResourceStrData.h"
#include "skin/forms/form/TbsBusinessSkinForm.h"

#include <windows.h>

#include <algorithm>

namespace skinadapter {

namespace {

constexpr cl::ustring_view kShowFlagKey = u"MSG_CAP_SHOWFLAG";
constexpr cl::ustring_view kShowFlagText = u"Do not display this message again";

void UseArial14(cl::TFont& font) {
    font.SetName(u"Arial");
    font.SetHeight(14);
}

UiStringLookup LookupIn(const skincore::TbsSkinData* skin) {
    if (!skin || !skin->ResourceStrData()) return {};
    const skincore::TbsResourceStrData* strings = skin->ResourceStrData();
    return [strings](cl::ustring_view key) -> std::optional<cl::ustring> { return strings->GetResStr(key); };
}

LPCWSTR MessageIconOf(cl::TMsgDlgType type) {
    switch (type) {
    case cl::mtWarning:
        return IDI_EXCLAMATION;
    case cl::mtError:
        return IDI_HAND;
    case cl::mtInformation:
        return IDI_ASTERISK;
    case cl::mtConfirmation:
        return IDI_QUESTION;
    case cl::mtCustom:
        break;
    }
    return nullptr;
}

// The widest client the window may have: its monitor's work area less the frame.
int MaxMessageClientWidth(TbsMessageForm& form) {
    RECT work{};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const int frame = form.Width() - form.ClientWidth();
    return std::max(200, static_cast<int>(work.right - work.left) - frame);
}

} // namespace

TbsSkinMessage::TbsSkinMessage(cl::TComponent* owner)
    : cl::TComponent(owner), defaultFont_(std::make_unique<cl::TFont>()),
      defaultButtonFont_(std::make_unique<cl::TFont>()) {
    UseArial14(*defaultFont_);
    UseArial14(*defaultButtonFont_);
}

TbsSkinMessage::~TbsSkinMessage() {
    SetSkinData(nullptr);
    SetCtrlSkinData(nullptr);
}

void TbsSkinMessage::SetSkinData(skincore::TbsSkinData* value) {
    if (skinData_ && skinData_ != ctrlSkinData_) skinData_->RemoveFreeNotification(this);
    skinData_ = value;
    if (value) value->FreeNotification(this);
}

void TbsSkinMessage::SetCtrlSkinData(skincore::TbsSkinData* value) {
    if (ctrlSkinData_ && ctrlSkinData_ != skinData_) ctrlSkinData_->RemoveFreeNotification(this);
    ctrlSkinData_ = value;
    if (value) value->FreeNotification(this);
}

void TbsSkinMessage::Notification(cl::TComponent* component, cl::TOperation operation) {
    cl::TComponent::Notification(component, operation);
    if (operation != cl::opRemove) return;
    if (component == skinData_) skinData_ = nullptr;
    if (component == ctrlSkinData_) ctrlSkinData_ = nullptr;
}

int TbsSkinMessage::ButtonHeight() const {
    if (!ctrlSkinData_ || ctrlSkinData_->Empty) return kMessageButtonHeight;
    const auto* button =
        skincore::SkinControlNamed<skincore::TbsDataSkinButtonControl>(ctrlSkinData_, ButtonSkinDataName);
    return button ? button->SkinRect.Height() : kMessageButtonHeight;
}

int TbsSkinMessage::MessageDlg(const cl::ustring& msg, cl::TMsgDlgType type, cl::TMsgDlgButtons buttons, int helpCtx) {
    return Run(CreateSkinMessageForm(msg, nullptr, type, buttons, kMessageCentred, kMessageCentred), helpCtx, false);
}

int TbsSkinMessage::MessageDlgPos(const cl::ustring& msg, cl::TMsgDlgType type, cl::TMsgDlgButtons buttons, int helpCtx,
                                  int x, int y) {
    return Run(CreateSkinMessageForm(msg, nullptr, type, buttons, x, y), helpCtx, true);
}

int TbsSkinMessage::MessageDlg2(const cl::ustring& msg, const cl::ustring& caption, cl::TMsgDlgType type,
                                cl::TMsgDlgButtons buttons, int helpCtx) {
    return Run(CreateSkinMessageForm(msg, &caption, type, buttons, kMessageCentred, kMessageCentred), helpCtx, false);
}

int TbsSkinMessage::Run(std::unique_ptr<TbsMessageForm> form, int helpCtx, bool positioned) {
    form->SetHelpContext(helpCtx);
    if (positioned && OnSetShowPos) {
        int x = form->Left();
        int y = form->Top();
        OnSetShowPos(x, y, form->Width(), form->Height());
        form->SetBounds(x, y, form->Width(), form->Height());
    }
    const cl::ScopeGuard readBack([&] {
        if (form->DisplayCheckBox) ShowAgainFlagValue = !form->DisplayCheckBox->Checked();
    });
    if (OnBeforeShowModal) OnBeforeShowModal(*form);
    return static_cast<int>(form->ShowModal());
}

std::unique_ptr<TbsMessageForm> TbsSkinMessage::CreateSkinMessageForm(const cl::ustring& msg,
                                                                      const cl::ustring* caption, cl::TMsgDlgType type,
                                                                      cl::TMsgDlgButtons buttons, int x, int y) {
    auto form = std::make_unique<TbsMessageForm>(cl::Application, x, y);
    form->BSF->SetSkinData(skinData_);
    form->BSF->SetMenusSkinData(ctrlSkinData_);
    const int buttonHeight = ButtonHeight();
    const UiStringLookup lookup = LookupIn(ctrlSkinData_);
    if (caption)
        form->SetCaption(*caption);
    else if (type == cl::mtCustom)
        form->SetCaption(cl::Application ? cl::Application->Title() : cl::ustring());
    else
        form->SetCaption(MessageTypeCaption(type, lookup));

    auto* label = new skincontrols::TbsSkinStdLabel(form.get());
    label->SetName(u"Message");
    label->SetParent(form.get());
    label->SetDefaultFont(*defaultFont_);
    label->SetUseSkinFont(UseSkinFont);
    label->SetSkinDataName(MessageLabelSkinDataName);
    label->SetSkinData(ctrlSkinData_);
    label->SetLeft(kMessageTextLeft);
    label->SetTop(kMessageTextTop);
    label->SetCaption(msg);
    label->SetAutoSize(true);
    form->Message = label;

    const MessageLayout layout = LayOutMessage(
        {buttons, buttonHeight, {label->Width(), label->Height()}, MaxMessageClientWidth(*form)}, [label](int width) {
            // Wrapped at the width, the label keeps it and grows downwards.
            label->SetAutoSize(false);
            label->SetWidth(width);
            label->SetWordWrap(true);
            label->SetAutoSize(true);
            return cl::TSize{label->Width(), label->Height()};
        });

    if (const LPCWSTR icon = MessageIconOf(type)) {
        auto* image = new cl::TImage(form.get());
        image->SetName(u"Image");
        image->SetParent(form.get());
        auto picture = std::make_unique<cl::TIcon>();
        picture->LoadIcon(nullptr, icon);
        image->Picture().SetGraphic(std::move(picture));
        image->SetBoundsRect(layout.Icon);
    }

    int clientWidth = layout.Client.cx;
    int clientHeight = layout.Client.cy;
    if (ShowAgainFlag) AddCheckBox(*form, clientWidth, clientHeight, buttonHeight);
    form->SetClientSize(clientWidth, clientHeight);

    const std::optional<cl::TMsgDlgBtn> enter = DefaultMessageButton(buttons);
    const std::optional<cl::TMsgDlgBtn> esc = CancelMessageButton(buttons);
    const int rowLeft = (clientWidth - layout.RowWidth) / 2 - (layout.Client.cx - layout.RowWidth) / 2;
    for (const auto& [button, rect] : layout.ButtonRects) {
        const MessageButtonInfo& info = MessageButtonOf(button);
        auto* b = new skincontrols::TbsSkinButton(form.get());
        b->SetName(cl::ustring(info.Name));
        b->SetParent(form.get());
        b->SetCanFocused(true);
        b->SetCaption(MessageButtonCaption(button, lookup));
        b->SetModalResult(static_cast<cl::TModalResult>(info.ModalResult));
        b->SetDefault(enter == button);
        b->SetCancel(esc == button);
        b->SetDefaultHeight(buttonHeight);
        b->SetDefaultFont(*defaultButtonFont_);
        b->SetUseSkinFont(UseSkinFont);
        b->SetSkinDataName(ButtonSkinDataName);
        b->SetSkinData(ctrlSkinData_);
        b->SetBounds(rect.Left + rowLeft, clientHeight - buttonHeight - 10, rect.Width(), rect.Height());
        if (button == cl::mbHelp) b->OnClick = [f = form.get()](cl::TObject* sender) { f->HelpButtonClick(sender); };
    }
    return form;
}

void TbsSkinMessage::AddCheckBox(TbsMessageForm& form, int& clientWidth, int& clientHeight, int buttonHeight) {
    clientHeight += 40;
    auto* box = new skincontrols::TbsSkinCheckRadioBox(&form);
    box->SetName(u"checkbox");
    box->SetDefaultHeight(30);
    box->SetChecked(!ShowAgainFlagValue);
    box->SetParent(&form);
    box->SetDefaultFont(*defaultFont_);
    box->SetUseSkinFont(UseSkinFont);
    box->SetSkinData(ctrlSkinData_);
    cl::ustring text;
    if (ctrlSkinData_ && ctrlSkinData_->ResourceStrData())
        text = ctrlSkinData_->ResourceStrData()->GetResStr(kShowFlagKey);
    if (text.empty()) text = cl::ustring(kShowFlagText);
    box->SetCaption(text);
    form.Canvas().Font().Assign(*defaultFont_);
    const int w = form.Canvas().TextWidth(text);
    clientWidth = std::max(clientWidth, w + 60);
    box->SetBounds(5, clientHeight - buttonHeight - 50, w + 55, 30);
    form.DisplayCheckBox = box;
}

} // namespace skinadapter
