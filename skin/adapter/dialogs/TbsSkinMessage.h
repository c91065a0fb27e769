// The skinned message box: a non-visual component that shows a modal message
// drawn by the skin (caption from the skin's UI strings, a system icon, the
// text, a centred row of skinned buttons, optionally a "do not show again"
// check box) and returns the modal result of the button that closed it. Each
// call builds its window, shows it and frees it. Owns its two fonts.
#pragma once

#include "classlib/core/components/EventHandler.h"
#include "classlib/core/dialogs/MessageDialogTypes.h"
#include "classlib/geometry/Geometry.h"
#include "skin/adapter/dialogs/TbsSkinDialogComponent.h"

#include <functional>
#include <memory>
#include <optional>

namespace cl {
class TCustomImageList;
class TFont;
} // namespace cl

namespace skinadapter {

class TbsMessageForm;
struct MessageLayout;

class TbsSkinMessage : public TbsSkinDialogComponent {
    CL_CLASS(TbsSkinMessage, TbsSkinDialogComponent)
public:
    using TbsMessageSetShowPosEvent = cl::EventHandler<void(int& x, int& y, int width, int height)>;

    explicit TbsSkinMessage(cl::TComponent* owner = nullptr);
    ~TbsSkinMessage() override;

    bool ShowAgainFlag = false;
    // True: show the message again; after a call, true exactly when the box was not ticked.
    bool ShowAgainFlagValue = false;
    bool AlphaBlend = false;
    bool AlphaBlendAnimation = false;
    int AlphaBlendValue = 200;
    cl::ustring ButtonSkinDataName = u"button";
    cl::ustring MessageLabelSkinDataName = u"stdlabel";
    bool UseSkinFont = true;
    // The button Enter answers and the focus starts on, when it is among the
    // buttons shown; else the first of OK, Yes and Retry.
    std::optional<cl::TMsgDlgBtn> DefaultButton;
    TbsMessageSetShowPosEvent OnSetShowPos{u"OnSetShowPos"};

    cl::TFont& DefaultFont() noexcept { return *defaultFont_; }
    cl::TFont& DefaultButtonFont() noexcept { return *defaultButtonFont_; }

    int MessageDlg(const cl::ustring& msg, cl::TMsgDlgType type, cl::TMsgDlgButtons buttons, int helpCtx);
    int MessageDlgPos(const cl::ustring& msg, cl::TMsgDlgType type, cl::TMsgDlgButtons buttons, int helpCtx, int x,
                      int y);
    // With a help file, the Help button opens it at helpCtx.
    int MessageDlgHelp(const cl::ustring& msg, cl::TMsgDlgType type, cl::TMsgDlgButtons buttons, int helpCtx,
                       const cl::ustring& helpFileName);
    int MessageDlg2(const cl::ustring& msg, const cl::ustring& caption, cl::TMsgDlgType type,
                    cl::TMsgDlgButtons buttons, int helpCtx);
    int MessageDlgHelp2(const cl::ustring& msg, const cl::ustring& caption, cl::TMsgDlgType type,
                        cl::TMsgDlgButtons buttons, int helpCtx, const cl::ustring& helpFileName);
    // The caller's picture, image imageIndex of images, in place of the
    // system icon; none when the index is outside the list.
    int CustomMessageDlg(const cl::ustring& msg, const cl::ustring& caption, cl::TCustomImageList* images,
                         int imageIndex, cl::TMsgDlgButtons buttons, int helpCtx);
    int CustomMessageDlgPos(const cl::ustring& msg, const cl::ustring& caption, cl::TCustomImageList* images,
                            int imageIndex, cl::TMsgDlgButtons buttons, int helpCtx, int x, int y);
    int CustomMessageDlgHelp(const cl::ustring& msg, const cl::ustring& caption, cl::TCustomImageList* images,
                             int imageIndex, cl::TMsgDlgButtons buttons, int helpCtx, const cl::ustring& helpFileName);
    // Never a check box, whatever ShowAgainFlag says, and ShowAgainFlagValue
    // stays as it is; the positioned one does not ask OnSetShowPos.
    int WideMessageDlg(const cl::ustring& msg, cl::TMsgDlgType type, cl::TMsgDlgButtons buttons, int helpCtx);
    int WideMessageDlgPos(const cl::ustring& msg, cl::TMsgDlgType type, cl::TMsgDlgButtons buttons, int helpCtx, int x,
                          int y);

    // The windows the calls build, shown by the caller; for the pictures and
    // tests that look at them without a modal run.
    std::unique_ptr<TbsMessageForm> CreateSkinMessageForm(const cl::ustring& msg, const cl::ustring* caption,
                                                          cl::TMsgDlgType type, cl::TMsgDlgButtons buttons, int x,
                                                          int y);
    std::unique_ptr<TbsMessageForm> CreateCustomSkinMessageForm(const cl::ustring& msg, const cl::ustring& caption,
                                                                cl::TCustomImageList* images, int imageIndex,
                                                                cl::TMsgDlgButtons buttons, int x, int y);
    std::unique_ptr<TbsMessageForm> CreateWideSkinMessageForm(const cl::ustring& msg, cl::TMsgDlgType type,
                                                              cl::TMsgDlgButtons buttons, int x, int y);

    // Called with the window just before it runs, for tests and automation
    // that answer it; the window is shown modally right after.
    static inline cl::EventHandler<void(TbsMessageForm& form)> OnBeforeShowModal{u"OnBeforeShowModal"};

private:
    // Where a call shows its window: centred, at its place after asking
    // OnSetShowPos, or at its place as given.
    enum class ShowPlace { Centred, AskedPlace, GivenPlace };
    // Puts the icon on the window; the system icon's place is given.
    using IconPlacer = std::function<void(TbsMessageForm& form, const cl::TRect& systemPlace)>;

    int Run(std::unique_ptr<TbsMessageForm> form, int helpCtx, ShowPlace place, const cl::ustring& helpFileName = {});
    cl::ustring CaptionOf(cl::TMsgDlgType type) const;
    std::unique_ptr<TbsMessageForm> BuildMessageForm(const cl::ustring& msg, const cl::ustring& caption,
                                                     cl::TMsgDlgButtons buttons, int x, int y,
                                                     const IconPlacer& placeIcon, bool checkBox);
    // shift: the row's offset from the laid-out place and the buttons' top.
    void AddButtons(TbsMessageForm& form, cl::TMsgDlgButtons buttons, const MessageLayout& layout, cl::TPoint shift,
                    int buttonHeight);
    int ButtonHeight() const;
    // The label moves into a view of the given place, which scrolls it.
    void PutTextInView(TbsMessageForm& form, const cl::TRect& view);
    // The room the check box takes above the button row.
    static constexpr int kCheckBoxRoom = 40;
    void AddCheckBox(TbsMessageForm& form, int& clientWidth, int& clientHeight, int buttonHeight);

    std::unique_ptr<cl::TFont> defaultFont_;
    std::unique_ptr<cl::TFont> defaultButtonFont_;
};

} // namespace skinadapter
