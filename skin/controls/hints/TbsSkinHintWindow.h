// The hint window the skinned hint puts in place of the application's: sized
// around its text (and title), flipped to the other side of the pointer near
// a work-area edge, optionally translucent, with a fade stepped on a timer.
#pragma once

#include "classlib/gui/forms/THintWindow.h"

#include "skin/controls/model/hints/HintLayout.h"
#include <windows.h>

#include <cstdint>
#include <memory>

namespace cl {
class TCustomImageList;
}

namespace skincore {
class TbsBitmap;
class TbsDataSkinHintWindow;
class TbsSkinPicture;
} // namespace skincore

namespace cl {
class TTimer;
}

namespace skincontrols {

class TbsSkinHint;

class TbsSkinHintWindow : public cl::THintWindow {
    CL_CLASS(TbsSkinHintWindow, cl::THintWindow)
public:
    explicit TbsSkinHintWindow(cl::TComponent* owner = nullptr);
    ~TbsSkinHintWindow() override;

    // Shows nothing while no skinned hint governs.
    void ActivateHint(cl::TRect rect, const cl::ustring& hint) override;
    // A title in bold and an image beside the text; an index outside the
    // list shows no image and keeps no room for it.
    void ActivateHintEx(cl::TRect rect, const cl::ustring& title, const cl::ustring& hint, int imageIndex = 0,
                        cl::TCustomImageList* images = nullptr);
    cl::TRect CalcHintRect(int maxWidth, const cl::ustring& hint, void* data) override;

    // The last hint had a title.
    bool ExtendedStyle() const noexcept { return extended_; }
    // The constant alpha the window shows now (255 when not translucent).
    std::uint8_t CurrentAlpha() const noexcept { return alpha_; }
    bool Fading() const noexcept { return fadeTimer_ != nullptr && alpha_ < fadeTarget_; }
    // The window is shaped by the skin's hint mask.
    bool HasRegion() const noexcept { return regionSet_; }

protected:
    void CreateParams(cl::TCreateParams& params) override;
    void Paint() override;
    void WndProc(cl::TMessage& message) override;

private:
    void Show(cl::TRect rect, const cl::ustring& title, const cl::ustring& hint);
    cl::TSize MeasureText(const cl::ustring& text, bool bold);
    void ApplyTranslucency(TbsSkinHint& governor);
    void FadeStep();
    void SetShape(const skincore::TbsDataSkinHintWindow* element, const skincore::TbsSkinPicture* picture);
    void DrawBackground(skincore::TbsBitmap& buffer);
    void DrawTitle(HDC dc, cl::TPoint at);
    void DrawHintText(HDC dc, cl::TRect place);
    bool HasImage() const;
    void DrawImage(HDC dc, cl::TPoint at);
    // Where the text (and title) go: plain or extended, skinned or default.
    void DrawContent(HDC dc);

    bool extended_ = false;
    bool skinned_ = false;
    bool regionSet_ = false;
    skinmodel::HintContent content_;
    skinmodel::HintFrame frame_;
    cl::ustring title_;
    cl::TCustomImageList* images_ = nullptr; // the governing hint's, not owned
    int imageIndex_ = 0;
    std::uint8_t alpha_ = 255;
    std::uint8_t fadeTarget_ = 255;
    std::unique_ptr<cl::TTimer> fadeTimer_;
};

} // namespace skincontrols
