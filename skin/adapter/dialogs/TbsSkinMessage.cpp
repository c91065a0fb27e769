#include "skin/adapter/dialogs/TbsSkinMessage.h"

#include "classlib/core/ScopeGuard.h"
#include "classlib/core/components/CallOut.h"
#include "classlib/gui/extctrls/TImage.h"
#include "classlib/gui/forms/MonitorArea.h"
#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/forms/TScreen.h"
#include "classlib/gui/graphics/TCustomImageList.h"
#include "classlib/gui/graphics/TFont.h"
#include "classlib/gui/graphics/TIcon.h"
#include "classlib/gui/handles/ObjectSelection.h"
#include "classlib/gui/handles/UniqueHandle.h"
#include "classlib/gui/handles/WindowDC.h"
#include "skin/adapter/dialogs/MessageTextBox.h"
#include "skin/adapter/dialogs/TbsMessageForm.h"
#include "skin/adapter/hooks/TbsaSkinAdapter.h"
#include "skin/adapter/model/dialogs/MessageDialogLayout.h"
#include "skin/controls/buttons/TbsSkinButton.h"
#include "skin/controls/checks/TbsSkinCheckRadioBox.h"
#include "skin/controls/labels/TbsSkinStdLabel.h"
#include "skin/core/data/SkinElementLookup.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/elements/TbsDataSkinButtonControl.h"
#include "skin/core/elements/TbsDataSkinCheckRadioControl.h"
#include "skin/core/objects/TbsDataSkinCaption.h"
#include "skin/core/strings/TbsResourceStrData.h"
#include "skin/forms/form/component/TbsBusinessSkinForm.h"

#include <windows.h>

#include <algorithm>
#include <unordered_map>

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

// The least width of a window in the skin: its own least form width, else
// the width of its frame picture.
int LeastSkinnedWidth(const skincore::TbsSkinData* skin) {
    if (skin == nullptr || skin->Empty) return 0;
    return skin->FormMinWidth > 0 ? skin->FormMinWidth : skin->FPicture.Width();
}

// The width at which the skin's caption shows the whole title: the title's
// text area grows and shrinks with the window against the frame picture.
int TitleFitWidth(const skincore::TbsSkinData* skin, const cl::ustring& title) {
    if (skin == nullptr || skin->Empty || title.empty()) return 0;
    const skincore::TbsDataSkinCaption* caption = nullptr;
    for (int i = 0; i < skin->ObjectList.Count() && caption == nullptr; ++i)
        caption = dynamic_cast<const skincore::TbsDataSkinCaption*>(skin->ObjectList[i]);
    if (caption == nullptr || caption->TextRct.IsEmpty()) return 0;
    const bool bold = caption->FontStyle.Contains(cl::TFontStyle::fsBold);
    const cl::UniqueFont font(::CreateFontW(-std::abs(caption->FontHeight), 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, 0, 0,
                                            0, DEFAULT_CHARSET, 0, 0, 0, 0,
                                            reinterpret_cast<const wchar_t*>(caption->FontName.c_str())));
    const cl::WindowDC screen(nullptr);
    const cl::ObjectSelection selection(screen.Handle(), font.Get());
    SIZE size{};
    ::GetTextExtentPoint32W(screen.Handle(), reinterpret_cast<const wchar_t*>(title.c_str()),
                            static_cast<int>(title.size()), &size);
    return skin->FPicture.Width() - caption->TextRct.Width() + size.cx + 2;
}

// The work area of the monitor the window shows on: at the pointer when it
// is centred, as the form centres itself, else at its place.
cl::TRect MessageWorkArea(int x, int y) {
    return cl::MonitorAreaAt(x < -10000 ? cl::TMouse::CursorPos() : cl::TPoint{x, y}, true);
}

// The largest client the window may have: the work area less the frame.
cl::TSize MaxMessageClient(TbsMessageForm& form, const cl::TRect& work) {
    return {std::max(200, work.Width() - (form.Width() - form.ClientWidth())),
            std::max(100, work.Height() - (form.Height() - form.ClientHeight()))};
}

// The type's system icon at its place beside the text; none for mtCustom.
std::function<void(TbsMessageForm&, const cl::TRect&)> SystemIconPlacer(cl::TMsgDlgType type) {
    const LPCWSTR icon = MessageIconOf(type);
    if (!icon) return {};
    return [icon](TbsMessageForm& form, const cl::TRect& place) {
        auto* image = new cl::TImage(&form);
        image->SetName(u"Image");
        image->SetParent(&form);
        auto picture = std::make_unique<cl::TIcon>();
        picture->LoadIcon(nullptr, icon);
        image->Picture().SetGraphic(std::move(picture));
        image->SetBoundsRect(place);
    };
}

constexpr int kCustomIconLeft = 5;

// Wraps the label's text at the width, which it keeps while it grows
// downwards. A word wider than the width (a long path) is broken first, so
// no line runs past the window's edge.
cl::TSize WrapLabel(skincontrols::TbsSkinStdLabel& label, int width) {
    const cl::ustring text = label.Caption();
    // A piece is as wide as its characters, each measured once in the label's
    // font: measuring every word of a long message through the label took seconds.
    std::unordered_map<char16_t, int> widths;
    const cl::ustring broken = BreakLongWords(text, width, [&](cl::ustring_view piece) {
        int total = 0;
        for (const char16_t c : piece) {
            auto it = widths.find(c);
            if (it == widths.end()) {
                label.SetCaption(cl::ustring(1, c));
                it = widths.emplace(c, label.Width()).first;
            }
            total += it->second;
        }
        return total;
    });
    label.SetAutoSize(false);
    label.SetWidth(width);
    label.SetWordWrap(true);
    label.SetCaption(broken);
    label.SetAutoSize(true);
    return {label.Width(), label.Height()};
}

} // namespace

TbsSkinMessage::TbsSkinMessage(cl::TComponent* owner)
    : TbsSkinDialogComponent(owner), defaultFont_(std::make_unique<cl::TFont>()),
      defaultButtonFont_(std::make_unique<cl::TFont>()) {
    UseArial14(*defaultFont_);
    UseArial14(*defaultButtonFont_);
}

TbsSkinMessage::~TbsSkinMessage() = default;

int TbsSkinMessage::ButtonHeight() const {
    if (!CtrlSkinData() || CtrlSkinData()->Empty) return kMessageButtonHeight;
    const auto* button =
        skincore::SkinControlNamed<skincore::TbsDataSkinButtonControl>(CtrlSkinData(), ButtonSkinDataName);
    return button ? button->SkinRect.Height() : kMessageButtonHeight;
}

int TbsSkinMessage::MessageDlg(const cl::ustring& msg, cl::TMsgDlgType type, cl::TMsgDlgButtons buttons, int helpCtx) {
    return Run(CreateSkinMessageForm(msg, nullptr, type, buttons, kMessageCentred, kMessageCentred), helpCtx,
               ShowPlace::Centred);
}

int TbsSkinMessage::MessageDlgPos(const cl::ustring& msg, cl::TMsgDlgType type, cl::TMsgDlgButtons buttons, int helpCtx,
                                  int x, int y) {
    return Run(CreateSkinMessageForm(msg, nullptr, type, buttons, x, y), helpCtx, ShowPlace::AskedPlace);
}

int TbsSkinMessage::MessageDlgHelp(const cl::ustring& msg, cl::TMsgDlgType type, cl::TMsgDlgButtons buttons,
                                   int helpCtx, const cl::ustring& helpFileName) {
    return Run(CreateSkinMessageForm(msg, nullptr, type, buttons, kMessageCentred, kMessageCentred), helpCtx,
               ShowPlace::Centred, helpFileName);
}

int TbsSkinMessage::MessageDlg2(const cl::ustring& msg, const cl::ustring& caption, cl::TMsgDlgType type,
                                cl::TMsgDlgButtons buttons, int helpCtx) {
    return Run(CreateSkinMessageForm(msg, &caption, type, buttons, kMessageCentred, kMessageCentred), helpCtx,
               ShowPlace::Centred);
}

int TbsSkinMessage::MessageDlgHelp2(const cl::ustring& msg, const cl::ustring& caption, cl::TMsgDlgType type,
                                    cl::TMsgDlgButtons buttons, int helpCtx, const cl::ustring& helpFileName) {
    return Run(CreateSkinMessageForm(msg, &caption, type, buttons, kMessageCentred, kMessageCentred), helpCtx,
               ShowPlace::Centred, helpFileName);
}

int TbsSkinMessage::CustomMessageDlg(const cl::ustring& msg, const cl::ustring& caption, cl::TCustomImageList* images,
                                     int imageIndex, cl::TMsgDlgButtons buttons, int helpCtx) {
    return Run(CreateCustomSkinMessageForm(msg, caption, images, imageIndex, buttons, kMessageCentred, kMessageCentred),
               helpCtx, ShowPlace::Centred);
}

int TbsSkinMessage::CustomMessageDlgPos(const cl::ustring& msg, const cl::ustring& caption,
                                        cl::TCustomImageList* images, int imageIndex, cl::TMsgDlgButtons buttons,
                                        int helpCtx, int x, int y) {
    return Run(CreateCustomSkinMessageForm(msg, caption, images, imageIndex, buttons, x, y), helpCtx,
               ShowPlace::AskedPlace);
}

int TbsSkinMessage::CustomMessageDlgHelp(const cl::ustring& msg, const cl::ustring& caption,
                                         cl::TCustomImageList* images, int imageIndex, cl::TMsgDlgButtons buttons,
                                         int helpCtx, const cl::ustring& helpFileName) {
    return Run(CreateCustomSkinMessageForm(msg, caption, images, imageIndex, buttons, kMessageCentred, kMessageCentred),
               helpCtx, ShowPlace::Centred, helpFileName);
}

int TbsSkinMessage::WideMessageDlg(const cl::ustring& msg, cl::TMsgDlgType type, cl::TMsgDlgButtons buttons,
                                   int helpCtx) {
    return Run(CreateWideSkinMessageForm(msg, type, buttons, kMessageCentred, kMessageCentred), helpCtx,
               ShowPlace::Centred);
}

int TbsSkinMessage::WideMessageDlgPos(const cl::ustring& msg, cl::TMsgDlgType type, cl::TMsgDlgButtons buttons,
                                      int helpCtx, int x, int y) {
    return Run(CreateWideSkinMessageForm(msg, type, buttons, x, y), helpCtx, ShowPlace::GivenPlace);
}

int TbsSkinMessage::Run(std::unique_ptr<TbsMessageForm> form, int helpCtx, ShowPlace place,
                        const cl::ustring& helpFileName) {
    form->SetHelpContext(helpCtx);
    if (!helpFileName.empty()) form->SetHelpFile(helpFileName);
    // A handler, or one run by the modal loop, may free or release this
    // component (or its owner): the message is then cancelled, and nothing of
    // it is written back.
    const cl::Survival self{this};
    const auto staying = [&] { return self && !Departing(); };
    if (place == ShowPlace::AskedPlace && OnSetShowPos) {
        int x = form->Left();
        int y = form->Top();
        if (!cl::CallOut(self, OnSetShowPos, x, y, form->Width(), form->Height()) || !staying())
            return static_cast<int>(cl::mrCancel);
        form->SetBounds(x, y, form->Width(), form->Height());
    }
    const cl::ScopeGuard readBack([&] {
        if (staying() && form->DisplayCheckBox) ShowAgainFlagValue = !form->DisplayCheckBox->Checked();
    });
    if (!cl::CallOut(self, OnBeforeShowModal, *form) || !staying()) return static_cast<int>(cl::mrCancel);
    const int result = static_cast<int>(form->ShowModal());
    // Freed or released while it ran, the component's caller is gone:
    // whatever button closed the window, the answer is Cancel.
    return staying() ? result : static_cast<int>(cl::mrCancel);
}

cl::ustring TbsSkinMessage::CaptionOf(cl::TMsgDlgType type) const {
    if (type == cl::mtCustom) return cl::Application ? cl::Application->Title() : cl::ustring();
    return MessageTypeCaption(type, LookupIn(CtrlSkinData()));
}

std::unique_ptr<TbsMessageForm> TbsSkinMessage::CreateSkinMessageForm(const cl::ustring& msg,
                                                                      const cl::ustring* caption, cl::TMsgDlgType type,
                                                                      cl::TMsgDlgButtons buttons, int x, int y) {
    return BuildMessageForm(msg, caption ? *caption : CaptionOf(type), buttons, x, y, SystemIconPlacer(type),
                            ShowAgainFlag);
}

std::unique_ptr<TbsMessageForm> TbsSkinMessage::CreateCustomSkinMessageForm(const cl::ustring& msg,
                                                                            const cl::ustring& caption,
                                                                            cl::TCustomImageList* images,
                                                                            int imageIndex, cl::TMsgDlgButtons buttons,
                                                                            int x, int y) {
    IconPlacer place;
    if (images && imageIndex >= 0 && imageIndex < images->Count()) {
        place = [images, imageIndex](TbsMessageForm& form, const cl::TRect&) {
            auto* image = new cl::TImage(&form);
            image->SetName(u"Image");
            image->SetParent(&form);
            image->SetTransparent(true);
            auto picture = std::make_unique<cl::TIcon>();
            images->GetIcon(imageIndex, *picture);
            image->Picture().SetGraphic(std::move(picture));
            // Beside the middle of the text as the system icon is, but as
            // large as the list's pictures and with no least top.
            const cl::TRect text = form.Message->BoundsRect();
            image->SetBounds(kCustomIconLeft, text.Top + text.Height() / 2 - kMessageIconSize / 2, images->Width(),
                             images->Height());
        };
    }
    return BuildMessageForm(msg, caption, buttons, x, y, place, ShowAgainFlag);
}

std::unique_ptr<TbsMessageForm> TbsSkinMessage::CreateWideSkinMessageForm(const cl::ustring& msg, cl::TMsgDlgType type,
                                                                          cl::TMsgDlgButtons buttons, int x, int y) {
    return BuildMessageForm(msg, CaptionOf(type), buttons, x, y, SystemIconPlacer(type), false);
}

std::unique_ptr<TbsMessageForm> TbsSkinMessage::BuildMessageForm(const cl::ustring& msg, const cl::ustring& caption,
                                                                 cl::TMsgDlgButtons buttons, int x, int y,
                                                                 const IconPlacer& placeIcon, bool checkBox) {
    auto form = std::make_unique<TbsMessageForm>(cl::Application, x, y);
    form->BSF->SetSkinData(SkinData());
    form->BSF->SetMenusSkinData(CtrlSkinData());
    form->BSF->Fade().SetAlphaBlend(AlphaBlend);
    form->BSF->Fade().SetAlphaBlendAnimation(AlphaBlendAnimation);
    form->BSF->Fade().SetAlphaBlendValue(AlphaBlendValue);
    form->SetCaption(caption);
    const int buttonHeight = ButtonHeight();

    auto* label = new skincontrols::TbsSkinStdLabel(form.get());
    label->SetName(u"Message");
    label->SetParent(form.get());
    label->SetDefaultFont(*defaultFont_);
    label->SetUseSkinFont(UseSkinFont);
    label->SetSkinDataName(MessageLabelSkinDataName);
    label->SetSkinData(CtrlSkinData());
    label->SetLeft(kMessageTextLeft);
    label->SetTop(kMessageTextTop);
    // Messages carry paths ("C:\\R&D\\data.sav"): an "&" is a letter of the
    // text, not an accelerator's mark. Captions and buttons keep theirs.
    label->SetShowAccelChar(false);
    label->SetCaption(msg);
    label->SetAutoSize(true);
    form->Message = label;

    const cl::TRect work = MessageWorkArea(x, y);
    const cl::TSize maxClient = MaxMessageClient(*form, work);
    const MessageLayout layout = LayOutMessage({buttons,
                                                buttonHeight,
                                                {label->Width(), label->Height()},
                                                maxClient.cx,
                                                maxClient.cy,
                                                checkBox ? kCheckBoxRoom : 0,
                                                ::GetSystemMetrics(SM_CXVSCROLL)},
                                               [label](int width) { return WrapLabel(*label, width); });
    if (layout.Scrolls) PutTextInView(*form, layout.TextView);
    if (placeIcon) placeIcon(*form, layout.Icon);

    int clientWidth = layout.Client.cx;
    int clientHeight = layout.Client.cy;
    if (checkBox) AddCheckBox(*form, clientWidth, clientHeight, buttonHeight);
    form->SetClientSize(clientWidth, clientHeight);
    // Narrower than the skin's least form width the skinned frame is not drawn
    // at all, and narrower than its picture the title's room shrinks until the
    // title is cut to "..." (a short message showed no caption bar, or no
    // caption): the window widens to show the frame and the whole title, but
    // never past the work area, where a title too long for it is cut after all.
    const int leastWidth =
        std::min(std::max(LeastSkinnedWidth(SkinData()), TitleFitWidth(SkinData(), caption)), work.Width());
    if (form->Width() < leastWidth) {
        clientWidth += leastWidth - form->Width();
        form->SetClientSize(clientWidth, clientHeight);
    }
    // The row stays centred when the check box widened the window.
    const int rowShift = (clientWidth - layout.RowWidth) / 2 - (layout.Client.cx - layout.RowWidth) / 2;
    AddButtons(*form, buttons, layout, {rowShift, clientHeight - buttonHeight - 10}, buttonHeight);
    return form;
}

void TbsSkinMessage::AddButtons(TbsMessageForm& form, cl::TMsgDlgButtons buttons, const MessageLayout& layout,
                                cl::TPoint shift, int buttonHeight) {
    const std::optional<cl::TMsgDlgBtn> enter =
        DefaultButton && buttons.Contains(*DefaultButton) ? DefaultButton : DefaultMessageButton(buttons);
    const std::optional<cl::TMsgDlgBtn> esc = CancelMessageButton(buttons);
    const UiStringLookup lookup = LookupIn(CtrlSkinData());
    for (const auto& [button, rect] : layout.ButtonRects) {
        const MessageButtonInfo& info = MessageButtonOf(button);
        auto* b = new skincontrols::TbsSkinButton(&form);
        b->SetName(cl::ustring(info.Name));
        b->SetParent(&form);
        b->SetCanFocused(true);
        b->SetCaption(MessageButtonCaption(button, lookup));
        b->SetModalResult(static_cast<cl::TModalResult>(info.ModalResult));
        b->SetDefault(enter == button);
        // A caller's default holds the focus too, or Enter would answer
        // the first button, which a focused button takes.
        if (enter == button && DefaultButton) form.SetActiveControl(b);
        b->SetCancel(esc == button);
        b->SetDefaultHeight(buttonHeight);
        b->SetDefaultFont(*defaultButtonFont_);
        b->SetUseSkinFont(UseSkinFont);
        b->SetSkinDataName(ButtonSkinDataName);
        b->SetSkinData(CtrlSkinData());
        b->SetBounds(rect.Left + shift.X, shift.Y, rect.Width(), rect.Height());
        if (button == cl::mbHelp) b->OnClick = [f = &form](cl::TObject* sender) { f->HelpButtonClick(sender); };
    }
}

void TbsSkinMessage::PutTextInView(TbsMessageForm& form, const cl::TRect& view) {
    auto* box = new MessageTextBox(&form);
    box->SetName(u"MessageView");
    box->SetParent(&form);
    box->SetBoundsRect(view);
    form.Message->SetParent(box);
    form.Message->SetLeft(0);
    form.Message->SetTop(0);
    form.TextView = box;
    // Its bar in the controls' skin, as the program's memos have theirs.
    auto* adapter = new TbsaSkinAdapter(&form);
    adapter->SetName(u"MessageSkinAdapter");
    adapter->SetSkinData(CtrlSkinData());
    box->HandleNeeded();
    adapter->AddControl(box, adapter->ScrollSubclass());
}

void TbsSkinMessage::AddCheckBox(TbsMessageForm& form, int& clientWidth, int& clientHeight, int buttonHeight) {
    clientHeight += kCheckBoxRoom;
    auto* box = new skincontrols::TbsSkinCheckRadioBox(&form);
    box->SetName(u"checkbox");
    box->SetDefaultHeight(30);
    box->SetChecked(!ShowAgainFlagValue);
    box->SetParent(&form);
    box->SetDefaultFont(*defaultFont_);
    box->SetUseSkinFont(UseSkinFont);
    box->SetSkinData(CtrlSkinData());
    cl::ustring text;
    if (CtrlSkinData() && CtrlSkinData()->ResourceStrData())
        text = CtrlSkinData()->ResourceStrData()->GetResStr(kShowFlagKey);
    if (text.empty()) text = cl::ustring(kShowFlagText);
    box->SetCaption(text);
    // The text is as wide as the box draws it: in its skin element's font
    // when it found its element and takes the skin's font.
    form.Canvas().Font().Assign(*defaultFont_);
    const auto* element =
        skincore::SkinControlNamed<skincore::TbsDataSkinCheckRadioControl>(CtrlSkinData(), box->SkinDataName());
    if (element && UseSkinFont) {
        form.Canvas().Font().SetName(element->FontName);
        form.Canvas().Font().SetHeight(element->FontHeight);
    }
    const int w = form.Canvas().TextWidth(text);
    clientWidth = std::max(clientWidth, w + 60);
    box->SetBounds(5, clientHeight - buttonHeight - 50, w + 55, 30);
    form.DisplayCheckBox = box;
}

} // namespace skinadapter
