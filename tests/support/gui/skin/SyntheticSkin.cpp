/*
 * Builds a complete skin in memory: it paints five pictures, adds them in a fixed order and then
 * adds elements that refer to them by constant index. The cell, marker and frame rectangles
 * position both the painting and the elements' state rectangles, so a layout change reaches both.
 * The colour functions and PieceAt are shared between the painting here and the tests, which lets
 * a test compute the colour it expects at a point. The variant changes the button, the list box's
 * client area or the set of tool buttons, and the rest stays the same.
 */
#include "tests/support/gui/skin/SyntheticSkin.h"

#include "classlib/image/PixelBuffer.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/elements/TbsDataSkinCheckRadioControl.h"
#include "skin/core/elements/TbsDataSkinExPanelControl.h"
#include "skin/core/elements/TbsDataSkinMenuButtonControl.h"
#include "skin/core/elements/TbsDataSkinPanelControl.h"
#include "skin/core/listelements/TbsDataSkinComboBox.h"
#include "skin/core/listelements/TbsDataSkinEditControl.h"
#include "skin/core/listelements/TbsDataSkinListBox.h"
#include "skin/core/listelements/TbsDataSkinListView.h"
#include "skin/core/listelements/TbsDataSkinSpinEditControl.h"
#include "skin/core/listelements/TbsDataSkinTreeView.h"
#include "tests/support/gui/skin/SkinPictureOf.h"

using namespace skincore;

namespace testing_support {

namespace {

// Must equal the number of SkinState values, since PaintCells casts 0 to kStates - 1 to that type
// and the main picture's width is kStates cells.
constexpr int kStates = 5;
// The main picture has three rows: state cells at 0 to 20, markers at 20 to 26 and animation
// frames at 26 to 46.
constexpr int kMarkerRow = kCellHeight;
constexpr int kFrameRow = kCellHeight + kMarkerSize;
// These indices are the positions at which MakeSyntheticSkin adds the pictures. Reordering the Add
// calls without changing them would make elements draw from the wrong picture.
constexpr int kMainPicture = 0;
constexpr int kMaskPicture = 1;
constexpr int kGlowPicture = 2;
constexpr int kGlowMaskPicture = 3;
constexpr int kHintPicture = kSyntheticHintPicture;
constexpr SkinState kMarkerStates[] = {SkinState::Normal, SkinState::Hot, SkinState::Down};

// The leading corner is tested first, so a length under twice kCorner has no middle: with length
// 6, offsets 0 to 3 give 0 and offsets 4 and 5 give 2.
int Band(int offset, int length) {
    if (offset < kCorner) return 0;
    return offset >= length - kCorner ? 2 : 1;
}

// The state's enum value is its column, so Hot covers x 30 to 60. Reordering SkinState moves the
// cells for painter and elements alike.
cl::TRect CellRect(SkinState state) {
    return cl::Bounds(static_cast<int>(state) * kCellWidth, 0, kCellWidth, kCellHeight);
}

// Markers are packed by enum value too: Normal at x 0, Hot at 6, Down at 12. Disabled and Focused
// would give rectangles where no marker is painted.
cl::TRect MarkerRect(SkinState state) {
    return cl::Bounds(static_cast<int>(state) * kMarkerSize, kMarkerRow, kMarkerSize, kMarkerSize);
}

void Fill(cl::PixelBuffer& pixels, const cl::TRect& r, std::uint32_t rgb) {
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x) pixels.SetPixel(x, y, 0xFF000000u | rgb);
}

// Takes its piece from PieceAt, the same function tests call, so painted pieces and expected
// pieces agree. The left offset lets HintPixels paint a cell at 0 whatever its state.
void PaintCell(cl::PixelBuffer& pixels, SkinState state, int left) {
    for (int y = 0; y < kCellHeight; ++y)
        for (int x = 0; x < kCellWidth; ++x)
            pixels.SetPixel(left + x, y,
                            0xFF000000u | SyntheticColor(state, PieceAt({kCellWidth, kCellHeight}, {x, y})));
}

void PaintCells(cl::PixelBuffer& pixels) {
    for (int s = 0; s < kStates; ++s)
        PaintCell(pixels, static_cast<SkinState>(s), CellRect(static_cast<SkinState>(s)).Left);
}

// Each marker is a ring of the transparent colour round its own colour.
void PaintMarkers(cl::PixelBuffer& pixels) {
    for (SkinState state : kMarkerStates) {
        const cl::TRect r = MarkerRect(state);
        Fill(pixels, r, kMarkerTransparent);
        // Overpaints the inner 4 x 4 of the 6 x 6 square, which leaves the one-pixel transparent
        // ring; the two fills must keep this order.
        Fill(pixels, cl::Rect(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1), SyntheticMarkerColor(state));
    }
}

// Spans x 0 to 90 and rows 26 to 46, exactly the three frames that MainPixels paints.
cl::TRect FrameStrip() {
    return cl::Bounds(0, kFrameRow, kAnimationFrames * kCellWidth, kCellHeight);
}

cl::PixelBuffer MainPixels() {
    // The picture is 150 x 46. The space right of the markers and of the frames keeps the
    // transparent colour, so a wrong source rectangle shows up as magenta.
    cl::PixelBuffer pixels(kStates * kCellWidth, kFrameRow + kCellHeight, 0xFF000000u | kMarkerTransparent);
    PaintCells(pixels);
    PaintMarkers(pixels);
    // Frames count from 1, as SyntheticFrameColor expects, hence the frame - 1 in the position.
    for (int frame = 1; frame <= kAnimationFrames; ++frame)
        Fill(pixels, cl::Bounds((frame - 1) * kCellWidth, kFrameRow, kCellWidth, kCellHeight),
             SyntheticFrameColor(frame));
    return pixels;
}

// Black is inside; the corners are cut off.
cl::PixelBuffer MaskPixels() {
    cl::PixelBuffer pixels(kCellWidth, kCellHeight, 0xFF000000u);
    // The cuts are 2 x 2 squares at x 0 and 28 and y 0 and 18. They are smaller than the 4-pixel
    // corners, so part of each corner piece stays visible.
    for (int x : {0, kCellWidth - kMaskCut})
        for (int y : {0, kCellHeight - kMaskCut}) Fill(pixels, cl::Bounds(x, y, kMaskCut, kMaskCut), 0xFFFFFF);
    return pixels;
}

// The points set decide how an element stretches: the two top points for width only, the two left
// points for height only, four points for both ways, none for a fixed size. Any name outside the
// three special ones gets the four-point cut, which is why other elements pass "resizebutton" or
// their own name. Its client rectangle is 4, 4, 26, 16.
TbsNinePieceCut CutFor(cl::ustring_view name) {
    TbsNinePieceCut cut;
    const int right = kCellWidth - kCorner;
    const int bottom = kCellHeight - kCorner;
    if (name == u"hbutton") {
        // Only the columns are cut, at 4 and 26, so the client rectangle keeps the full height of
        // 20.
        cut.LTPoint = {kCorner, 0};
        cut.RTPoint = {right, 0};
        cut.ClRect = cl::Rect(kCorner, 0, right, kCellHeight);
    } else if (name == u"vbutton") {
        // Only the rows are cut, at 4 and 16, so the client rectangle keeps the full width of 30.
        cut.LTPoint = {0, kCorner};
        cut.LBPoint = {0, bottom};
        cut.ClRect = cl::Rect(0, kCorner, kCellWidth, bottom);
    } else if (name != u"fixedbutton") {
        cut.LTPoint = {kCorner, kCorner};
        cut.RTPoint = {right, kCorner};
        cut.LBPoint = {kCorner, bottom};
        cut.RBPoint = {right, bottom};
        cut.ClRect = cl::Rect(kCorner, kCorner, right, bottom);
    }
    return cut;
}

// Fills in the five state cells and three markers for every button, though only "menubutton" is
// built as a menu button. The transparent colour must stay equal to kMarkerTransparent, which
// PaintMarkers uses for the ring.
void SetStates(TbsDataSkinButtonControl& e) {
    e.SkinRect = CellRect(SkinState::Normal);
    e.ActiveSkinRect = CellRect(SkinState::Hot);
    e.DownSkinRect = CellRect(SkinState::Down);
    e.DisabledSkinRect = CellRect(SkinState::Disabled);
    e.FocusedSkinRect = CellRect(SkinState::Focused);
    e.FontColor = cl::MakeColor(0, 0, 0);
    e.ActiveFontColor = cl::MakeColor(0, 0, 0x80);
    e.DownFontColor = cl::MakeColor(0x80, 0, 0);
    e.DisabledFontColor = cl::MakeColor(0x80, 0x80, 0x80);
    e.MenuMarkerRect = MarkerRect(SkinState::Normal);
    e.MenuMarkerActiveRect = MarkerRect(SkinState::Hot);
    e.MenuMarkerDownRect = MarkerRect(SkinState::Down);
    e.MenuMarkerTransparentColor = cl::MakeColor(0xFF, 0x00, 0xFF);
}

// "menubutton" needs its own type because of the track rectangle, so it is built and filled in
// before it moves into the base pointer; the settings after that are common to both types.
std::unique_ptr<TbsDataSkinButtonControl> ButtonElement(cl::ustring name, bool masked) {
    std::unique_ptr<TbsDataSkinButtonControl> e;
    if (name == u"menubutton") {
        auto menu = std::make_unique<TbsDataSkinMenuButtonControl>(name);
        // The track part is the right third of the cell, x 20 to 30.
        menu->TrackButtonRect = cl::Rect(kCellWidth - kCellWidth / 3, 0, kCellWidth, kCellHeight);
        e = std::move(menu);
    } else {
        e = std::make_unique<TbsDataSkinButtonControl>(name);
    }
    e->PictureIndex = kMainPicture;
    // An index of -1 stands for no mask.
    e->MaskPictureIndex = masked ? kMaskPicture : -1;
    e->Cut = CutFor(e->IDName);
    SetStates(*e);
    return e;
}

// A group box's frame from the same state pictures, its caption in the top
// band. The skin has no plain "panel" element.
std::unique_ptr<TbsDataSkinPanelControl> GroupBoxElement() {
    auto e = std::make_unique<TbsDataSkinPanelControl>(u"groupbox");
    e->PictureIndex = kMainPicture;
    e->Cut = CutFor(e->IDName);
    e->SkinRect = CellRect(SkinState::Normal);
    // The caption is the Top piece's area, x 4 to 26 and rows 0 to 4.
    e->CaptionRect = cl::Rect(kCorner, 0, kCellWidth - kCorner, kCorner);
    e->Alignment = cl::taLeftJustify;
    return e;
}

// A framed check box from the same state pictures: the hot cell for the hot
// look, the Down marker as the check picture and the Normal one unchecked,
// fading between normal and hot.
std::unique_ptr<TbsDataSkinCheckRadioControl> CheckBoxElement() {
    auto e = std::make_unique<TbsDataSkinCheckRadioControl>(u"checkbox");
    e->PictureIndex = kMainPicture;
    e->Cut = CutFor(e->IDName);
    e->SkinRect = CellRect(SkinState::Normal);
    e->ActiveSkinRect = CellRect(SkinState::Hot);
    // The two areas split the client piece at x 10: the check image gets 4 to 10, as wide as a
    // marker, and the text gets 10 to 26. They are in element coordinates, while CheckImageRect
    // and UnCheckImageRect below are places in the picture.
    e->CheckImageArea = cl::Rect(kCorner, kCorner, kCorner + kMarkerSize, kCellHeight - kCorner);
    e->TextArea = cl::Rect(kCorner + kMarkerSize, kCorner, kCellWidth - kCorner, kCellHeight - kCorner);
    e->CheckImageRect = MarkerRect(SkinState::Down);
    e->UnCheckImageRect = MarkerRect(SkinState::Normal);
    e->Morphing = true;
    return e;
}

// An 8 x 8 square from the top-left of a frame, counted from 1: frame 2 starts at x 30, row 26.
cl::TRect FrameSquare(int frame) {
    return cl::Bounds((frame - 1) * kCellWidth, kFrameRow, kExPanelButton, kExPanelButton);
}

// An expandable panel: the Normal cell unrolled, the Hot cell as the rolled
// bar, the Down cell as the rolled strip; the close button is the markers,
// the roll buttons squares of the animation frames.
std::unique_ptr<TbsDataSkinExPanelControl> ExPanelElement() {
    auto e = std::make_unique<TbsDataSkinExPanelControl>(u"expanel");
    e->PictureIndex = kMainPicture;
    e->Cut = CutFor(u"resizebutton");
    e->SkinRect = CellRect(SkinState::Normal);
    e->RollVSkinRect = CellRect(SkinState::Hot);
    e->RollHSkinRect = CellRect(SkinState::Down);
    e->RollLeftOffset = e->RollRightOffset = e->RollTopOffset = e->RollBottomOffset = kCorner;
    e->CaptionRect = e->RollVCaptionRect = e->Cut.ClRect;
    e->RollHCaptionRect = e->Cut.ClRect;
    e->CloseButtonRect = MarkerRect(SkinState::Normal);
    e->CloseButtonActiveRect = MarkerRect(SkinState::Hot);
    e->CloseButtonDownRect = MarkerRect(SkinState::Down);
    e->VRollButtonRect = FrameSquare(1);
    e->VRestoreButtonRect = FrameSquare(2);
    // Both buttons of the strip take frame 3, so a probe sees that one was drawn but not which.
    e->HRollButtonRect = e->HRestoreButtonRect = FrameSquare(3);
    e->ButtonsTransparent = true;
    e->ButtonsTransparentColor = cl::MakeColor(0xFF, 0x00, 0xFF);
    return e;
}

std::unique_ptr<TbsDataSkinButtonControl> AnimatedElement() {
    auto e = ButtonElement(u"animbutton", false);
    // The strip is 90 wide and holds FrameCount frames of 30, so the two settings must change
    // together.
    e->AnimateSkinRect = FrameStrip();
    e->FrameCount = kAnimationFrames;
    e->AnimateInterval = kAnimationIntervalMs;
    return e;
}

std::unique_ptr<TbsDataSkinButtonControl> GlowElement() {
    auto e = ButtonElement(u"glowbutton", false);
    // The glow picture and its mask are both 40 x 30. The mask is solid black, which by the rule
    // in MaskPixels counts as inside, so it cuts nothing off the glow.
    e->GlowLayerPictureIndex = kGlowPicture;
    e->GlowLayerMaskPictureIndex = kGlowMaskPicture;
    e->GlowLayerOffsetLeft = e->GlowLayerOffsetTop = e->GlowLayerOffsetRight = e->GlowLayerOffsetBottom = kGlowOffset;
    e->GlowLayerShowOffsetX = e->GlowLayerShowOffsetY = kGlowOffset;
    e->GlowLayerAlphaBlendValue = kGlowAlpha;
    return e;
}

// Adds at most one element named "button". The variants that don't concern it break out of the
// switch and get the normal masked button, so a new variant needs a case here.
void AddButton(TbsSkinData& skin, SyntheticVariant variant) {
    switch (variant) {
    case SyntheticVariant::NoButton:
        return;
    case SyntheticVariant::NotStretchable: {
        // The plain control type is given only a picture and one rectangle, with no cut and no
        // other states.
        auto plain = std::make_unique<TbsDataSkinControl>(u"button");
        plain->PictureIndex = kMainPicture;
        plain->SkinRect = CellRect(SkinState::Normal);
        skin.CtrlList.Add(std::move(plain));
        return;
    }
    case SyntheticVariant::BadPictureIndex: {
        auto bad = ButtonElement(u"button", true);
        // MakeSyntheticSkin adds pictures 0 to 4, so 7 lies beyond the list. It stays so only
        // while the list holds seven pictures or fewer: the synthetic menus can add two, and one
        // more after those would make 7 a real index.
        bad->PictureIndex = 7;
        skin.CtrlList.Add(std::move(bad));
        return;
    }
    case SyntheticVariant::Complete:
    case SyntheticVariant::NoToolButtons:
    case SyntheticVariant::EmptyListClient:
        break;
    }
    skin.CtrlList.Add(ButtonElement(u"button", true));
}

std::unique_ptr<TbsDataSkinEditControl> EditElement() {
    auto e = std::make_unique<TbsDataSkinEditControl>(u"edit");
    e->PictureIndex = kMainPicture;
    e->Cut = CutFor(u"resizebutton");
    e->SkinRect = CellRect(SkinState::Normal);
    e->ActiveSkinRect = CellRect(SkinState::Hot);
    e->FontColor = cl::MakeColor(0, 0, 0);
    e->ActiveFontColor = cl::MakeColor(0, 0, 0x80);
    e->DisabledFontColor = cl::MakeColor(0x80, 0x80, 0x80);
    return e;
}

// The client piece of a state's cell, in picture coordinates.
cl::TRect ClientPiece(SkinState state) {
    return cl::OffsetRect(cl::Rect(kCorner, kCorner, kCellWidth - kCorner, kCellHeight - kCorner), CellRect(state).Left,
                          0);
}

std::unique_ptr<TbsDataSkinComboBox> ComboBoxElement() {
    auto e = std::make_unique<TbsDataSkinComboBox>(u"combobox");
    e->PictureIndex = kMainPicture;
    e->Cut = CutFor(u"resizebutton");
    // Moves the client's right edge from 26 to 18 and leaves the corner points alone, so the
    // button fits between the client and the right corner band.
    e->Cut.ClRect.Right -= kComboButtonWidth;
    e->SkinRect = CellRect(SkinState::Normal);
    e->ActiveSkinRect = CellRect(SkinState::Hot);
    // Reads the edge just moved, so it must come after that line; the button is 18, 4, 26, 16. Its
    // hot and pressed pictures are the same area shifted by 30 and 60 into the Hot and Down cells.
    const cl::TRect button = cl::Rect(e->Cut.ClRect.Right, kCorner, kCellWidth - kCorner, kCellHeight - kCorner);
    e->ButtonRect = button;
    e->ActiveButtonRect = cl::OffsetRect(button, CellRect(SkinState::Hot).Left, 0);
    e->DownButtonRect = cl::OffsetRect(button, CellRect(SkinState::Down).Left, 0);
    e->SItemRect = ClientPiece(SkinState::Disabled);
    e->ActiveItemRect = ClientPiece(SkinState::Hot);
    e->FocusItemRect = ClientPiece(SkinState::Focused);
    // Relative to the item itself, not to the picture: 1, 0, 21, 12. It takes its size from
    // SItemRect, which must be set first.
    e->ItemTextRect = cl::Rect(1, 0, e->SItemRect.Width() - 1, e->SItemRect.Height());
    e->FontColor = cl::MakeColor(0, 0, 0);
    e->ActiveFontColor = cl::MakeColor(0, 0, 0x80);
    e->FocusFontColor = cl::MakeColor(0xFF, 0xFF, 0xFF);
    return e;
}

std::unique_ptr<TbsDataSkinListBox> ListBoxElement(SyntheticVariant variant) {
    auto e = std::make_unique<TbsDataSkinListBox>(u"listbox");
    e->PictureIndex = kMainPicture;
    e->Cut = CutFor(u"resizebutton");
    // Only the client rectangle collapses, to zero size at 4, 4. The corner points stay, so the
    // frame is still cut as usual.
    if (variant == SyntheticVariant::EmptyListClient) e->Cut.ClRect = cl::Rect(kCorner, kCorner, kCorner, kCorner);
    e->SkinRect = CellRect(SkinState::Normal);
    e->SItemRect = ClientPiece(SkinState::Disabled);
    e->ActiveItemRect = ClientPiece(SkinState::Hot);
    e->FocusItemRect = ClientPiece(SkinState::Focused);
    e->ItemTextRect = cl::Rect(1, 0, e->SItemRect.Width() - 1, e->SItemRect.Height());
    e->FontColor = cl::MakeColor(0, 0, 0);
    e->ActiveFontColor = cl::MakeColor(0xFF, 0xFF, 0xFF);
    e->FocusFontColor = cl::MakeColor(0xFF, 0xFF, 0);
    // Caption buttons in the right-hand corners, hot from the Hot cell.
    e->CaptionRect = cl::Rect(kCorner, 0, kCellWidth - kCorner, kCorner);
    // The buttons are 3 x 3 squares in the outer corners, here 27, 0, 30, 3. They stop one pixel
    // short of the corner piece's inner edges.
    e->UpButtonRect = cl::Rect(kCellWidth - kCorner + 1, 0, kCellWidth, kCorner - 1);
    e->ActiveUpButtonRect = cl::OffsetRect(e->UpButtonRect, CellRect(SkinState::Hot).Left, 0);
    e->DownButtonRect = cl::Rect(kCellWidth - kCorner + 1, kCellHeight - kCorner + 1, kCellWidth, kCellHeight);
    e->ActiveDownButtonRect = cl::OffsetRect(e->DownButtonRect, CellRect(SkinState::Hot).Left, 0);
    return e;
}

// Sets two colours and no picture. PixelToColor takes the 0xRRGGBB constants directly, so tests
// can compare pixels with the same constants.
std::unique_ptr<TbsDataSkinListView> ListViewElement() {
    auto e = std::make_unique<TbsDataSkinListView>(u"listview");
    e->FontColor = cl::PixelToColor(kViewFont);
    e->BGColor = cl::PixelToColor(kViewBackground);
    return e;
}

// The button pictures are the Down (expanded) and Hot (collapsed) markers.
std::unique_ptr<TbsDataSkinTreeView> TreeViewElement() {
    auto e = std::make_unique<TbsDataSkinTreeView>(u"treeview");
    e->PictureIndex = kMainPicture;
    e->FontColor = cl::PixelToColor(kViewFont);
    e->BGColor = cl::PixelToColor(kViewBackground);
    e->ExpandImageRect = MarkerRect(SkinState::Down);
    e->NoExpandImageRect = MarkerRect(SkinState::Hot);
    return e;
}

// The frame's right end (from kSpinRightEnd) holds the two buttons, inside
// the cell's client piece; their active and pressed pictures are the same
// places of the Hot and Down cells.
std::unique_ptr<TbsDataSkinSpinEditControl> SpinEditElement() {
    auto e = std::make_unique<TbsDataSkinSpinEditControl>(u"spinedit");
    e->PictureIndex = kMainPicture;
    e->Cut = CutFor(u"resizebutton");
    // Both right-hand points must move together with the client's right edge. At 14 they make the
    // right end 16 wide, from 14 to 30, which is room for the buttons at 16 to 26.
    e->Cut.RTPoint.X = e->Cut.RBPoint.X = kSpinRightEnd;
    e->Cut.ClRect.Right = kSpinRightEnd;
    e->SkinRect = CellRect(SkinState::Normal);
    e->ActiveSkinRect = CellRect(SkinState::Hot);
    e->UpButtonRect = kSpinUpButton;
    e->DownButtonRect = kSpinDownButton;
    // Shifts a button from element coordinates to its place in a state's cell: the up button 16,
    // 4, 26, 10 becomes 46, 4, 56, 10 for Hot and 76, 4, 86, 10 for Down.
    const auto at = [](SkinState state, const cl::TRect& r) { return cl::OffsetRect(r, CellRect(state).Left, 0); };
    e->ActiveUpButtonRect = at(SkinState::Hot, kSpinUpButton);
    e->DownUpButtonRect = at(SkinState::Down, kSpinUpButton);
    e->ActiveDownButtonRect = at(SkinState::Hot, kSpinDownButton);
    e->DownDownButtonRect = at(SkinState::Down, kSpinDownButton);
    e->FontColor = cl::MakeColor(0, 0, 0);
    e->ActiveFontColor = cl::MakeColor(0, 0, 0x80);
    e->DisabledFontColor = cl::MakeColor(0x80, 0x80, 0x80);
    return e;
}

// The Normal state picture alone: the hint window's picture.
cl::PixelBuffer HintPixels() {
    cl::PixelBuffer pixels(kCellWidth, kCellHeight, 0xFF000000u);
    PaintCell(pixels, SkinState::Normal, 0);
    return pixels;
}

// Writes into a hint window the skin must already have. The mask is the buttons' one, which fits
// because both pictures are one cell in size. The font colour must match kSyntheticHintText.
void SetHintWindow(TbsDataSkinHintWindow& hint) {
    hint.WindowPictureIndex = kHintPicture;
    hint.MaskPictureIndex = kMaskPicture;
    hint.Cut = CutFor(u"resizebutton");
    hint.FontColor = cl::MakeColor(0x10, 0x20, 0x30);
}

} // namespace

// Red encodes the state and green the piece, so a probed pixel can be read back to both. Red runs
// from 0x30 to 0xF0 and green from 0x10 to 0xE0; Hot with Client gives 0x607855. A sixth state
// would make red 0x120 and spill out of its byte.
std::uint32_t SyntheticColor(SkinState state, SkinPiece piece) {
    const auto r = static_cast<std::uint32_t>(0x30 + 0x30 * static_cast<int>(state));
    const auto g = static_cast<std::uint32_t>(0x10 + 0x1A * static_cast<int>(piece));
    return r << 16 | g << 8 | 0x55u;
}

// Frames 1 to 3 give 0x0A40EE, 0x0A80EE and 0x0AC0EE. A fourth would carry from green into red.
// The blue of 0xEE keeps them apart from the state pieces, whose blue is 0x55.
std::uint32_t SyntheticFrameColor(int frame) {
    return 0x0A0000u | static_cast<std::uint32_t>(0x40 * frame) << 8 | 0xEEu;
}

// Gives 0x102030, 0x102070 and 0x1020B0 for Normal, Hot and Down. Focused would overflow the blue
// byte into green.
std::uint32_t SyntheticMarkerColor(SkinState state) {
    return 0x102000u | static_cast<std::uint32_t>(0x30 + 0x40 * static_cast<int>(state));
}

// Corners keep their 4 pixels at whatever size the control has, and only the middle grows. In a
// 100 x 50 control the point 50, 48 has row band 2 and column band 1, so 2 * 3 + 1 = 7, which is
// Bottom. Points outside the size aren't rejected: they fall into the nearest outer band.
SkinPiece PieceAt(cl::TSize size, cl::TPoint point) {
    return static_cast<SkinPiece>(Band(point.Y, size.cy) * 3 + Band(point.X, size.cx));
}

std::unique_ptr<TbsSkinData> MakeSyntheticSkin(SyntheticVariant variant) {
    auto skin = std::make_unique<TbsSkinData>();
    // Clearing comes before the first Add, so the pictures land on the indices the constants name.
    skin->ClearAll();
    skin->FActivePictures.Add(SkinPictureOf(MainPixels()));
    skin->FActivePictures.Add(SkinPictureOf(MaskPixels()));
    skin->FActivePictures.Add(SkinPictureOf(cl::PixelBuffer(kGlowWidth, kGlowHeight, 0xFF000000u | kGlowColor)));
    skin->FActivePictures.Add(SkinPictureOf(cl::PixelBuffer(kGlowWidth, kGlowHeight, 0xFF000000u)));
    skin->FActivePictures.Add(SkinPictureOf(HintPixels()));
    SetHintWindow(*skin->HintWindow);
    AddButton(*skin, variant);
    skin->CtrlList.Add(ButtonElement(u"toolbutton", false));
    for (const char16_t* name :
         {u"menubutton", u"resizebutton", u"resizetoolbutton", u"hbutton", u"vbutton", u"fixedbutton"}) {
        const cl::ustring_view view(name);
        // Leaves out both names, so a lookup of either finds no element in this variant;
        // "toolbutton" was added above and remains.
        if (variant == SyntheticVariant::NoToolButtons && (view == u"resizebutton" || view == u"resizetoolbutton"))
            continue;
        // Of the names in this list only "menubutton" gets the mask.
        skin->CtrlList.Add(ButtonElement(name, view == u"menubutton"));
    }
    skin->CtrlList.Add(GlowElement());
    skin->CtrlList.Add(AnimatedElement());
    skin->CtrlList.Add(GroupBoxElement());
    skin->CtrlList.Add(CheckBoxElement());
    skin->CtrlList.Add(EditElement());
    skin->CtrlList.Add(SpinEditElement());
    skin->CtrlList.Add(ExPanelElement());
    skin->CtrlList.Add(ComboBoxElement());
    skin->CtrlList.Add(ListBoxElement(variant));
    skin->CtrlList.Add(ListViewElement());
    skin->CtrlList.Add(TreeViewElement());
    skin->SkinName = u"Synthetic";
    // The skin is marked as filled once its pictures and elements are in place, and ownership then
    // passes to the caller.
    skin->Empty = false;
    return skin;
}

} // namespace testing_support
