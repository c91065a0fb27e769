// One column of a tree's header: caption, width limits, display position and
// options. Owned by its TVTreeColumns; a change runs the collection's update.
#pragma once

#include "classlib/core/Types.h"
#include "classlib/text/Alignment.h"
#include "treeview/core/VTreeTypes.h"

namespace cl {
class Stream;
}

namespace tv {

class TVTreeColumns;

// The order is part of the stream format, because each enumerator's ordinal is its bit in the
// saved options. New options go at the end; the 15 present ones fill the loader's mask 0x7FFF,
// which must then be widened.
enum class TVTColumnOption : std::uint8_t {
    coAllowClick,
    coDraggable,
    coEnabled,
    coParentBidiMode,
    coParentColor,
    coResizable,
    coShowDropMark,
    coVisible,
    coAutoSpring,
    coFixed,
    coSmartResize,
    coAllowFocus,
    coDisableAnimatedResize,
    coWrapCaption,
    coUseCaptionAlignment,
};
using enum TVTColumnOption;
using TVTColumnOptions = PackedSet<TVTColumnOption, std::uint16_t>;

// Saved by ordinal, as are the two enums below, so values must keep their numbers, and the counts
// given to ReadOrdinal must match the enums.
enum class TVTreeColumnStyle : std::uint8_t { vsText, vsOwnerDraw };
using enum TVTreeColumnStyle;
enum class TVTHeaderColumnLayout : std::uint8_t { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
using enum TVTHeaderColumnLayout;
// The class library's alignment, named here as the tree's own like its colours.
using cl::TAlignment;
using enum cl::TAlignment;
enum class TBiDiMode : std::uint8_t { bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly };
using enum TBiDiMode;

// A column keeps a reference to its collection, which owns it and must outlive it. The collection
// and the header are friends and write the layout fields directly, so the setters' checks and
// notifications cover only changes made from outside.
class TVTreeColumn {
public:
    // A new column is visible, follows the parent's colour and reading direction, and scrolls with
    // the tree, since coFixed is left out.
    static constexpr TVTColumnOptions DefaultOptions{coAllowClick,     coDraggable,   coEnabled,
                                                     coParentBidiMode, coParentColor, coResizable,
                                                     coShowDropMark,   coVisible,     coAllowFocus};

    explicit TVTreeColumn(TVTreeColumns& owner);
    // Virtual because the collection creates columns through a factory and destroys them through
    // this base type.
    virtual ~TVTreeColumn() = default;
    // Copying is off because IndexOf finds a column by its address; Assign copies the contents
    // into an existing column instead.
    TVTreeColumn(const TVTreeColumn&) = delete;
    TVTreeColumn& operator=(const TVTreeColumn&) = delete;

    TVTreeColumns& Owner() const { return owner_; }
    TColumnIndex Index() const;

    const cl::ustring& Text() const { return text_; }
    void SetText(const cl::ustring& value);
    const cl::ustring& Hint() const { return hint_; }
    // Stored without Changed, so a new hint starts no update or repaint.
    void SetHint(const cl::ustring& value) { hint_ = value; }
    // Left edge as shown: scrolled with the tree unless the column is fixed.
    int Left() const;
    // Left edge in unscrolled header coordinates.
    int UnscrolledLeft() const { return left_; }
    // The column's part of the tree's header rectangle (window coordinates),
    // unscrolled.
    virtual cl::TRect GetRect() const;
    int Width() const { return width_; }
    void SetWidth(int value);
    std::uint32_t Position() const { return position_; }
    void SetPosition(std::uint32_t value);
    int MinWidth() const { return minWidth_; }
    void SetMinWidth(int value);
    int MaxWidth() const { return maxWidth_; }
    void SetMaxWidth(int value);
    TVTreeColumnStyle Style() const { return style_; }
    void SetStyle(TVTreeColumnStyle value);
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int value);
    TBiDiMode BiDiMode() const { return bidiMode_; }
    void SetBiDiMode(TBiDiMode value);
    TVTHeaderColumnLayout Layout() const { return layout_; }
    void SetLayout(TVTHeaderColumnLayout value);
    int Margin() const { return margin_; }
    void SetMargin(int value);
    int Spacing() const { return spacing_; }
    void SetSpacing(int value);
    TVTColumnOptions Options() const { return options_; }
    void SetOptions(TVTColumnOptions value);
    int Tag() const { return tag_; }
    void SetTag(int value) { tag_ = value; }
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment value);
    TAlignment CaptionAlignment() const;
    void SetCaptionAlignment(TAlignment value);
    int LastWidth() const { return lastWidth_; }
    TColor Color() const { return color_; }
    void SetColor(TColor value);
    // SetWidth clears this flag whenever the width changes, unless the header is in its resizing
    // state.
    bool BonusPixel() const { return bonusPixel_; }
    void SetBonusPixel(bool value) { bonusPixel_ = value; }
    float SpringRest() const { return springRest_; }
    void SetSpringRest(float value) { springRest_ = value; }
    bool CheckBox() const { return checkBox_; }
    void SetCheckBox(bool value);
    TCheckType CheckType() const { return checkType_; }
    void SetCheckType(TCheckType value);
    TCheckState CheckState() const { return checkState_; }
    void SetCheckState(TCheckState value);
    // What the last header paint made of the column: the caption as painted
    // and where its glyph went (clicks on the glyph are told apart by it).
    const cl::ustring& CaptionText() const { return captionText_; }
    void SetCaptionText(const cl::ustring& value) { captionText_ = value; }
    bool HasImage() const { return hasImage_; }
    const TRect& ImageRect() const { return imageRect_; }
    // Flag and rectangle are set together so that a hit test does not pair one paint's flag with
    // another's rectangle.
    void SetPaintedImage(bool hasImage, const TRect& rect) {
        hasImage_ = hasImage;
        imageRect_ = rect;
    }

    void Assign(const TVTreeColumn& source);
    bool Equals(const TVTreeColumn& other) const;
    void RestoreLastWidth();
    void ParentBiDiModeChanged();
    void ParentColorChanged();
    void LoadFromStream(cl::Stream& stream, int version);
    void SaveToStream(cl::Stream& stream) const;

private:
    friend class TVTreeColumns;
    friend class TVTHeader;

    void Changed();
    // Bypasses limits, lastWidth_ and notifications; the caller has to bring the positions up to
    // date itself.
    void StoreWidth(int value) { width_ = value; }
    int LimitWidth(int requested) const;

    TVTreeColumns& owner_;
    cl::ustring text_;
    cl::ustring hint_;
    // Derived by UpdatePositions as the sum of the visible widths before this column, so it can be
    // stale during a batch.
    int left_ = 0;
    int width_;
    // The column's slot in the display order, the reverse of the collection's positionToIndex_.
    // While the tree loads, this number is the source and the array is rebuilt from it.
    std::uint32_t position_;
    // The setters and the loader keep minWidth_ at or above 0 and not above maxWidth_.
    int minWidth_ = 10;
    int maxWidth_ = 10000;
    TVTreeColumnStyle style_ = vsText;
    int imageIndex_ = -1;
    TBiDiMode bidiMode_ = bdLeftToRight;
    TVTHeaderColumnLayout layout_ = blGlyphLeft;
    int margin_ = 4;
    int spacing_ = 4;
    TVTColumnOptions options_ = DefaultOptions;
    int tag_ = 0;
    TAlignment alignment_ = taLeftJustify;
    // Counts only while coUseCaptionAlignment is set; otherwise the caption follows alignment_.
    TAlignment captionAlignment_ = taLeftJustify;
    // The width before the latest change in SetWidth. Widths set by AdjustAutoSize are not
    // recorded here.
    int lastWidth_;
    TColor color_ = clWindow;
    bool bonusPixel_ = false;
    // Starts again from 0 whenever coAutoSpring is switched on.
    float springRest_ = 0.0f;
    bool checkBox_ = false;
    TCheckType checkType_ = ctCheckBox;
    TCheckState checkState_ = csUncheckedNormal;
    cl::ustring captionText_;
    TRect imageRect_;
    bool hasImage_ = false;
};

} // namespace tv
