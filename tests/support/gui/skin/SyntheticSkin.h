// A skin built in code for the skinned controls' tests: every piece of every
// state picture of its elements is one flat colour of its own, so a pixel
// probe tells which piece of which state a control drew, without golden
// images. Variants leave the button element out, make it an element that does
// not stretch, or point it at a picture the skin does not have.
#pragma once

#include "classlib/geometry/Geometry.h"

#include <cstdint>
#include <memory>

namespace skincore {
class TbsSkinData;
} // namespace skincore

namespace testing_support {

// The nine pieces of a state picture, cut by the corner points.
enum class SkinPiece { TopLeft, Top, TopRight, Left, Client, Right, BottomLeft, Bottom, BottomRight };
// The state pictures, side by side in the picture in this order.
enum class SkinState { Normal, Hot, Down, Disabled, Focused };

enum class SyntheticVariant {
    Complete,
    NoToolButtons, // no "resizetoolbutton" and no "resizebutton"
    EmptyListClient, // the "listbox" element's client rectangle is empty
    NoButton, // no element named "button"
    NotStretchable, // "button" is a plain element without corner points
    BadPictureIndex, // "button" names a picture beyond the list
};

// Every state picture is kCellWidth x kCellHeight with corners of kCorner
// pixels; the button mask cuts kMaskCut x kMaskCut off each corner.
constexpr int kCellWidth = 30;
constexpr int kCellHeight = 20;
constexpr int kCorner = 4;
constexpr int kMaskCut = 2;

// 0xRRGGBB of a piece of a state picture.
std::uint32_t SyntheticColor(SkinState state, SkinPiece piece);
// 0xRRGGBB of the menu marker of the "menubutton" element in a state
// (Normal, Hot, Down), drawn kMarkerSize square on kMarkerTransparent.
std::uint32_t SyntheticMarkerColor(SkinState state);
constexpr int kMarkerSize = 6;
constexpr std::uint32_t kMarkerTransparent = 0xFF00FF;
// The "animbutton" element's strip: kAnimationFrames flat frames side by side
// below the markers, kAnimationIntervalMs apart.
constexpr int kAnimationFrames = 3;
constexpr int kAnimationIntervalMs = 50;
std::uint32_t SyntheticFrameColor(int frame);
constexpr int kGlowWidth = 40;
constexpr int kGlowHeight = 30;
constexpr int kGlowOffset = 5;
constexpr int kGlowAlpha = 200;
constexpr std::uint32_t kGlowColor = 0x22CC88;
constexpr int kComboButtonWidth = 8;
constexpr int kListItemHeight = kCellHeight - 2 * kCorner;

// The elements, all drawn from the same state pictures:
//   "button", "toolbutton", "menubutton" (track part: the right kCellWidth/3
//   of the cell; markers), "resizebutton", "resizetoolbutton" - stretch both
//   ways, "button" and "menubutton" with a mask;
//   "hbutton" - width only; "vbutton" - height only; "fixedbutton" - fixed size;
//   "glowbutton" - stretches both ways and has a glow picture kGlowWidth x
//   kGlowHeight (kGlowOffset corners and show offset, alpha kGlowAlpha);
//   "animbutton" - stretches both ways and has an animation strip;
//   "groupbox" - a panel element stretching both ways, caption in the top
//   band; there is no plain "panel" element;
//   "checkbox" - a fading check box: hot cell, check picture the Down marker,
//   unchecked the Normal marker.
//   "edit" - an edit element, normal and hot states, stretching both ways.
//   "spinedit" - a spin edit element, normal and hot states, whose right end
//   from kSpinRightEnd holds the up and down buttons (element coordinates,
//   inside the client piece); their hot and pressed pictures are the Hot and
//   Down cells' client pieces.
constexpr int kSpinRightEnd = 14;
constexpr cl::TRect kSpinUpButton{16, kCorner, kCellWidth - kCorner, kCellHeight / 2};
constexpr cl::TRect kSpinDownButton{16, kCellHeight / 2, kCellWidth - kCorner, kCellHeight - kCorner};
//   "expanel" - unrolled the Normal cell, rolled to a bar the Hot cell, to a
//   strip the Down cell; caption area the cell's client part; close button
//   the markers (their ring transparent), roll buttons kExPanelButton squares
//   of the animation frames: 1 roll, 2 restore (bar), 3 both (strip).
// The hint window's picture is the Normal state picture alone, shaped by the
// button mask, its text kSyntheticHintText.
constexpr int kExPanelButton = 8;
constexpr std::uint32_t kSyntheticHintText = 0x102030;
// The hint's picture in the skin's picture list: the Normal state picture
// alone, kCellWidth x kCellHeight, also a background picture for panels.
constexpr int kSyntheticHintPicture = 4;
//   "combobox" - stretches both ways, its client part ending kComboButtonWidth
//   before the right corner band, where its button lies; hot and pressed
//   button pictures from the Hot and Down cells; item pictures: the client
//   piece of the Disabled (plain), Hot (hot) and Focused (focused) cells.
//   "listbox" - stretches both ways, client piece tiled as the background;
//   item pictures: the client piece of the Disabled (plain), Hot (selected)
//   and Focused (focused) cells, kListItemHeight high; caption up and down
//   buttons inside the top-right and bottom-right corner pieces, their hot
//   pictures from the Hot cell.
//   "listview" - text kViewFont on kViewBackground.
//   "treeview" - the same colours; node buttons: expanded the Down marker,
//   collapsed the Hot marker.
constexpr std::uint32_t kViewFont = 0x203060;
constexpr std::uint32_t kViewBackground = 0xE8F0D8;
std::unique_ptr<skincore::TbsSkinData> MakeSyntheticSkin(SyntheticVariant variant = SyntheticVariant::Complete);

// Which piece of a control of the given size drawn from a stretch-both-ways
// state picture the point lies in.
SkinPiece PieceAt(cl::TSize size, cl::TPoint point);

} // namespace testing_support
