#include "skin/forms/form/caption/CaptionButtons.h"

#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/handles/ObjectSelection.h"
#include "classlib/gui/handles/UniqueHandle.h"
#include "classlib/gui/handles/WinColor.h"
#include "classlib/gui/handles/WinGeometry.h"
#include "classlib/image/PixelBuffer.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/compose/SkinImage.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/drawing/win/SkinDrawing.h"
#include "skin/core/effects/MaskAlpha.h"
#include "skin/core/effects/TbsEffectBmp.h"
#include "skin/core/objects/TbsDataSkinAnimate.h"
#include "skin/core/objects/TbsDataSkinButton.h"
#include "skin/core/objects/TbsDataSkinCaption.h"
#include "skin/core/objects/TbsDataSkinMainMenuBarButton.h"
#include "skin/core/objects/TbsDataSkinStdButton.h"
#include "skin/core/objects/TbsDataUserObject.h"
#include "skin/core/strings/TbsResourceStrData.h"
#include "skin/core/texteffects/win/TextEffects.h"
#include "skin/forms/form/caption/CaptionEffects.h"
#include "skin/forms/form/caption/CaptionGlow.h"
#include "skin/forms/frame/caption/CaptionTitle.h"
#include "skin/forms/menus/TbsSkinPopupMenu.h"

#include <windows.h>

#include <algorithm>
#include <cstdlib>

namespace skinforms {

namespace {

skinframe::StdCommand CommandOf(skincore::TbsStdCommand command) noexcept {
    using skinframe::StdCommand;
    switch (command) {
    case skincore::cmClose:
        return StdCommand::Close;
    case skincore::cmMaximize:
        return StdCommand::Maximize;
    case skincore::cmMinimize:
        return StdCommand::Minimize;
    case skincore::cmMinimizeToTray:
        return StdCommand::MinimizeToTray;
    case skincore::cmSysMenu:
        return StdCommand::SysMenu;
    case skincore::cmRollUp:
        return StdCommand::RollUp;
    default:
        return StdCommand::Default;
    }
}

skinframe::CaptionObject ObjectOf(const skincore::TbsDataSkinButton& element) {
    skinframe::CaptionObject o;
    const auto* standard = dynamic_cast<const skincore::TbsDataSkinStdButton*>(&element);
    o.Kind = standard ? skinframe::CaptionObjectKind::StdButton : skinframe::CaptionObjectKind::Button;
    o.Command = standard ? CommandOf(standard->Command) : skinframe::StdCommand::Default;
    o.IDName = element.IDName;
    o.SkinRect = element.SkinRect;
    o.ObjectRect = element.SkinRect;
    o.SkinRectInAPicture = element.SkinRectInAPicture;
    return o;
}

// The picture a state's rectangle lies in: the element's own picture when it
// has one the skin holds, else the frame picture.
const skincore::TbsSkinPicture& PictureOf(const skincore::TbsSkinData& skin, const skincore::TbsDataSkinButton& e,
                                          bool normalImage) {
    const int index = e.ActivePictureIndex;
    const bool own = index >= 0 && index < skin.FActivePictures.Count();
    if (normalImage && !e.SkinRectInAPicture) return skin.FPicture;
    return own ? *skin.FActivePictures[index] : skin.FPicture;
}

// The default look's glyphs, drawn with lines so they need no symbol font.
void DrawDefaultGlyph(HDC dc, skinframe::StdCommand command, const cl::TRect& button, bool enabled) {
    const cl::UniquePen pen(::CreatePen(PS_SOLID, 1, ::GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT)));
    const cl::ObjectSelection selection(dc, pen.Get());
    const int l = button.Left + 4;
    const int t = button.Top + 4;
    const int r = button.Right - 5;
    const int b = button.Bottom - 5;
    auto line = [dc](int x1, int y1, int x2, int y2) {
        ::MoveToEx(dc, x1, y1, nullptr);
        ::LineTo(dc, x2, y2);
    };
    switch (command) {
    case skinframe::StdCommand::Close:
        line(l, t, r + 1, b + 1);
        line(r, t, l - 1, b + 1);
        break;
    case skinframe::StdCommand::Maximize:
        line(l, t, r, t);
        line(l, t + 1, r, t + 1);
        line(r, t, r, b);
        line(r, b, l, b);
        line(l, b, l, t);
        break;
    case skinframe::StdCommand::Minimize:
        line(l, b, r, b);
        line(l, b - 1, r, b - 1);
        break;
    case skinframe::StdCommand::RollUp:
        for (int y = 0; y <= (r - l) / 2; ++y) line(l + y, b - y, r + 1 - y, b - y);
        break;
    case skinframe::StdCommand::MinimizeToTray:
        line((l + r) / 2, b, r + 1, b);
        break;
    case skinframe::StdCommand::SysMenu:
        for (int y = t; y <= b; y += 3) line(l, y, r + 1, y);
        break;
    default:
        break;
    }
}

} // namespace

CaptionButtons::CaptionButtons() = default;

CaptionButtons::~CaptionButtons() = default;

void CaptionButtons::Build(const skincore::TbsSkinData* skin) {
    Clear();
    skin_ = skin;
    if (!skin) {
        objects_ = skinframe::DefaultCaptionObjects();
        elements_.assign(objects_.size(), nullptr);
        data_.assign(objects_.size(), nullptr);
        morphs_.assign(objects_.size(), {});
        return;
    }
    for (int i = 0; i < skin->ObjectList.Count(); ++i) {
        const skincore::TbsDataSkinObject* element = skin->ObjectList[i];
        // The main-menu bar's buttons are no caption objects.
        if (dynamic_cast<const skincore::TbsDataSkinMainMenuBarButton*>(element)) continue;
        const std::size_t before = objects_.size();
        if (const auto* button = dynamic_cast<const skincore::TbsDataSkinButton*>(element)) {
            objects_.push_back(ObjectOf(*button));
            elements_.push_back(button);
        } else if (const auto* animate = dynamic_cast<const skincore::TbsDataSkinAnimate*>(element)) {
            AddAnimate(*animate);
        } else if (dynamic_cast<const skincore::TbsDataUserObject*>(element)) {
            AddUserObject(*element);
        } else if (const auto* caption = dynamic_cast<const skincore::TbsDataSkinCaption*>(element);
                   caption && !title_) {
            skinframe::CaptionObject o;
            o.Kind = skinframe::CaptionObjectKind::Caption;
            o.IDName = caption->IDName;
            o.SkinRect = o.ObjectRect = caption->SkinRect;
            titleIndex_ = objects_.size();
            title_ = caption;
            objects_.push_back(o);
            elements_.push_back(nullptr);
        }
        if (objects_.size() > before) data_.push_back(element);
    }
    morphs_.assign(objects_.size(), {});
    animateElements_.resize(objects_.size(), nullptr);
    frames_.resize(objects_.size());
    if (title_ && skin->EnableSkinEffects && !title_->AnimateSkinRect.IsEmpty() && title_->FrameCount > 0)
        animation_.emplace(title_->FrameCount, title_->AnimateInterval, title_->InActiveAnimation);
}

void CaptionButtons::AddAnimate(const skincore::TbsDataSkinAnimate& element) {
    skinframe::CaptionObject o;
    o.Kind = skinframe::CaptionObjectKind::Animate;
    o.Command = CommandOf(element.Command);
    o.IDName = element.IDName;
    o.SkinRect = o.ObjectRect = element.SkinRect;
    o.SkinRectInAPicture = element.SkinRectInAPicture;
    o.ButtonStyle = element.ButtonStyle;
    animateElements_.resize(objects_.size(), nullptr);
    frames_.resize(objects_.size());
    objects_.push_back(o);
    elements_.push_back(nullptr);
    animateElements_.push_back(&element);
    frames_.emplace_back(std::in_place, element.CountFrames, element.TimerInterval, element.Cycle);
}

void CaptionButtons::AddUserObject(const skincore::TbsDataSkinObject& element) {
    skinframe::CaptionObject o;
    o.Kind = skinframe::CaptionObjectKind::User;
    o.IDName = element.IDName;
    o.SkinRect = o.ObjectRect = element.SkinRect;
    o.SkinRectInAPicture = element.SkinRectInAPicture;
    objects_.push_back(o);
    elements_.push_back(nullptr);
}

void CaptionButtons::Clear() noexcept {
    HideGlows();
    objects_.clear();
    data_.clear();
    elements_.clear();
    morphs_.clear();
    title_ = nullptr;
    animation_.reset();
    animateElements_.clear();
    frames_.clear();
    linked_.clear();
    bitmaps_.clear();
    alphaImages_.clear();
    titleMorph_ = {};
    titleActive_ = false;
    titleShown_ = false;
    skin_ = nullptr;
    hot_ = pressed_ = -1;
}

void CaptionButtons::UpdateStates(const skinframe::ButtonStateRules& rules) {
    skinframe::UpdateButtonStates(objects_, rules);
}

void CaptionButtons::Layout(const skinframe::FormSkinFrame& skin, const skinframe::FrameGeometry& frame) {
    onLayeredBand_ = false;
    skinframe::LayoutSkinnedObjects(objects_, skin, frame, IconSizingNow());
}

void CaptionButtons::LayoutInLayerBand(const skinframe::LayerCaptionInput& input) {
    onLayeredBand_ = true;
    skinframe::LayerCaptionInput withIcon = input;
    withIcon.Icon = IconSizingNow();
    skinframe::LayoutLayerCaptionObjects(objects_, withIcon);
}

cl::TRect CaptionButtons::LayoutDefault(const skinframe::FrameGeometry& frame) {
    return skinframe::LayoutDefaultObjects(objects_, frame, IconSizingNow());
}

void CaptionButtons::DrawDefault(void* dcHandle) const {
    HDC dc = static_cast<HDC>(dcHandle);
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        const skinframe::CaptionObject& o = objects_[i];
        if (!o.Visible || !IsButton(i) || elements_[i] != nullptr) continue;
        if (showIcon_ && o.Command == skinframe::StdCommand::SysMenu) {
            if (void* icon = FormIcon ? FormIcon() : nullptr)
                ::DrawIconEx(dc, o.ObjectRect.Left, o.ObjectRect.Top, static_cast<HICON>(icon), o.ObjectRect.Width(),
                             o.ObjectRect.Height(), 0, nullptr, DI_NORMAL);
            continue;
        }
        const int index = static_cast<int>(i);
        RECT r = cl::ToRECT(o.ObjectRect);
        const bool down = index == pressed_ && index == hot_;
        ::DrawFrameControl(dc, &r, DFC_BUTTON, DFCS_BUTTONPUSH | (down ? DFCS_PUSHED : 0));
        DrawDefaultGlyph(dc, o.Command, cl::OffsetRect(o.ObjectRect, down ? 1 : 0, down ? 1 : 0), o.Enabled);
    }
}

namespace {

skinframe::ButtonImageSet ImagesOf(const skincore::TbsDataSkinButton& e) noexcept {
    skinframe::ButtonImageSet images;
    images.Active = !e.ActiveSkinRect.IsEmpty();
    images.Down = !e.DownRect.IsEmpty();
    images.InActive = !e.InActiveSkinRect.IsEmpty();
    if (const auto* standard = dynamic_cast<const skincore::TbsDataSkinStdButton*>(&e)) {
        images.Restore = !standard->RestoreRect.IsEmpty();
        images.RestoreActive = !standard->RestoreActiveRect.IsEmpty();
        images.RestoreDown = !standard->RestoreDownRect.IsEmpty();
        images.RestoreInActive = !standard->RestoreInActiveRect.IsEmpty();
    }
    return images;
}

} // namespace

CaptionButtons::ImageSource CaptionButtons::SourceOf(std::size_t index, skinframe::ButtonImage image) const {
    using skinframe::ButtonImage;
    const skincore::TbsDataSkinButton& e = *elements_[index];
    const auto* standard = dynamic_cast<const skincore::TbsDataSkinStdButton*>(&e);
    const bool normal = image == ButtonImage::Normal;
    ImageSource source{&PictureOf(*skin_, e, normal), objects_[index].SkinRect};
    switch (image) {
    case ButtonImage::Normal:
        break;
    case ButtonImage::Active:
        source.Rect = e.ActiveSkinRect;
        break;
    case ButtonImage::Down:
        source.Rect = e.DownRect;
        break;
    case ButtonImage::InActive:
        source.Rect = e.InActiveSkinRect;
        break;
    case ButtonImage::Restore:
        source.Rect = standard->RestoreRect;
        break;
    case ButtonImage::RestoreActive:
        source.Rect = standard->RestoreActiveRect;
        break;
    case ButtonImage::RestoreDown:
        source.Rect = standard->RestoreDownRect;
        break;
    case ButtonImage::RestoreInActive:
        source.Rect = standard->RestoreInActiveRect;
        break;
    }
    return source;
}

void CaptionButtons::Draw(skincore::TbsBitmap& frame, bool formActive,
                          const skinframe::RestoreStateInput& formState) const {
    formState_ = formState;
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        const skinframe::CaptionObject& o = objects_[i];
        if (!o.Visible) continue;
        if (o.Kind == skinframe::CaptionObjectKind::User) {
            if (OnPaintUser) OnPaintUser(o.IDName, frame.DC(), o.ObjectRect);
            continue;
        }
        if (o.Kind == skinframe::CaptionObjectKind::Animate) {
            // An animated object stands for restoring the main form too.
            skinframe::RestoreStateInput animateState = formState;
            animateState.MainForm = false;
            DrawAnimate(frame, i, formActive, skinframe::InRestoreState(o.Command, animateState));
            continue;
        }
        if (elements_[i] == nullptr) continue;
        if (IconMode(i)) {
            DrawIconAt(frame, o.ObjectRect, false);
            continue;
        }
        const skincore::TbsDataSkinButton& e = *elements_[i];
        if (!o.Enabled && !e.DisableSkinRect.IsEmpty()) {
            skincore::TbsBitmap& picture = BitmapOf(PictureOf(*skin_, e, false));
            if (!picture.Empty()) picture.Draw(frame, o.ObjectRect, e.DisableSkinRect);
            continue;
        }
        const int index = static_cast<int>(i);
        skinframe::ButtonDrawState state;
        state.FormActive = formActive;
        state.Hot = index == hot_;
        state.Pressed = index == pressed_;
        state.RestoreState =
            o.Kind == skinframe::CaptionObjectKind::StdButton && skinframe::InRestoreState(o.Command, formState);
        const skinframe::ButtonImageSet images = ImagesOf(e);
        const bool restore = state.RestoreState && images.Restore;
        const double weight = morphs_[i].Weight();
        if (Morphs(i) && (!restore || images.RestoreActive) && index != pressed_ && weight > 0.0 && weight < 1.0) {
            DrawMorph(frame, i, restore);
            continue;
        }
        const ImageSource source = SourceOf(i, skinframe::ChooseButtonImage(images, state));
        skincore::TbsBitmap& picture = BitmapOf(*source.Picture);
        if (picture.Empty()) continue;
        picture.Draw(frame, o.ObjectRect, source.Rect);
    }
}

// The animated object's image: the inactive one on an inactive form, the
// pressed one while pressed with the mouse on it, else its current frame of
// the strip, from the restore images while it stands for restoring.
void CaptionButtons::DrawAnimate(skincore::TbsBitmap& frame, std::size_t index, bool formActive,
                                 bool restoreState) const {
    const skincore::TbsDataSkinAnimate* e = animateElements_[index];
    const int pictureIndex = e ? e->ActivePictureIndex : -1;
    if (pictureIndex < 0 || pictureIndex >= skin_->FActivePictures.Count() || !frames_[index]) return;
    const bool restore = restoreState && !e->RestoreRect.IsEmpty();
    const cl::TRect& normal = restore ? e->RestoreRect : e->SkinRect;
    const cl::TRect& strip = restore ? e->RestoreActiveRect : e->ActiveSkinRect;
    const cl::TRect& down = restore ? e->RestoreDownRect : e->DownSkinRect;
    const cl::TRect& inactive = restore ? e->RestoreInActiveRect : e->InActiveSkinRect;
    const int i = static_cast<int>(index);
    cl::TRect source = normal;
    if (!formActive && !inactive.IsEmpty())
        source = inactive;
    else if (i == pressed_ && i == hot_ && !down.IsEmpty())
        source = down;
    else if (!strip.IsEmpty())
        source = skinframe::AnimateObjectFrames::FrameRect(strip, {normal.Width(), normal.Height()},
                                                           frames_[index]->Frame());
    skincore::TbsBitmap& picture = BitmapOf(*skin_->FActivePictures[pictureIndex]);
    if (!picture.Empty()) picture.Draw(frame, objects_[index].ObjectRect, source);
}

bool CaptionButtons::ObjectsAnimating() const noexcept {
    for (const auto& f : frames_)
        if (f && f->Active()) return true;
    return false;
}

bool CaptionButtons::PointInShape(std::size_t index, cl::TPoint windowPoint) const noexcept {
    const skinframe::CaptionObject& o = objects_[index];
    if (!o.ObjectRect.Contains(windowPoint)) return false;
    const skincore::TbsDataSkinButton* e = elements_[index];
    const int maskIndex = e && !IconMode(index) ? e->ActiveMaskPictureIndex : -1;
    if (maskIndex < 0 || maskIndex >= skin_->FActivePictures.Count()) return true;
    // The mask lies like the normal image; black is inside.
    const cl::PixelBuffer& mask = skin_->FActivePictures[maskIndex]->Pixels();
    const int x = o.SkinRect.Left + windowPoint.X - o.ObjectRect.Left;
    const int y = o.SkinRect.Top + windowPoint.Y - o.ObjectRect.Top;
    if (x < 0 || y < 0 || x >= mask.Width() || y >= mask.Height()) return true;
    return (mask.Pixel(x, y) & 0xFFFFFFu) == 0;
}

int CaptionButtons::ObjectAt(cl::TPoint windowPoint) const noexcept {
    for (std::size_t i = 0; i < objects_.size(); ++i)
        if (IsButton(i) && objects_[i].Visible && objects_[i].Enabled && PointInShape(i, windowPoint))
            return static_cast<int>(i);
    return -1;
}

skincore::TbsBitmap& CaptionButtons::BitmapOf(const skincore::TbsSkinPicture& picture) const {
    std::unique_ptr<skincore::TbsBitmap>& bitmap = bitmaps_[&picture];
    if (!bitmap) {
        bitmap = std::make_unique<skincore::TbsBitmap>();
        picture.AssignTo(*bitmap);
    }
    return *bitmap;
}

bool CaptionButtons::IsButton(std::size_t index) const noexcept {
    return objects_[index].Kind != skinframe::CaptionObjectKind::Caption;
}

namespace {

class DCMeasurer : public skinframe::TextMeasurer {
public:
    explicit DCMeasurer(HDC dc) : dc_(dc) {}
    int TextWidth(const std::u16string& text) const override { return Extent(text).cx; }
    int TextHeight(const std::u16string& text) const override { return Extent(text).cy; }

private:
    SIZE Extent(const std::u16string& text) const {
        SIZE size{};
        const std::u16string measured = text.empty() ? u"W" : text;
        ::GetTextExtentPoint32W(dc_, reinterpret_cast<const wchar_t*>(measured.c_str()),
                                static_cast<int>(measured.size()), &size);
        return size;
    }
    HDC dc_;
};

skinframe::TitleAlignment AlignmentOf(cl::TAlignment alignment) noexcept {
    switch (alignment) {
    case cl::taRightJustify:
        return skinframe::TitleAlignment::Right;
    case cl::taCenter:
        return skinframe::TitleAlignment::Center;
    default:
        return skinframe::TitleAlignment::Left;
    }
}

} // namespace

bool CaptionButtons::ActivateAnimation(bool active) noexcept {
    // A new skin shows the title's look at once; later changes fade.
    if (title_ && (active != titleActive_ || !titleShown_)) {
        titleActive_ = active;
        if (TitleMorphs() && titleShown_)
            titleMorph_.Start();
        else
            titleMorph_.Settle(active);
        titleShown_ = true;
    }
    return animation_ && animation_->Activate(active);
}

bool CaptionButtons::TickAnimation(bool& repaint) noexcept {
    repaint = false;
    bool busy = false;
    if (animation_) {
        const skinframe::CaptionAnimation::Step step = animation_->Tick();
        repaint = step.Repaint;
        busy = step.Busy;
    }
    for (std::size_t i = 0; i < frames_.size(); ++i) {
        if (!frames_[i] || !frames_[i]->Active()) continue;
        // A pressed object with a pressed image holds still.
        const bool held = static_cast<int>(i) == pressed_ && !animateElements_[i]->DownSkinRect.IsEmpty();
        if (held) continue;
        busy = true;
        if (frames_[i]->Tick()) repaint = true;
    }
    return busy;
}

// The current frame of the strip over the title's place.
void CaptionButtons::DrawAnimationFrame(skincore::TbsBitmap& frame) const {
    const skinframe::CaptionObject& o = objects_[titleIndex_];
    const int index = title_->ActivePictureIndex;
    if (index < 0 || index >= skin_->FActivePictures.Count()) return;
    skincore::TbsBitmap& picture = BitmapOf(*skin_->FActivePictures[index]);
    if (picture.Empty()) return;
    const cl::TRect source = skinframe::CaptionAnimation::FrameRect(title_->AnimateSkinRect, o.SkinRect.Height(),
                                                                    title_->FrameCount, animation_->CurrentFrame());
    picture.Draw(frame, o.ObjectRect, source);
}

void CaptionButtons::DrawTitle(skincore::TbsBitmap& frame, const std::u16string& title, bool formActive,
                               int quickButtons, int quickImageWidth) const {
    if (!title_) return;
    const bool animating = animation_ && animation_->ShowsFrame();
    if (animating) {
        DrawAnimationFrame(frame);
        formActive = animation_->TitleLooksActive();
    }
    const skinframe::CaptionObject& o = objects_[titleIndex_];
    if (!animating && TitleThroughImage(formActive))
        return DrawTitleImage(frame, title, formActive, quickButtons, quickImageWidth);
    // The application's own drawing takes the title's place.
    if (OnCaptionPaint && OnCaptionPaint(frame.DC(), o.ObjectRect, formActive)) return;
    if (title.empty()) return;
    cl::TCanvas& canvas = frame.Canvas();
    SetTitleFont(canvas, formActive);
    HDC dc = static_cast<HDC>(frame.DC());
    const cl::ObjectSelection selection(dc, canvas.Font().Handle());
    const skinframe::TitlePlacement place =
        PlaceTitle(dc, title, {o.ObjectRect.Left, o.ObjectRect.Top}, quickButtons, quickImageWidth);
    if (!place.Drawn) return;
    DrawTitleFrame(frame, place, formActive, {o.ObjectRect.Left, o.ObjectRect.Top});
    DrawTitleText(canvas, place, formActive);
}

skinframe::TitlePlacement CaptionButtons::PlaceTitle(void* dcHandle, const std::u16string& title,
                                                     const cl::TPoint& origin, int quickButtons,
                                                     int quickImageWidth) const {
    HDC dc = static_cast<HDC>(dcHandle);
    const skinframe::CaptionObject& o = objects_[titleIndex_];
    skinframe::CaptionTitleLayout layout;
    layout.ObjectRect = o.ObjectRect;
    layout.SkinRect = o.SkinRect;
    layout.TextRct = title_->TextRct;
    layout.FrameRect = title_->FrameRect;
    layout.FrameTextRect = title_->FrameTextRect;
    layout.Alignment = AlignmentOf(title_->Alignment);
    layout.FontHeight = title_->FontHeight;
    layout.QuickButtons = quickButtons;
    layout.QuickImageWidth = quickImageWidth;
    const DCMeasurer measurer(dc);
    return skinframe::PlaceCaptionTitle(title, layout, origin, measurer);
}

// The skin's font, italic, underlined or struck out as the skin says, in the
// colour of the state and the character set of the skin's texts.
void CaptionButtons::SetTitleFont(cl::TCanvas& canvas, bool active) const {
    cl::TFont& font = canvas.Font();
    if (TitleFont) {
        font.Assign(TitleFont);
    } else {
        font.SetName(title_->FontName);
        font.SetHeight(-std::abs(title_->FontHeight));
        font.SetStyle(title_->FontStyle);
    }
    font.SetColor(active ? title_->ActiveFontColor : title_->FontColor);
    if (const skincore::TbsResourceStrData* strings = skin_->ResourceStrData()) font.SetCharset(strings->CharSet());
    canvas.Brush().SetStyle(cl::bsClear);
}

void CaptionButtons::DrawTitleFrame(skincore::TbsBitmap& frame, const skinframe::TitlePlacement& place, bool active,
                                    cl::TPoint origin) const {
    const int index = title_->ActivePictureIndex;
    if (index < 0 || index >= skin_->FActivePictures.Count()) return;
    skinframe::TitleFrameInput in;
    in.FrameRect = title_->FrameRect;
    in.ActiveFrameRect = title_->ActiveFrameRect;
    in.FrameTextRect = title_->FrameTextRect;
    in.FullFrame = title_->FullFrame;
    in.ButtonsOffset = skin_->ButtonsOffset;
    const skinframe::CaptionObject& o = objects_[titleIndex_];
    const skinframe::TitleFramePlacement strip = skinframe::PlaceTitleFrame(place, in, o.ObjectRect, origin, active);
    if (!strip.Shown) return;
    skincore::TbsBitmap image;
    skincore::CreateHSkinImage(title_->FrameLeftOffset, title_->FrameRightOffset, image,
                               skincore::ViewOf(skin_->FActivePictures[index]->Pixels()), strip.Source,
                               strip.At.Width(), strip.At.Height(), false);
    image.Draw(frame, strip.At.Left, strip.At.Top);
}

// Light above-left, shadow below-right, then the text with its effect.
void CaptionButtons::DrawTitleText(cl::TCanvas& canvas, const skinframe::TitlePlacement& place, bool active,
                                   bool layered, bool white) const {
    const cl::ustring_view text = place.Text;
    constexpr unsigned kFlags = DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP;
    if (white) canvas.Font().SetColor(cl::clWhite);
    const cl::TColor color = canvas.Font().Color();
    auto tint = [white](cl::TColor c) { return white ? cl::clWhite : c; };
    auto at = [&](int dx, int dy) {
        return cl::Bounds(place.At.X + dx, place.At.Y + dy, place.Size.cx, place.Size.cy);
    };
    auto plain = [&](int dx, int dy, cl::TColor c) {
        canvas.Font().SetColor(c);
        cl::TRect r = at(dx, dy);
        skincore::DrawWideText(canvas, text, r, kFlags);
        canvas.Font().SetColor(color);
    };
    if (title_->Light) plain(-1, -1, tint(active ? title_->ActiveLightColor : title_->LightColor));
    if (title_->Shadow) plain(1, 1, tint(active ? title_->ActiveShadowColor : title_->ShadowColor));
    skinframe::TitleEffectFlags flags;
    flags.Reflection = title_->ReflectionEffect;
    flags.GlassGlow = title_->VistaGlowEffect;
    flags.GlassGlowInActive = title_->VistaGlowInActiveEffect;
    flags.Glow = title_->GlowEffect;
    flags.GlowInActive = title_->GlowInActiveEffect;
    const cl::TColor glowColor = tint(active ? title_->GlowActiveColor : title_->GlowColor);
    switch (skinframe::ChooseTitleEffect(flags, active, layered)) {
    case skinframe::TitleTextEffect::Reflection:
        skincore::DrawReflectionText(canvas, at(0, 0), text, kFlags, title_->ReflectionOffset,
                                     tint(active ? title_->ReflectionActiveColor : title_->ReflectionColor));
        break;
    case skinframe::TitleTextEffect::GlassGlow:
        if (layered)
            skincore::DrawVistaGlowText(canvas, at(0, 0), text, kFlags, glowColor);
        else
            skincore::DrawVistaGlowText2(canvas, at(0, 0), text, kFlags, glowColor);
        break;
    case skinframe::TitleTextEffect::Glow:
        skincore::DrawEffectTextW(canvas, at(0, 0), text, kFlags, title_->GlowOffset, glowColor, title_->GlowSize);
        break;
    case skinframe::TitleTextEffect::Plain:
        plain(0, 0, color);
        break;
    }
}

bool CaptionButtons::SetHot(int index) {
    if (index == hot_) return false;
    const int left = hot_;
    StartMorph(hot_);
    StartMorph(index);
    if (std::optional<skinframe::AnimateObjectFrames>* left = ButtonStyleFrames(hot_)) (*left)->Leave();
    if (std::optional<skinframe::AnimateObjectFrames>* entered = ButtonStyleFrames(index)) (*entered)->Enter();
    // The glow of a button whose menu is open stays until the menu closes.
    if (left != pressed_ || !LinkedMenuOf(left).Menu) HideGlow(left);
    hot_ = index;
    ShowGlow(index);
    if (left >= 0 && static_cast<std::size_t>(left) < objects_.size()) {
        const skinframe::CaptionObject& o = objects_[static_cast<std::size_t>(left)];
        if (o.Enabled && o.Visible && OnObjectHint && !skinframe::HintShown(o, formState_).empty()) OnObjectHint(u"");
    }
    if (index >= 0 && static_cast<std::size_t>(index) < objects_.size()) {
        const skinframe::CaptionObject& o = objects_[static_cast<std::size_t>(index)];
        const std::u16string& hint = skinframe::HintShown(o, formState_);
        if (o.Enabled && o.Visible && OnObjectHint && !hint.empty()) OnObjectHint(hint);
    }
    return true;
}

void CaptionButtons::UpdateHints(const std::function<std::u16string(const skinframe::ObjectHintText&)>& text) {
    skinframe::UpdateObjectHints(objects_, text);
}

int CaptionButtons::GetIndex(const std::u16string& idName) const noexcept {
    for (std::size_t i = 0; i < objects_.size(); ++i)
        if (objects_[i].IDName == idName) return static_cast<int>(i);
    return -1;
}

void CaptionButtons::LinkMenu(const std::u16string& idName, TbsSkinPopupMenu* menu, bool popupUp) {
    const int index = GetIndex(idName);
    if (index < 0) return;
    const skinframe::CaptionObject& o = objects_[static_cast<std::size_t>(index)];
    const bool button = o.Kind == skinframe::CaptionObjectKind::Button ||
                        o.Kind == skinframe::CaptionObjectKind::StdButton ||
                        (o.Kind == skinframe::CaptionObjectKind::Animate && o.ButtonStyle);
    if (!button) return;
    linked_.resize(objects_.size());
    linked_[static_cast<std::size_t>(index)] = {menu, popupUp};
}

CaptionButtons::LinkedMenu CaptionButtons::LinkedMenuOf(int index) const noexcept {
    if (index < 0 || static_cast<std::size_t>(index) >= linked_.size()) return {};
    return linked_[static_cast<std::size_t>(index)];
}

void CaptionButtons::UnlinkMenu(const cl::TComponent* menu) noexcept {
    for (LinkedMenu& link : linked_)
        if (link.Menu && static_cast<const cl::TComponent*>(link.Menu) == menu) link = {};
}

void CaptionButtons::SetEnabled(const std::u16string& idName, bool value) noexcept {
    if (const int index = GetIndex(idName); index >= 0) objects_[static_cast<std::size_t>(index)].Enabled = value;
}

std::optional<skinframe::AnimateObjectFrames>* CaptionButtons::ButtonStyleFrames(int index) noexcept {
    if (index < 0 || static_cast<std::size_t>(index) >= frames_.size()) return nullptr;
    const auto i = static_cast<std::size_t>(index);
    return frames_[i] && objects_[i].ButtonStyle ? &frames_[i] : nullptr;
}

bool CaptionButtons::Morphs(std::size_t index) const noexcept {
    return elements_[index] != nullptr && !IconMode(index) && elements_[index]->Morphing &&
           !elements_[index]->ActiveSkinRect.IsEmpty();
}

void CaptionButtons::StartMorph(int index) noexcept {
    if (index >= 0 && Morphs(static_cast<std::size_t>(index))) morphs_[static_cast<std::size_t>(index)].Start();
}

bool CaptionButtons::Morphing() const noexcept {
    for (const skinmodel::MorphStepper& morph : morphs_)
        if (morph.Running()) return true;
    return titleMorph_.Running();
}

bool CaptionButtons::TickMorph() noexcept {
    bool running = false;
    if (titleMorph_.Running()) {
        titleMorph_.Tick(titleActive_);
        running = titleMorph_.Running();
    }
    for (std::size_t i = 0; i < morphs_.size(); ++i) {
        if (!morphs_[i].Running()) continue;
        morphs_[i].Tick(static_cast<int>(i) == hot_);
        running = running || morphs_[i].Running();
    }
    return running;
}

double CaptionButtons::MorphWeight(int index) const noexcept {
    return index >= 0 && static_cast<std::size_t>(index) < morphs_.size()
               ? morphs_[static_cast<std::size_t>(index)].Weight()
               : 0.0;
}

// The blend of the normal image towards the hot one by the fade's weight.
void CaptionButtons::DrawMorph(skincore::TbsBitmap& frame, std::size_t index, bool restore) const {
    using skinframe::ButtonImage;
    const skinframe::CaptionObject& o = objects_[index];
    const int w = o.SkinRect.Width();
    const int h = o.SkinRect.Height();
    const ImageSource from = SourceOf(index, restore ? ButtonImage::Restore : ButtonImage::Normal);
    const ImageSource to = SourceOf(index, restore ? ButtonImage::RestoreActive : ButtonImage::Active);
    skincore::TbsBitmap normal;
    skincore::TbsBitmap hot;
    normal.SetSize(w, h);
    hot.SetSize(w, h);
    BitmapOf(*from.Picture).Draw(normal, 0, 0, from.Rect);
    BitmapOf(*to.Picture).Draw(hot, 0, 0, to.Rect);
    BlendImages(normal, hot, elements_[index]->MorphKind, morphs_[index].Weight());
    normal.Draw(frame, o.ObjectRect.Left, o.ObjectRect.Top);
}

bool CaptionButtons::SetPressed(int index) noexcept {
    if (index == pressed_) return false;
    if (pressed_ != hot_) HideGlow(pressed_);
    pressed_ = index;
    return true;
}

// --- the title's own images

// The title fades between its images on activation unless it shows on a full
// layered border.
bool CaptionButtons::TitleMorphs() const noexcept {
    if (!title_ || !title_->Morphing || title_->ActiveSkinRect.IsEmpty() || onLayeredBand_) return false;
    const int index = title_->ActivePictureIndex;
    return skin_->EnableSkinEffects && index >= 0 && index < skin_->FActivePictures.Count();
}

// The title comes with a picture of its own: while it fades, while the form
// is active, and while inactive when it fades, stretches or animates;
// otherwise its text goes onto the frame's own caption.
bool CaptionButtons::TitleThroughImage(bool active) const noexcept {
    const int index = title_->ActivePictureIndex;
    if (title_->ActiveSkinRect.IsEmpty() || index < 0 || index >= skin_->FActivePictures.Count()) return false;
    // Images outside their pictures (a damaged skin) are not drawn.
    const auto inside = [](const cl::TRect& r, const skincore::TbsSkinPicture& p) {
        return r.Left >= 0 && r.Top >= 0 && r.Right <= p.Width() && r.Bottom <= p.Height();
    };
    if (!inside(title_->ActiveSkinRect, *skin_->FActivePictures[index]) ||
        !inside(objects_[titleIndex_].SkinRect, skin_->FPicture))
        return false;
    return active || TitleMorphs() || title_->StretchEffect || animation_.has_value();
}

// The frame painter gives an inactive frame the skin's inactive look as a
// whole when the skin has no inactive picture; the title's image takes it
// itself only where that does not happen.
bool CaptionButtons::RenderInActive() const noexcept {
    return skin_->AutoRenderingInActiveImage && (onLayeredBand_ || !skin_->FInActivePicture.Empty());
}

void CaptionButtons::DrawTitleImage(skincore::TbsBitmap& frame, const std::u16string& title, bool active,
                                    int quickButtons, int quickImageWidth) const {
    const skinframe::CaptionObject& o = objects_[titleIndex_];
    const double weight = titleMorph_.Weight();
    skincore::TbsBitmap image;
    if (TitleMorphs() && (active ? weight < 1.0 : weight > 0.0)) {
        skincore::TbsBitmap target;
        MakeTitleImage(image, title, false, quickButtons, quickImageWidth, false);
        MakeTitleImage(target, title, true, quickButtons, quickImageWidth, false);
        BlendImages(image, target, title_->MorphKind, weight);
        if (!active && RenderInActive()) ApplyInActiveEffect(image, skin_->InActiveEffect);
    } else {
        MakeTitleImage(image, title, active, quickButtons, quickImageWidth, !active && RenderInActive());
    }
    image.Draw(frame, o.ObjectRect.Left, o.ObjectRect.Top);
}

// The caption's picture at the title's width (its ends kept where the
// frame's corners lie, the middle stretched or tiled) with the title on it.
void CaptionButtons::MakeTitleImage(skincore::TbsBitmap& image, const std::u16string& title, bool active,
                                    int quickButtons, int quickImageWidth, bool inactiveEffect) const {
    const skinframe::CaptionObject& o = objects_[titleIndex_];
    const int w = o.ObjectRect.Width();
    const int h = o.ObjectRect.Height();
    const skincore::TbsSkinPicture& picture =
        active ? *skin_->FActivePictures[title_->ActivePictureIndex] : skin_->FPicture;
    const cl::TRect& source = active ? title_->ActiveSkinRect : o.SkinRect;
    const int left = std::max(0, skin_->Cut.LTPoint.X - o.SkinRect.Left);
    const int right = std::max(0, o.SkinRect.Right - skin_->Cut.RTPoint.X);
    if (left == 0 && right == 0) {
        image.SetSize(w, h);
        BitmapOf(picture).Draw(image, cl::Rect(0, 0, w, h), source);
    } else {
        skincore::CreateHSkinImage(left, right, image, skincore::ViewOf(picture.Pixels()), source, w, h,
                                   title_->StretchEffect);
    }
    if (image.Empty()) return;
    if (inactiveEffect) ApplyInActiveEffect(image, skin_->InActiveEffect);
    // The application may draw the title into the picture itself.
    if (OnCaptionPaint && OnCaptionPaint(image.DC(), cl::Rect(0, 0, w, h), active)) return;
    if (title.empty()) return;
    cl::TCanvas& canvas = image.Canvas();
    SetTitleFont(canvas, active);
    HDC dc = static_cast<HDC>(image.DC());
    const cl::ObjectSelection selection(dc, canvas.Font().Handle());
    const skinframe::TitlePlacement place = PlaceTitle(dc, title, {0, 0}, quickButtons, quickImageWidth);
    if (!place.Drawn) return;
    DrawTitleFrame(image, place, active, {0, 0});
    DrawTitleText(canvas, place, active);
}

bool CaptionButtons::DrawUserObject(const std::u16string& idName, void* dc) const {
    const int index = GetIndex(idName);
    if (index < 0) return false;
    const skinframe::CaptionObject& o = objects_[static_cast<std::size_t>(index)];
    if (o.Kind != skinframe::CaptionObjectKind::User) return false;
    if (OnPaintUser) OnPaintUser(o.IDName, dc, o.ObjectRect);
    return true;
}

// --- the full layered border's band

namespace {

int AlphaMaskOf(const skincore::TbsDataSkinButton& e, skinframe::ButtonImage image) noexcept {
    using skinframe::ButtonImage;
    switch (image) {
    case ButtonImage::Normal:
    case ButtonImage::Restore:
        return e.AlphaMaskPictureIndex;
    case ButtonImage::InActive:
    case ButtonImage::RestoreInActive:
        return e.AlphaMaskInActivePictureIndex;
    default:
        return e.AlphaMaskActivePictureIndex;
    }
}

} // namespace

const skincore::TbsBitmap* CaptionButtons::AlphaImageOf(std::size_t index, skinframe::ButtonImage image) const {
    std::unique_ptr<skincore::TbsBitmap>& made = alphaImages_[{index, static_cast<int>(image)}];
    if (made) return made->Empty() ? nullptr : made.get();
    made = std::make_unique<skincore::TbsBitmap>();
    const ImageSource source = SourceOf(index, image);
    if (source.Rect.IsEmpty() || source.Picture->Empty()) return nullptr;
    const int maskIndex = AlphaMaskOf(*elements_[index], image);
    const bool masked = maskIndex >= 0 && maskIndex < skin_->FActivePictures.Count();
    MakeAlphaImage(*made, *source.Picture, source.Rect, masked ? skin_->FActivePictures[maskIndex] : nullptr);
    return made->Empty() ? nullptr : made.get();
}

void CaptionButtons::DrawAlpha(skincore::TbsBitmap& band, bool formActive,
                               const skinframe::RestoreStateInput& formState) const {
    formState_ = formState;
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        const skinframe::CaptionObject& o = objects_[i];
        if (!o.Visible || o.Kind != skinframe::CaptionObjectKind::StdButton || !elements_[i]) continue;
        if (IconMode(i)) {
            DrawIconAt(band, o.ObjectRect, true);
            continue;
        }
        const int index = static_cast<int>(i);
        skinframe::ButtonDrawState state;
        state.FormActive = formActive;
        state.Hot = index == hot_;
        // The system-menu button shows pressed while its menu is open.
        state.Pressed = index == pressed_ && (state.Hot || o.Command == skinframe::StdCommand::SysMenu);
        state.RestoreState = skinframe::InRestoreState(o.Command, formState);
        const skinframe::ButtonImage image = skinframe::ChooseButtonImage(ImagesOf(*elements_[i]), state);
        if (const skincore::TbsBitmap* picture = AlphaImageOf(i, image)) BlendOnto(band, *picture, o.ObjectRect);
    }
}

void CaptionButtons::DrawTitleAlpha(skincore::TbsBitmap& band, const std::u16string& title, bool formActive,
                                    int quickSpace, bool centred) const {
    if (!title_) return;
    const skinframe::CaptionObject& o = objects_[titleIndex_];
    if (OnCaptionPaint && OnCaptionPaint(band.DC(), o.ObjectRect, formActive)) return;
    if (title.empty()) return;
    cl::TRect area = cl::Rect(quickSpace, 0, o.ObjectRect.Width(), o.ObjectRect.Height());
    const int narrowed = title_->VistaGlowEffect ? 6 : title_->GlowEffect ? 3 : 0;
    area.Left += narrowed;
    area.Right -= narrowed;
    cl::TCanvas& canvas = band.Canvas();
    SetTitleFont(canvas, formActive);
    HDC dc = static_cast<HDC>(band.DC());
    const cl::ObjectSelection selection(dc, canvas.Font().Handle());
    skinframe::CaptionTitleLayout layout;
    layout.ObjectRect = layout.SkinRect = o.ObjectRect;
    layout.TextRct = area;
    layout.Alignment = centred ? skinframe::TitleAlignment::Center : AlignmentOf(title_->Alignment);
    layout.FontHeight = title_->FontHeight;
    const DCMeasurer measurer(dc);
    const skinframe::TitlePlacement place =
        skinframe::PlaceCaptionTitle(title, layout, {o.ObjectRect.Left, o.ObjectRect.Top}, measurer);
    if (place.Drawn) DrawTitleTextAlpha(band, place, formActive);
}

namespace {

// Copies between a bitmap's rectangle and a bitmap of its own.
void CopyPixels(const skincore::TbsBitmap& from, cl::TPoint fromAt, skincore::TbsBitmap& to, cl::TPoint toAt,
                cl::TSize size) {
    const skincore::TbsColor* source = from.Bits();
    const int fromWidth = from.Width();
    skincore::TbsColor* target = to.Bits();
    for (int y = 0; y < size.cy; ++y)
        std::copy_n(source + static_cast<std::ptrdiff_t>(fromAt.Y + y) * fromWidth + fromAt.X, size.cx,
                    target + static_cast<std::ptrdiff_t>(toAt.Y + y) * to.Width() + toAt.X);
}

} // namespace

// The letters are drawn twice: in their colours over the band's pixels made
// opaque, and in white over a grey picture of the band's alpha; that grey
// becomes the alpha of the first, so the letters and their effect are opaque
// and the band around them keeps its own alpha.
void CaptionButtons::DrawTitleTextAlpha(skincore::TbsBitmap& band, const skinframe::TitlePlacement& place,
                                        bool active) const {
    const bool effect = title_->GlowEffect || title_->VistaGlowEffect || title_->ReflectionEffect;
    const int grow = effect ? 6 : 1;
    const int below = title_->ReflectionEffect ? place.Size.cy + title_->ReflectionOffset : 0;
    const cl::TRect wanted = cl::Rect(place.At.X - grow, place.At.Y - grow, place.At.X + place.Size.cx + grow,
                                      place.At.Y + place.Size.cy + grow + below);
    const cl::TRect r = cl::IntersectRect(wanted, cl::Rect(0, 0, band.Width(), band.Height()));
    if (r.IsEmpty()) return;
    const cl::TSize size{r.Width(), r.Height()};
    skincore::TbsBitmap letters;
    skincore::TbsBitmap mask;
    letters.SetSize(size.cx, size.cy);
    mask.SetSize(size.cx, size.cy);
    CopyPixels(band, {r.Left, r.Top}, letters, {0, 0}, size);
    skincore::TbsColor* m = mask.Bits();
    const skincore::TbsColor* l = letters.Bits();
    for (std::size_t i = 0; i < static_cast<std::size_t>(size.cx) * size.cy; ++i) {
        const skincore::TbsColor a = l[i] >> 24;
        m[i] = 0xFF000000u | a << 16 | a << 8 | a;
    }
    letters.SetAlpha(255);
    skinframe::TitlePlacement shifted = place;
    shifted.At = {place.At.X - r.Left, place.At.Y - r.Top};
    for (skincore::TbsBitmap* target : {&letters, &mask}) {
        cl::TCanvas& canvas = target->Canvas();
        SetTitleFont(canvas, active);
        const cl::ObjectSelection selection(static_cast<HDC>(target->DC()), canvas.Font().Handle());
        DrawTitleText(canvas, shifted, active, true, target == &mask);
    }
    skincore::SetAlphaFromMask(letters, mask);
    CopyPixels(letters, {0, 0}, band, {r.Left, r.Top}, size);
}

// --- the glow of the object under the mouse

void CaptionButtons::ShowGlow(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= data_.size() || !ScreenOrigin) return;
    const auto i = static_cast<std::size_t>(index);
    const skinframe::CaptionObject& o = objects_[i];
    if (!o.Enabled || !o.Visible || o.Kind == skinframe::CaptionObjectKind::Caption || IconMode(i)) return;
    if (!CaptionGlow::HasGlow(skin_, data_[i])) return;
    if (!glow_) glow_ = std::make_unique<CaptionGlow>();
    const cl::TPoint origin = ScreenOrigin();
    glow_->Show(skin_, *data_[i], cl::OffsetRect(o.ObjectRect, origin.X, origin.Y),
                LinkedMenuOf(index).Menu != nullptr);
}

void CaptionButtons::HideGlow(int index) noexcept {
    if (!glow_ || index < 0) return;
    glow_->Hide(LinkedMenuOf(index).Menu != nullptr);
}

void CaptionButtons::HideGlows() noexcept {
    if (glow_) glow_->HideAll();
}

// --- icon mode

bool CaptionButtons::IconMode(std::size_t index) const noexcept {
    const skinframe::CaptionObject& o = objects_[index];
    return showIcon_ && o.Kind == skinframe::CaptionObjectKind::StdButton &&
           o.Command == skinframe::StdCommand::SysMenu && o.SkinRectInAPicture && elements_[index] != nullptr;
}

skinframe::IconSizing CaptionButtons::IconSizingNow() const noexcept {
    return {showIcon_, {::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON)}};
}

// keyed: through a picture in the key colour, whose other pixels come out
// opaque (the band's picture has an alpha of its own).
void CaptionButtons::DrawIconAt(skincore::TbsBitmap& target, const cl::TRect& place, bool keyed) const {
    void* icon = FormIcon ? FormIcon() : nullptr;
    if (!icon || place.IsEmpty()) return;
    if (!keyed) {
        ::DrawIconEx(static_cast<HDC>(target.DC()), place.Left, place.Top, static_cast<HICON>(icon), place.Width(),
                     place.Height(), 0, nullptr, DI_NORMAL);
        return;
    }
    skincore::TbsBitmap picture;
    picture.SetSize(place.Width(), place.Height());
    picture.Clear(skincore::TransparentKey);
    ::DrawIconEx(static_cast<HDC>(picture.DC()), 0, 0, static_cast<HICON>(icon), place.Width(), place.Height(), 0,
                 nullptr, DI_NORMAL);
    picture.CheckingTransparent(skincore::TransparentKey);
    picture.SetAlpha(255);
    picture.SetAlphaBlend(false);
    picture.Draw(target, place.Left, place.Top);
}

} // namespace skinforms
