// The skinned message box: a non-visual component that shows a modal message
// drawn by the skin (caption from the skin's UI strings, a system icon, the
// text, a centred row of skinned buttons, optionally a "do not show again"
// check box) and returns the modal result of the button that closed it. Each
// call builds its window, shows it and frees it. Owns its two fonts.
#pragma once

#include "classlib/core/MessageDialogTypes.h"
#include "classlib/core/TComponent.h"

#include <functional>
#include <memory>

namespace cl {
class TFont;
} // namespace cl

namespace skincore {
class TbsSkinData;
} // namespace skincore

namespace skinadapter {

class TbsMessageForm;

class TbsSkinMessage : public cl::TComponent {
    CL_CLASS(TbsSkinMessage, cl::TComponent)
public:
    using TbsMessageSetShowPosEvent = std::function<void(int& x, int& y, int width, int height)>;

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
    TbsMessageSetShowPosEvent OnSetShowPos;

    // Not owned; forgotten when freed.
    skincore::TbsSkinData* SkinData() const noexcept { return skinData_; }
    void SetSkinData(skincore::TbsSkinData* value);
    skincore::TbsSkinData* CtrlSkinData() const noexcept { return ctrlSkinData_; }
    void SetCtrlSkinData(skincore::TbsSkinData* value);
    cl::TFont& DefaultFont() noexcept { return *defaultFont_; }
    cl::TFont& DefaultButtonFont() noexcept { return *defaultButtonFont_; }

    int MessageDlg(const cl::ustring& msg, cl::TMsgDlgType type, cl::TMsgDlgButtons buttons, int helpCtx);
    int MessageDlgPos(const cl::ustring& msg, cl::TMsgDlgType type, cl::TMsgDlgButtons buttons, int helpCtx, int x,
                      int y);
    int MessageDlg2(const cl::ustring& msg, const cl::ustring& caption, cl::TMsgDlgType type,
                    cl::TMsgDlgButtons buttons, int helpCtx);

    // The window a call builds, shown by the caller; for the pictures and
    // tests that look at it without a modal run.
    std::unique_ptr<TbsMessageForm> CreateSkinMessageForm(const cl::ustring& msg, const cl::ustring* caption,
                                                          cl::TMsgDlgType type, cl::TMsgDlgButtons buttons, int x,
                                                          int y);

    // Called with the window just before it runs, for tests and automation
    // that answer it; the window is shown modally right after.
    static inline std::function<void(TbsMessageForm& form)> OnBeforeShowModal;

protected:
    void Notification(cl::TComponent* component, cl::TOperation operation) override;

private:
    int Run(std::unique_ptr<TbsMessageForm> form, int helpCtx, bool positioned);
    int ButtonHeight() const;
    void AddCheckBox(TbsMessageForm& form, int& clientWidth, int& clientHeight, int buttonHeight);

    skincore::TbsSkinData* skinData_ = nullptr; // not owned
    skincore::TbsSkinData* ctrlSkinData_ = nullptr; // not owned
    std::unique_ptr<cl::TFont> defaultFont_;
    std::unique_ptr<cl::TFont> defaultButtonFont_;
};

} // namespace skinadapter
