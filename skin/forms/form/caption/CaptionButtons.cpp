/*
 * Turns a skin's object list into caption records, then lays them out, paints them and follows the
 * mouse over them. Build fills the list and a layout call gives the objects their rectangles, on
 * which hit tests and drawing rest. A record's index is its identity: the hot, pressed and
 * open-menu states are indexes, with -1 for none. Draw and DrawAlpha reach a kind's painter
 * through function pointers set when the record was made; DrawDefault itself paints the records
 * that have no element. Painting also stores the form's state, which later decides the hints.
 * Application handlers run inside Draw and SetHot and may free the buttons.
 */
#include "skin/forms/form/caption/CaptionButtons.h"

#include "classlib/core/components/CallOut.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/handles/WinGeometry.h"
#include "classlib/image/PixelBuffer.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/objects/TbsDataSkinAnimate.h"
#include "skin/core/objects/TbsDataSkinButton.h"
#include "skin/core/objects/TbsDataSkinCaption.h"
#include "skin/core/objects/TbsDataSkinMainMenuBarButton.h"
#include "skin/core/objects/TbsDataSkinStdButton.h"
#include "skin/core/objects/TbsDataUserObject.h"
#include "skin/core/texteffects/win/TextEffects.h"
#include "skin/forms/form/caption/CaptionEffects.h"
#include "skin/forms/form/caption/CaptionGlow.h"
#include "skin/forms/menus/TbsSkinPopupMenu.h"

#include <windows.h>

#include <utility>

namespace skinforms {

namespace {

// A command without a case here becomes Default, so the object still gets its record and can be
// drawn and pressed.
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

// The kind of caption object an element of the skin's object list makes, by
// its class (a standard button is a button too); the main-menu bar's buttons
// and the menus' items make none.
std::optional<skinframe::CaptionObjectKind> KindOf(const skincore::TbsDataSkinObject& element) {
    using enum skinframe::CaptionObjectKind;
    if (dynamic_cast<const skincore::TbsDataSkinMainMenuBarButton*>(&element)) return std::nullopt;
    // The special class is tested before the general one, because dynamic_cast also succeeds for a
    // derived class. With the next two lines swapped, a standard button would become a plain one
    // and lose its command and its drawing in the band.
    if (dynamic_cast<const skincore::TbsDataSkinStdButton*>(&element)) return StdButton;
    if (dynamic_cast<const skincore::TbsDataSkinButton*>(&element)) return Button;
    if (dynamic_cast<const skincore::TbsDataSkinCaption*>(&element)) return Caption;
    if (dynamic_cast<const skincore::TbsDataSkinAnimate*>(&element)) return Animate;
    if (dynamic_cast<const skincore::TbsDataUserObject*>(&element)) return User;
    return std::nullopt;
}

// The picture a state's rectangle lies in: the element's own picture when it
// has one the skin holds, else the frame picture.
const skincore::TbsSkinPicture& PictureOf(const skincore::TbsSkinData& skin, const skincore::TbsDataSkinButton& e,
                                          bool normalImage) {
    const int index = e.ActivePictureIndex;
    // An index outside the skin's picture list counts as no own picture, so it is not used to read
    // the list.
    const bool own = index >= 0 && index < skin.FActivePictures.Count();
    // One button can take its images from two pictures. With ActivePictureIndex 3 and
    // SkinRectInAPicture false, the normal image comes from the frame picture and the hot, pressed
    // and disabled ones from picture 3.
    if (normalImage && !e.SkinRectInAPicture) return skin.FPicture;
    return own ? *skin.FActivePictures[index] : skin.FPicture;
}

// An image exists when its rectangle in the skin is not empty; no picture is looked at here.
skinframe::ButtonImageSet ImagesOf(const skincore::TbsDataSkinButton& e) noexcept {
    skinframe::ButtonImageSet images;
    images.Active = !e.ActiveSkinRect.IsEmpty();
    images.Down = !e.DownRect.IsEmpty();
    images.InActive = !e.InActiveSkinRect.IsEmpty();
    // The cast gives nullptr for a plain button, whose restore flags then stay as the set was
    // created.
    if (const auto* standard = dynamic_cast<const skincore::TbsDataSkinStdButton*>(&e)) {
        images.Restore = !standard->RestoreRect.IsEmpty();
        images.RestoreActive = !standard->RestoreActiveRect.IsEmpty();
        images.RestoreDown = !standard->RestoreDownRect.IsEmpty();
        images.RestoreInActive = !standard->RestoreInActiveRect.IsEmpty();
    }
    return images;
}

// Three masks serve all the images: the hot and pressed ones, restore or not, fall to the default
// case and share the active mask. The index comes back unchecked; BandImageOf tests its range.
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

// The default look's glyph of a command in the form's state, with its
// top-left corner at x, y.
void DrawDefaultGlyph(cl::TCanvas& canvas, skinframe::StdCommand command, const skinframe::RestoreStateInput& state,
                      int x, int y, cl::TColor color) {
    using skinframe::StdCommand;
    // A button that would undo the form's present state changes its glyph: minimize shows the
    // restore glyph on a minimized form, roll-up the roll-down glyph on a rolled-up one. Close,
    // system menu and minimize-to-tray look the same in every state, and a command without a case
    // draws nothing.
    switch (command) {
    case StdCommand::Close:
        return skincore::DrawCloseGlyph(canvas, x, y, color);
    case StdCommand::Maximize:
        return state.Maximized ? skincore::DrawRestoreGlyph(canvas, x, y, color)
                               : skincore::DrawMaximizeGlyph(canvas, x, y, color);
    case StdCommand::Minimize:
        return state.Minimized ? skincore::DrawRestoreGlyph(canvas, x, y, color)
                               : skincore::DrawMinimizeGlyph(canvas, x, y, color);
    case StdCommand::SysMenu:
        return skincore::DrawSysMenuGlyph(canvas, x, y, color);
    case StdCommand::RollUp:
        return state.RolledUp ? skincore::DrawRollDownGlyph(canvas, x, y, color)
                              : skincore::DrawRollUpGlyph(canvas, x, y, color);
    case StdCommand::MinimizeToTray:
        return skincore::DrawMinimizeToTrayGlyph(canvas, x, y, color);
    default:
        return;
    }
}

// The default look's button face: flat, framed in navy on a light fill under
// the mouse, on a darker one while pressed with the mouse on it.
void DrawDefaultFace(cl::TCanvas& canvas, const cl::TRect& r, bool hot, bool down) {
    constexpr cl::TColor kHotFill = 0xD2BDB6; // red 182, green 189, blue 210
    constexpr cl::TColor kDownFill = 0xB59385; // red 133, green 147, blue 181
    // Pressed is tested before hot, since a pressed button with the mouse on it is both.
    canvas.Brush().SetColor(down ? kDownFill : hot ? kHotFill : cl::clBtnFace);
    canvas.FillRect(r);
    if (!hot && !down) return;
    // FrameRect paints with the brush, so the colour has to change between the fill and the frame.
    canvas.Brush().SetColor(cl::clNavy);
    canvas.FrameRect(r);
}

} // namespace

// The constructor and destructor are defined here, where CaptionGlow and TbsBitmap are complete
// types. The header only declares them, and a unique_ptr needs the whole type to delete its
// object.
CaptionButtons::CaptionButtons() = default;

CaptionButtons::~CaptionButtons() = default;

// --- building

void CaptionButtons::Build(const skincore::TbsSkinData* skin) {
    // The old records point into the old skin's elements, so they go before skin_ changes. This
    // also drops the linked menus and resets the mouse state.
    Clear();
    skin_ = skin;
    if (!skin) return AddDefaultButtons();
    // Elements that make no caption object are passed over, so a record's index is not its index
    // in ObjectList. With a menu item first and a close button second, the close button is record
    // 0.
    for (int i = 0; i < skin->ObjectList.Count(); ++i) Add(*skin->ObjectList[i]);
    BindTitle();
}

// KindOf has checked the element's class for each kind.
void CaptionButtons::Add(const skincore::TbsDataSkinObject& element) {
    const std::optional<skinframe::CaptionObjectKind> kind = KindOf(element);
    if (!kind) return;
    switch (*kind) {
    case skinframe::CaptionObjectKind::StdButton:
        AddStdButton(static_cast<const skincore::TbsDataSkinStdButton&>(element));
        break;
    case skinframe::CaptionObjectKind::Button:
        AddButton(static_cast<const skincore::TbsDataSkinButton&>(element));
        break;
    case skinframe::CaptionObjectKind::Caption:
        AddCaption(static_cast<const skincore::TbsDataSkinCaption&>(element));
        break;
    case skinframe::CaptionObjectKind::Animate:
        AddAnimate(static_cast<const skincore::TbsDataSkinAnimate&>(element));
        break;
    case skinframe::CaptionObjectKind::User:
        // A user object is handed on as its base class, because only its name, rectangle and
        // picture flag are needed.
        AddUserObject(element);
        break;
    }
}

// The reference returned holds only until the next record is added, since growing the vector moves
// the records.
CaptionButtons::Record& CaptionButtons::AddRecord(skinframe::CaptionObjectKind kind,
                                                  const skincore::TbsDataSkinObject& element) {
    Record& r = records_.emplace_back();
    // The record keeps a bare pointer, so the skin must outlive the list or Clear must run before
    // the skin goes.
    r.Element = &element;
    skinframe::CaptionObject& o = r.Object;
    o.Kind = kind;
    o.IDName = element.IDName;
    // Until the first layout the object lies where the skin's own picture has it.
    o.SkinRect = o.ObjectRect = element.SkinRect;
    o.SkinRectInAPicture = element.SkinRectInAPicture;
    return r;
}

void CaptionButtons::AddStdButton(const skincore::TbsDataSkinStdButton& element) {
    Record& r = AddRecord(skinframe::CaptionObjectKind::StdButton, element);
    r.Object.Command = CommandOf(element.Command);
    r.Button = &element;
    r.Draw = &CaptionButtons::DrawButton;
    // DrawAlpha goes by this pointer alone; a kind that leaves it null stays out of the band.
    r.DrawInBand = &CaptionButtons::DrawButtonInBand;
}

void CaptionButtons::AddButton(const skincore::TbsDataSkinButton& element) {
    Record& r = AddRecord(skinframe::CaptionObjectKind::Button, element);
    // Command is left at its default, as a plain button's element brings none to this record.
    // SourceOf, Morphs and the drawing code read the images through Button.
    r.Button = &element;
    r.Draw = &CaptionButtons::DrawButton;
}

// The title takes the first caption object of the skin; a second would only
// draw the title again.
void CaptionButtons::AddCaption(const skincore::TbsDataSkinCaption& element) {
    for (const Record& r : records_)
        if (r.Caption != nullptr) return;
    AddRecord(skinframe::CaptionObjectKind::Caption, element).Caption = &element;
}

void CaptionButtons::AddAnimate(const skincore::TbsDataSkinAnimate& element) {
    Record& r = AddRecord(skinframe::CaptionObjectKind::Animate, element);
    r.Object.Command = CommandOf(element.Command);
    r.Object.ButtonStyle = element.ButtonStyle;
    r.Animate = &element;
    // Only animated objects get Frames, and the mouse and timer code recognises them by it.
    r.Frames.emplace(element.CountFrames, element.TimerInterval, element.Cycle);
    r.Draw = &CaptionButtons::DrawAnimate;
}

void CaptionButtons::AddUserObject(const skincore::TbsDataSkinObject& element) {
    Record& r = AddRecord(skinframe::CaptionObjectKind::User, element);
    r.Draw = &CaptionButtons::DrawUser;
}

// The default look's buttons have no element and draw with line glyphs.
void CaptionButtons::AddDefaultButtons() {
    // Element, Button and the draw pointers stay null. Draw and DrawAlpha therefore skip these
    // records, and DrawDefault picks them out by the missing element.
    for (skinframe::CaptionObject& o : skinframe::DefaultCaptionObjects()) records_.emplace_back().Object = o;
}

// Bound once the list stands: the title keeps its object's address.
void CaptionButtons::BindTitle() {
    for (const Record& r : records_)
        if (r.Caption != nullptr) return title_.Bind(*skin_, *r.Caption, r.Object);
}

void CaptionButtons::Clear() noexcept {
    // The title lets go before records_ is emptied, because it holds the address of an object
    // inside a record. The cached bitmaps were made from this skin's pictures and go with it.
    HideGlows();
    title_.Clear();
    records_.clear();
    pictures_.Clear();
    skin_ = nullptr;
    // The hot index is reset directly and not through SetHot, so no hint event is raised while the
    // list is being torn down.
    hot_ = pressed_ = menuOpen_ = -1;
}

// The frame model changes the objects in place through these pointers. They hold only while
// records_ is unchanged, so the list is made anew for each call and not kept.
std::vector<skinframe::CaptionObject*> CaptionButtons::List() {
    std::vector<skinframe::CaptionObject*> list;
    list.reserve(records_.size());
    for (Record& r : records_) list.push_back(&r.Object);
    return list;
}

void CaptionButtons::UpdateStates(const skinframe::ButtonStateRules& rules) {
    skinframe::UpdateButtonStates(List(), rules);
}

void CaptionButtons::UpdateHints(const std::function<std::u16string(const skinframe::ObjectHintText&)>& text) {
    skinframe::UpdateObjectHints(List(), text);
}

// --- layout

void CaptionButtons::Layout(const skinframe::FormSkinFrame& skin, const skinframe::FrameGeometry& frame) {
    // This layout and the one for the layered band set the flag opposite ways, so whichever ran
    // last decides how the title sees its surface. LayoutDefault leaves the flag as it was.
    title_.SetOnLayeredBand(false);
    skinframe::LayoutSkinnedObjects(List(), skin, frame, IconSizingNow());
}

void CaptionButtons::LayoutInLayerBand(const skinframe::LayerCaptionInput& input) {
    title_.SetOnLayeredBand(true);
    // The input is const, so the icon's size goes into a copy; whatever the caller had put in Icon
    // is replaced.
    skinframe::LayerCaptionInput withIcon = input;
    withIcon.Icon = IconSizingNow();
    skinframe::LayoutLayerCaptionObjects(List(), withIcon);
}

cl::TRect CaptionButtons::LayoutDefault(const skinframe::FrameGeometry& frame) {
    return skinframe::LayoutDefaultObjects(List(), frame, IconSizingNow());
}

// --- drawing

bool CaptionButtons::Draw(skincore::TbsBitmap& frame, bool formActive,
                          const skinframe::RestoreStateInput& formState) const {
    // Stored before any painter runs, because StateOf and DrawAnimate read it to choose between
    // normal and restore images.
    formState_ = formState;
    const cl::Survival alive{&life_};
    // By index: a skin changed by a user object's handler lays the records out anew.
    for (std::size_t i = 0; i < records_.size(); ++i) {
        // The record is fetched again on each pass and the size is read again too. If a handler
        // running at index 4 leaves only three records, the loop ends, as 5 is not below 3.
        const Record& r = records_[i];
        if (r.Object.Visible && r.Draw) (this->*r.Draw)(frame, r, formActive);
        // This test must come straight after the painter: once the buttons are gone, even the
        // loop's look at records_ would read freed memory.
        if (!alive) return false;
    }
    return true;
}

void CaptionButtons::DrawAlpha(skincore::TbsBitmap& band, bool formActive,
                               const skinframe::RestoreStateInput& formState) const {
    formState_ = formState;
    // A plain loop over references will do here, because user objects have no band painter and so
    // OnPaintUser is not raised.
    for (const Record& r : records_)
        if (r.Object.Visible && r.DrawInBand) (this->*r.DrawInBand)(band, r, formActive);
}

void CaptionButtons::DrawDefault(HDC dc, const skinframe::RestoreStateInput& formState) const {
    formState_ = formState;
    cl::TCanvas canvas;
    canvas.SetHandle(dc);
    for (const Record& r : records_) {
        const skinframe::CaptionObject& o = r.Object;
        // An invisible object, the title and a record made from a skin element are left out.
        if (!o.Visible || skinframe::IsTitle(o) || r.Element != nullptr) continue;
        if (showIcon_ && o.Command == skinframe::StdCommand::SysMenu) {
            if (HICON icon = FormIcon ? FormIcon() : nullptr)
                ::DrawIconEx(dc, o.ObjectRect.Left, o.ObjectRect.Top, icon, o.ObjectRect.Width(), o.ObjectRect.Height(),
                             0, nullptr, DI_NORMAL);
            // Reached with or without an icon: when the form has none, the place stays empty, with
            // neither face nor glyph.
            continue;
        }
        const int index = IndexOf(r);
        const bool hot = index == hot_;
        // A pressed button looks pressed only while the mouse is on it. Dragging off gives it the
        // resting face, and dragging back shows it pressed again.
        const bool down = index == pressed_ && hot;
        DrawDefaultFace(canvas, o.ObjectRect, hot, down);
        const int shift = down ? 1 : 0;
        // The glyph's corner is set back from the middle of the button by 5 across and 4 down. For
        // a button at 100, 4 that is 21 wide and 19 high, this gives 100 + 10 - 5 = 105 and 4 + 9
        // - 4 = 9, or 106 and 10 while pressed.
        DrawDefaultGlyph(canvas, o.Command, formState_, o.ObjectRect.Left + o.ObjectRect.Width() / 2 - 5 + shift,
                         o.ObjectRect.Top + o.ObjectRect.Height() / 2 - 4 + shift,
                         o.Enabled ? cl::clBtnText : cl::clBtnShadow);
    }
    // The DC belongs to the caller, so the canvas gives it up before it is destroyed.
    canvas.SetHandle(nullptr);
}

// Needs a record with a Button and a skin in place, as both are dereferenced without a test. The
// default look's records have neither.
CaptionButtons::ImageSource CaptionButtons::SourceOf(const Record& record, skinframe::ButtonImage image) const {
    using skinframe::ButtonImage;
    const skincore::TbsDataSkinButton& e = *record.Button;
    // This is nullptr for a plain button, and the restore cases below use it unchecked. Restore
    // images may therefore be asked for only on a standard button; StateOf sets RestoreState for
    // that kind alone.
    const auto* standard = dynamic_cast<const skincore::TbsDataSkinStdButton*>(&e);
    const bool normal = image == ButtonImage::Normal;
    // The normal image is the starting value, and the other cases replace only the rectangle. The
    // picture is already the right one, since PictureOf treats all images but the normal one
    // alike.
    ImageSource source{&PictureOf(*skin_, e, normal), record.Object.SkinRect};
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

// A button's image: disabled, pressed with the mouse on it, hot or fading
// there, inactive or normal, from its restore images while a standard button
// stands for restoring; the system-menu button in icon mode shows the icon.
void CaptionButtons::DrawButton(skincore::TbsBitmap& frame, const Record& r, bool formActive) const {
    const skinframe::CaptionObject& o = r.Object;
    if (IconMode(r)) return DrawIconAt(frame, o.ObjectRect, false);
    const skincore::TbsDataSkinButton& e = *r.Button;
    // A disabled button whose skin has no disabled image goes on and is drawn by its ordinary
    // state.
    if (!o.Enabled && !e.DisableSkinRect.IsEmpty()) {
        skincore::TbsBitmap& picture = pictures_.Of(PictureOf(*skin_, e, false));
        if (!picture.Empty()) picture.Draw(frame, o.ObjectRect, e.DisableSkinRect);
        return;
    }
    const int index = IndexOf(r);
    const skinframe::ButtonDrawState state = StateOf(r, formActive);
    const skinframe::ButtonImageSet images = ImagesOf(e);
    const bool restore = state.RestoreState && images.Restore;
    const double weight = r.Morph.Weight();
    // Only a fade in progress is blended: at weight 0.4 both images mix, while at 0 or 1 one
    // ordinary image is enough. A pressed button is left out so that its pressed image shows at
    // once, and a restoring one needs a hot restore image to blend towards.
    if (Morphs(r) && (!restore || images.RestoreActive) && index != pressed_ && weight > 0.0 && weight < 1.0)
        return DrawMorph(frame, r, restore);
    const ImageSource source = SourceOf(r, skinframe::ChooseButtonImage(images, state));
    skincore::TbsBitmap& picture = pictures_.Of(*source.Picture);
    if (!picture.Empty()) picture.Draw(frame, o.ObjectRect, source.Rect);
}

// The blend of the normal image towards the hot one by the fade's weight.
void CaptionButtons::DrawMorph(skincore::TbsBitmap& frame, const Record& r, bool restore) const {
    using skinframe::ButtonImage;
    const skinframe::CaptionObject& o = r.Object;
    // Both images are drawn into bitmaps of the normal image's size, so the blend gets two of
    // equal measure. The result goes to the object's top-left corner at that size and is not
    // fitted to ObjectRect.
    const int w = o.SkinRect.Width();
    const int h = o.SkinRect.Height();
    const ImageSource from = SourceOf(r, restore ? ButtonImage::Restore : ButtonImage::Normal);
    const ImageSource to = SourceOf(r, restore ? ButtonImage::RestoreActive : ButtonImage::Active);
    skincore::TbsBitmap normal;
    skincore::TbsBitmap hot;
    normal.SetSize(w, h);
    hot.SetSize(w, h);
    pictures_.Of(*from.Picture).Draw(normal, 0, 0, from.Rect);
    pictures_.Of(*to.Picture).Draw(hot, 0, 0, to.Rect);
    // The blend is written into the first bitmap, which is why normal is the one drawn next.
    BlendImages(normal, hot, r.Button->MorphKind, r.Morph.Weight());
    normal.Draw(frame, o.ObjectRect.Left, o.ObjectRect.Top);
}

// The animated object's image: while its menu is open the pressed one (else
// the last frame); the inactive one on an inactive form, the
// pressed one while pressed with the mouse on it, else its current frame of
// the strip, from the restore images while it stands for restoring (the main
// form's minimize button too).
void CaptionButtons::DrawAnimate(skincore::TbsBitmap& frame, const Record& r, bool formActive) const {
    const skincore::TbsDataSkinAnimate& e = *r.Animate;
    const int pictureIndex = e.ActivePictureIndex;
    // Unlike a button, an animated object has no frame picture to fall back on: without a valid
    // picture of its own it draws nothing.
    if (pictureIndex < 0 || pictureIndex >= skin_->FActivePictures.Count()) return;
    skinframe::RestoreStateInput state = formState_;
    // Cleared in a copy, so that the buttons and the hints still see the real value in formState_.
    state.MainForm = false;
    // The restore images are taken as a set, provided the set has a normal one. If its strip or
    // pressed image is missing, the object falls back to RestoreRect and not to the images of the
    // ordinary state.
    const bool restore = skinframe::InRestoreState(r.Object.Command, state) && !e.RestoreRect.IsEmpty();
    const cl::TRect& normal = restore ? e.RestoreRect : e.SkinRect;
    const cl::TRect& strip = restore ? e.RestoreActiveRect : e.ActiveSkinRect;
    const cl::TRect& down = restore ? e.RestoreDownRect : e.DownSkinRect;
    const cl::TRect& inactive = restore ? e.RestoreInActiveRect : e.InActiveSkinRect;
    const int i = IndexOf(r);
    // The normal image also gives the size of one frame, by which the strip is cut.
    const cl::TSize frameSize{normal.Width(), normal.Height()};
    cl::TRect source = normal;
    // The order of these tests is the order of rank: an open menu wins over an inactive form, and
    // an inactive form over the pressed image and the running frames.
    if (i == menuOpen_)
        source = !down.IsEmpty() ? down
                 : !strip.IsEmpty()
                     ? skinframe::AnimateObjectFrames::FrameRect(strip, frameSize, r.Frames->CountFrames())
                     : normal;
    else if (!formActive && !inactive.IsEmpty())
        source = inactive;
    else if (i == pressed_ && i == hot_ && !down.IsEmpty())
        source = down;
    else if (!strip.IsEmpty())
        source = skinframe::AnimateObjectFrames::FrameRect(strip, frameSize, r.Frames->Frame());
    skincore::TbsBitmap& picture = pictures_.Of(*skin_->FActivePictures[pictureIndex]);
    if (!picture.Empty()) picture.Draw(frame, r.Object.ObjectRect, source);
}

void CaptionButtons::DrawUser(skincore::TbsBitmap& frame, const Record& r, bool) const {
    // Nothing may follow this call. The handler can free the component or rebuild the list, and r
    // would then refer to a record that is gone.
    cl::CallOutLast(OnPaintUser, r.Object.IDName, frame.DC(), r.Object.ObjectRect);
}

bool CaptionButtons::DrawUserObject(const std::u16string& idName, HDC dc) const {
    const Record* r = RecordAt(GetIndex(idName));
    // The first record of the name decides: if that is a button, the answer is false even when a
    // later user object has the same name.
    if (!r || r->Object.Kind != skinframe::CaptionObjectKind::User) return false;
    cl::CallOutLast(OnPaintUser, r->Object.IDName, dc, r->Object.ObjectRect);
    return true;
}

// --- the full layered border's band

const skincore::TbsBitmap* CaptionButtons::BandImageOf(const Record& r, skinframe::ButtonImage image) const {
    // The image's enum value is the index into the array, so kButtonImages has to grow with the
    // enum. The images live as long as the record and go when Clear drops the list.
    std::unique_ptr<skincore::TbsBitmap>& made = r.BandImages[static_cast<std::size_t>(image)];
    // An empty bitmap stands for an attempt that gave nothing; it is remembered, so the work is
    // not repeated at every paint.
    if (made) return made->Empty() ? nullptr : made.get();
    // Stored before the image is built, so that the early return below leaves the empty bitmap
    // behind as that mark.
    made = std::make_unique<skincore::TbsBitmap>();
    const ImageSource source = SourceOf(r, image);
    if (source.Rect.IsEmpty() || source.Picture->Empty()) return nullptr;
    const int maskIndex = AlphaMaskOf(*r.Button, image);
    // An index outside the picture list means no mask, and MakeAlphaImage is then given nullptr.
    const bool masked = maskIndex >= 0 && maskIndex < skin_->FActivePictures.Count();
    MakeAlphaImage(*made, *source.Picture, source.Rect, masked ? skin_->FActivePictures[maskIndex] : nullptr);
    return made->Empty() ? nullptr : made.get();
}

// Pressed, hot and restore as the button shows them. The system-menu button
// shows pressed while its menu is open, wherever the mouse is. Only standard
// buttons have restore pictures; the band draws standard buttons alone.
skinframe::ButtonDrawState CaptionButtons::StateOf(const Record& r, bool formActive) const {
    const skinframe::CaptionObject& o = r.Object;
    const int index = IndexOf(r);
    skinframe::ButtonDrawState state;
    state.FormActive = formActive;
    state.Pressed = index == pressed_;
    state.Hot = index == hot_ || (state.Pressed && o.Command == skinframe::StdCommand::SysMenu);
    // This reads the state stored by the drawing call, so Draw or DrawAlpha must have set
    // formState_ first.
    state.RestoreState = skinframe::TraitsOf(o.Kind).Standard && skinframe::InRestoreState(o.Command, formState_);
    return state;
}

void CaptionButtons::DrawButtonInBand(skincore::TbsBitmap& band, const Record& r, bool formActive) const {
    const skinframe::CaptionObject& o = r.Object;
    if (IconMode(r)) return DrawIconAt(band, o.ObjectRect, true);
    const skinframe::ButtonDrawState state = StateOf(r, formActive);
    // The image follows from the state alone: in the band a button shows neither its disabled
    // image nor the blend of a fade.
    const skinframe::ButtonImage image = skinframe::ChooseButtonImage(ImagesOf(*r.Button), state);
    if (const skincore::TbsBitmap* picture = BandImageOf(r, image)) BlendOnto(band, *picture, o.ObjectRect);
}

// --- icon mode

bool CaptionButtons::IconMode(const Record& r) const noexcept {
    // The default look's system-menu button answers false here for want of an element; DrawDefault
    // tests showIcon_ for it separately.
    const skinframe::CaptionObject& o = r.Object;
    return showIcon_ && skinframe::TraitsOf(o.Kind).Standard && o.Command == skinframe::StdCommand::SysMenu &&
           o.SkinRectInAPicture && r.Element != nullptr;
}

skinframe::IconSizing CaptionButtons::IconSizingNow() const noexcept {
    // The system's small-icon size is read at each layout, so a changed setting takes effect with
    // the next one.
    return {showIcon_, {::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON)}};
}

// keyed: through a picture in the key colour, whose other pixels come out
// opaque (the band's picture has an alpha of its own).
void CaptionButtons::DrawIconAt(skincore::TbsBitmap& target, const cl::TRect& place, bool keyed) const {
    HICON icon = FormIcon ? FormIcon() : nullptr;
    // In icon mode a form without an icon leaves the button's place unpainted.
    if (!icon || place.IsEmpty()) return;
    if (!keyed) {
        ::DrawIconEx(static_cast<HDC>(target.DC()), place.Left, place.Top, icon, place.Width(), place.Height(), 0,
                     nullptr, DI_NORMAL);
        return;
    }
    skincore::TbsBitmap picture;
    picture.SetSize(place.Width(), place.Height());
    // The key colour has to be there before the icon is drawn: the pixels the icon leaves
    // untouched keep it, and CheckingTransparent finds them by it.
    picture.Clear(skincore::TransparentKey);
    ::DrawIconEx(static_cast<HDC>(picture.DC()), 0, 0, icon, place.Width(), place.Height(), 0, nullptr, DI_NORMAL);
    picture.CheckingTransparent(skincore::TransparentKey);
    picture.SetAlpha(255);
    picture.SetAlphaBlend(false);
    picture.Draw(target, place.Left, place.Top);
}

// --- the mouse

const CaptionButtons::Record* CaptionButtons::RecordAt(int index) const noexcept {
    // Callers pass hot_, pressed_ or menuOpen_ without a test of their own, so -1 and an index
    // past the end both have to give nullptr.
    if (index < 0 || static_cast<std::size_t>(index) >= records_.size()) return nullptr;
    return &records_[static_cast<std::size_t>(index)];
}

CaptionButtons::Record* CaptionButtons::RecordAt(int index) noexcept {
    // Casting the const away is allowed because this overload runs only on an object that is not
    // const.
    return const_cast<Record*>(std::as_const(*this).RecordAt(index));
}

bool CaptionButtons::PointInShape(const Record& r, cl::TPoint windowPoint) const noexcept {
    const skinframe::CaptionObject& o = r.Object;
    if (!o.ObjectRect.Contains(windowPoint)) return false;
    // An object shown as the form's icon ignores the mask, which was made for the skin's image.
    const int maskIndex = r.Element && !IconMode(r) ? r.Element->ActiveMaskPictureIndex : -1;
    // The test for a negative index comes first for a reason: in the default look skin_ is null,
    // and maskIndex is then -1, so the right-hand side is not evaluated.
    if (maskIndex < 0 || maskIndex >= skin_->FActivePictures.Count()) return true;
    // The mask starts at the object's top-left corner; black is inside, and
    // so is nothing past the mask's edges.
    const cl::PixelBuffer& mask = skin_->FActivePictures[maskIndex]->Pixels();
    // Window coordinates become mask coordinates: for an object at 200, 5 the point 210, 12 falls
    // on mask pixel 10, 7. Neither can be negative, as the rectangle is known to contain the
    // point.
    const int x = windowPoint.X - o.ObjectRect.Left;
    const int y = windowPoint.Y - o.ObjectRect.Top;
    if (x >= mask.Width() || y >= mask.Height()) return false;
    // Only the three colour bytes count; whatever the top byte holds is masked off.
    return (mask.Pixel(x, y) & 0xFFFFFFu) == 0;
}

int CaptionButtons::ObjectAt(cl::TPoint windowPoint) const noexcept {
    // Where objects overlap, the one earlier in the skin's list is found.
    for (const Record& r : records_) {
        const skinframe::CaptionObject& o = r.Object;
        if (!skinframe::IsTitle(o) && o.Visible && o.Enabled && PointInShape(r, windowPoint)) return IndexOf(r);
    }
    return -1;
}

bool CaptionButtons::SetHot(int index) {
    if (index == hot_) return false;
    // Kept because hot_ is overwritten further down, while the glow and the hint of the object
    // left still need its index.
    const int left = hot_;
    // Both buttons start a fade, one back to normal and one towards hot. The direction is not
    // given here; TickMorph takes it from hot_.
    StartMorph(hot_);
    StartMorph(index);
    // An animated object in button style plays forwards while the mouse is on
    // it, unless its menu is open.
    if (Record* r = RecordAt(hot_); r && r->Frames && r->Object.ButtonStyle && hot_ != menuOpen_) r->Frames->Leave();
    if (Record* r = RecordAt(index); r && r->Frames && r->Object.ButtonStyle && index != menuOpen_) r->Frames->Enter();
    // The glow of a button whose menu is open stays until the menu closes.
    if (left != pressed_ || !LinkedMenuOf(left).Menu) HideGlow(left);
    // Changed before the hint handlers run, so a handler that asks Hot() gets the new object.
    hot_ = index;
    ShowGlow(index);
    // The empty hint for the object left goes out before the new object's hint. Its handler may
    // free the buttons, in which case the method returns without touching a member again.
    if (const Record* r = RecordAt(left)) {
        const skinframe::CaptionObject& o = r->Object;
        if (o.Enabled && o.Visible && !skinframe::HintShown(o, formState_).empty() &&
            !cl::CallOut(cl::Survival{&life_}, OnObjectHint, std::u16string()))
            return true;
    }
    // Looked up only now, because the first handler may have rebuilt the list; an index past the
    // new end gives nullptr and no hint.
    if (const Record* r = RecordAt(index)) {
        const skinframe::CaptionObject& o = r->Object;
        // A copy of its own, so the text handed to the handler does not depend on the record.
        const std::u16string hint = skinframe::HintShown(o, formState_);
        if (o.Enabled && o.Visible && !hint.empty()) cl::CallOutLast(OnObjectHint, hint);
    }
    return true;
}

void CaptionButtons::MenuClosed() noexcept {
    // With no menu open the index is -1, the lookup gives nullptr and nothing is played.
    if (Record* r = RecordAt(menuOpen_); r && r->Frames) r->Frames->PlayBackFromLast();
    menuOpen_ = -1;
}

bool CaptionButtons::SetPressed(int index) noexcept {
    if (index == pressed_) return false;
    // SetHot leaves the glow of a pressed button with a linked menu standing when the mouse moves
    // away. This is where that glow ends, unless the mouse is back on the button.
    if (pressed_ != hot_) HideGlow(pressed_);
    pressed_ = index;
    return true;
}

int CaptionButtons::GetIndex(const std::u16string& idName) const noexcept {
    // Names are compared exactly, upper and lower case being different.
    for (const Record& r : records_)
        if (r.Object.IDName == idName) return IndexOf(r);
    return -1;
}

void CaptionButtons::SetEnabled(const std::u16string& idName, bool value) noexcept {
    // Only the record changes. Nothing is repainted, and an object that is hot or pressed stays
    // so.
    if (Record* r = RecordAt(GetIndex(idName))) r->Object.Enabled = value;
}

void CaptionButtons::LinkMenu(const std::u16string& idName, TbsSkinPopupMenu* menu, bool popupUp) {
    Record* r = RecordAt(GetIndex(idName));
    // A new link replaces the old one, and passing nullptr as the menu unlinks it.
    if (r && skinframe::ActsAsButton(r->Object)) r->Menu = {menu, popupUp};
}

CaptionButtons::LinkedMenu CaptionButtons::LinkedMenuOf(int index) const noexcept {
    const Record* r = RecordAt(index);
    return r ? r->Menu : LinkedMenu{};
}

void CaptionButtons::UnlinkMenu(const cl::TComponent* menu) noexcept {
    // The loop runs to the end, because several objects may drop the same menu.
    for (Record& r : records_)
        if (r.Menu.Menu && static_cast<const cl::TComponent*>(r.Menu.Menu) == menu) r.Menu = {};
}

// --- animation and fades

bool CaptionButtons::ObjectsAnimating() const noexcept {
    // Only the records are asked; an activation running in the title shows in TickAnimation's
    // answer and not here.
    for (const Record& r : records_)
        if (r.Frames && r.Frames->Active()) return true;
    return false;
}

bool CaptionButtons::TickAnimation(bool& repaint) noexcept {
    // The title is ticked on every call. In the loop below repaint is only ever set to true, so
    // the caller has to start it at false.
    bool busy = title_.Tick(repaint);
    for (Record& r : records_) {
        if (!r.Frames || !r.Frames->Active()) continue;
        // A pressed object with a pressed image holds still.
        if (IndexOf(r) == pressed_ && r.Animate && !r.Animate->DownSkinRect.IsEmpty()) continue;
        // Set before the tick, so an object that reaches its last frame now still counts as
        // running for this call.
        busy = true;
        if (r.Frames->Tick()) repaint = true;
    }
    return busy;
}

bool CaptionButtons::Morphs(const Record& r) const noexcept {
    // Without a hot image there is nothing to blend towards, so such a button changes at once even
    // when its element asks for fading.
    return r.Button != nullptr && !IconMode(r) && r.Button->Morphing && !r.Button->ActiveSkinRect.IsEmpty();
}

void CaptionButtons::StartMorph(int index) noexcept {
    if (Record* r = RecordAt(index); r && Morphs(*r)) r->Morph.Start();
}

bool CaptionButtons::Morphing() const noexcept {
    for (const Record& r : records_)
        if (r.Morph.Running()) return true;
    return title_.Morphing();
}

bool CaptionButtons::TickMorph() noexcept {
    bool running = title_.TickMorph();
    for (Record& r : records_) {
        if (!r.Morph.Running()) continue;
        // The direction is taken anew at each tick: towards the hot image while the mouse is on
        // the button, otherwise back to the normal one.
        r.Morph.Tick(IndexOf(r) == hot_);
        // Asked again after the tick, so a fade that has just finished no longer keeps the timer
        // going.
        running = running || r.Morph.Running();
    }
    return running;
}

double CaptionButtons::MorphWeight(int index) const noexcept {
    const Record* r = RecordAt(index);
    // An index outside the list gives 0, the weight of the plain normal image.
    return r ? r->Morph.Weight() : 0.0;
}

// --- the glow of the object under the mouse

void CaptionButtons::ShowGlow(int index) {
    const Record* r = RecordAt(index);
    if (!r || !ScreenOrigin) return;
    const skinframe::CaptionObject& o = r->Object;
    if (!o.Enabled || !o.Visible || skinframe::IsTitle(o) || IconMode(*r)) return;
    // Tested first, so a skin without glows does not cause a CaptionGlow to be made. The call
    // below dereferences Element, which is null in the default look, and relies on this test to
    // turn such a record away.
    if (!CaptionGlow::HasGlow(skin_, r->Element)) return;
    if (!glow_) glow_ = std::make_unique<CaptionGlow>();
    const cl::TPoint origin = ScreenOrigin();
    // Object rectangles are relative to the window or band, while the glow is placed on the
    // screen. With the origin at 100, 50 an object from 300, 4 to 320, 24 glows around 400, 54 to
    // 420, 74.
    glow_->Show(skin_, *r->Element, cl::OffsetRect(o.ObjectRect, origin.X, origin.Y), r->Menu.Menu != nullptr);
}

void CaptionButtons::HideGlow(int index) noexcept {
    // No glow object exists until the first glow was shown, and -1 comes in when the mouse was on
    // no object.
    if (!glow_ || index < 0) return;
    // Show and Hide are both told whether the object has a linked menu.
    glow_->Hide(LinkedMenuOf(index).Menu != nullptr);
}

void CaptionButtons::HideGlows() noexcept {
    if (glow_) glow_->HideAll();
}

} // namespace skinforms
