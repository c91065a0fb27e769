// The look of a smooth progress bar: the background and progress fills, two
// fonts, the value text and the shadow, gloss and transparency switches. It
// knows the bar's geometry and paints a whole bar in one call; changes of
// its own or of what it owns are announced through OnChange.
#pragma once

#include "classlib/core/TPersistent.h"
#include "classlib/core/components/EventHandler.h"
#include "classlib/gui/graphics/TFont.h"
#include "gdiplus/fill/TGDIPFill.h"
#include "gdiplus/model/ProgressGeometry.h"

#include <functional>
#include <memory>

namespace gdip {

class TGPGraphics;

// The handler may replace the text about to be drawn.
using TGDIPProgressDrawValueEvent =
    cl::EventHandler<void(cl::TObject* sender, const cl::ustring& valueFormat, cl::ustring& valueText)>;

class TGDIPProgress : public cl::TPersistent {
    CL_CLASS(TGDIPProgress, cl::TPersistent)

public:
    TGDIPProgress();
    ~TGDIPProgress() override;

    // Only from another appearance; the progress font and the events stay.
    using cl::TPersistent::Assign;
    void Assign(const cl::TPersistent* source) override;

    void Draw(TGPGraphics& g, const cl::TRect& r, double min, double max, double position);
    TGPRectF GetInsideRectF(const cl::TRect& r) const;
    TGPRectF CalculateProgressRectangle(const cl::TRect& r, double min, double max, double pos) const;

    TGDIPFill& BackGroundFill() noexcept { return *backGroundFill_; }
    const TGDIPFill& BackGroundFill() const noexcept { return *backGroundFill_; }
    void SetBackGroundFill(const TGDIPFill* fill);
    TGDIPFill& ProgressFill() noexcept { return *progressFill_; }
    const TGDIPFill& ProgressFill() const noexcept { return *progressFill_; }
    void SetProgressFill(const TGDIPFill* fill);
    cl::TFont& Font() noexcept { return *font_; }
    void SetFont(const cl::TFont* font);
    cl::TFont& ProgressFont() noexcept { return *progressFont_; }
    void SetProgressFont(const cl::TFont* font);
    const cl::ustring& ValueFormat() const noexcept { return valueFormat_; }
    void SetValueFormat(const cl::ustring& v) { Store(valueFormat_, v); }
    TGDIPProgressValueType ValueType() const noexcept { return valueType_; }
    void SetValueType(TGDIPProgressValueType v) { Store(valueType_, v); }
    TGDIPProgressValuePosition ValuePosition() const noexcept { return valuePosition_; }
    void SetValuePosition(TGDIPProgressValuePosition v) { Store(valuePosition_, v); }
    int ValuePositionLeft() const noexcept { return valuePositionLeft_; }
    void SetValuePositionLeft(int v) { Store(valuePositionLeft_, v); }
    int ValuePositionTop() const noexcept { return valuePositionTop_; }
    void SetValuePositionTop(int v) { Store(valuePositionTop_, v); }
    bool ValueVisible() const noexcept { return valueVisible_; }
    void SetValueVisible(bool v) { Store(valueVisible_, v); }
    bool Transparent() const noexcept { return transparent_; }
    void SetTransparent(bool v) { Store(transparent_, v); }
    bool Shadows() const noexcept { return shadows_; }
    void SetShadows(bool v) { Store(shadows_, v); }
    bool Overlays() const noexcept { return overlays_; }
    void SetOverlays(bool v) { Store(overlays_, v); }

    // The text the value shows; empty when the format cannot take the value.
    cl::ustring ValueText(double min, double max, double position);

    cl::EventHandler<void()> OnChange{u"OnChange"};
    TGDIPProgressDrawValueEvent OnDrawValue{u"OnDrawValue"};

private:
    template <class T>
    void Store(T& field, const T& value) {
        if (field == value) return;
        field = value;
        Changed();
    }
    void Changed();
    TProgressBorder BackgroundBorder() const;
    TProgressBorder ProgressBorder() const;
    void DrawShadows(TGPGraphics& g, const TGPRectF& s);
    void DrawOverlays(TGPGraphics& g, const cl::TRect& r);
    void DrawValue(TGPGraphics& g, const cl::TRect& r, double min, double max, double position);

    std::unique_ptr<TGDIPFill> backGroundFill_;
    cl::ustring valueFormat_ = u"%.0f%%";
    TGDIPProgressValueType valueType_ = vtAbsolute;
    std::unique_ptr<TGDIPFill> progressFill_;
    int valuePositionTop_ = 0;
    int valuePositionLeft_ = 0;
    std::unique_ptr<cl::TFont> font_;
    TGDIPProgressValuePosition valuePosition_ = vpCenter;
    bool valueVisible_ = false;
    std::unique_ptr<cl::TFont> progressFont_;
    bool transparent_ = false;
    bool shadows_ = true;
    bool overlays_ = true;
};

} // namespace gdip
