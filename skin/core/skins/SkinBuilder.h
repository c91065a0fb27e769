// Collects a skin while the layout describes it: sections of typed INI values
// in order, and picture tiles that are packed into one sheet once every
// element has asked for its own. Writing turns both into the skin's INI text
// and pictures, the same bytes every time.
#pragma once

#include "classlib/core/Types.h"
#include "classlib/geometry/Geometry.h"
#include "classlib/image/PixelBuffer.h"
#include "skin/core/compose/TbsNinePieceCut.h"
#include "skin/core/ini/SkinKeyTable.h"
#include "skin/core/skins/SkinPainter.h"

#include <functional>
#include <memory>
#include <vector>

namespace skincore {

using TilePaint = std::function<void(SkinPainter& painter, const cl::TRect& r)>;

class SkinSection {
public:
    explicit SkinSection(cl::ustring name) : name_(std::move(name)) {}
    const cl::ustring& Name() const noexcept { return name_; }

    SkinSection& Value(cl::ustring_view key, SkinValueKind kind, SkinValue value);
    SkinSection& Int(cl::ustring_view key, int value) { return Value(key, SkinValueKind::Integer, value); }
    SkinSection& Picture(cl::ustring_view key, int value) { return Value(key, SkinValueKind::PictureIndex, value); }
    SkinSection& Colour(cl::ustring_view key, std::uint32_t rgb);
    SkinSection& Bool(cl::ustring_view key, bool value) { return Value(key, SkinValueKind::Boolean, value); }
    SkinSection& Str(cl::ustring_view key, cl::ustring value) {
        return Value(key, SkinValueKind::String, std::move(value));
    }
    SkinSection& Rect(cl::ustring_view key, cl::TRect value) { return Value(key, SkinValueKind::Rectangle, value); }
    SkinSection& Point(cl::ustring_view key, cl::TPoint value) { return Value(key, SkinValueKind::Point, value); }
    // The rows of the cut that `rows` names, in the cut's row order.
    SkinSection& Cut(const TbsNinePieceCut& cut, NinePieceRows rows);
    // A w x h picture of the sheet drawn by paint; key gets its place there.
    SkinSection& Tile(cl::ustring_view key, int width, int height, TilePaint paint);
    // Font keys (prefix + "fontname", "fontheight", "fontstyle", "fontcolor").
    SkinSection& Font(std::uint32_t color, bool bold = false, cl::ustring_view prefix = u"");

    struct Entry {
        cl::ustring key;
        SkinValueKind kind;
        SkinValue value;
        int tile = -1; // index into the builder's tiles, or -1
    };
    std::vector<Entry>& Entries() noexcept { return entries_; }

private:
    friend class SkinBuilder;
    cl::ustring name_;
    std::vector<Entry> entries_;
    struct PendingTile {
        int width, height;
        TilePaint paint;
    };
    std::vector<PendingTile> pending_;
};

struct GeneratedSkin {
    cl::ustring IniText;
    cl::PixelBuffer Frame;
    cl::PixelBuffer Mask;
    // The sheet of element pictures first, then whole-window pictures.
    std::vector<cl::PixelBuffer> ActivePictures;
};

class SkinBuilder {
public:
    SkinBuilder();
    // A plain section (VERSION, FORMINFO, SKINCOLORS, ...).
    SkinSection& Section(cl::ustring name);
    // A named element of the control or object list with its class word.
    SkinSection& Control(cl::ustring name, cl::ustring_view kind);
    SkinSection& Object(cl::ustring name, cl::ustring_view kind);

    cl::PixelBuffer& Frame() noexcept { return frame_; }
    // A whole picture after the sheet (index 0); answers its index.
    int AddPicture(cl::PixelBuffer picture);
    cl::PixelBuffer& Mask() noexcept { return mask_; }
    std::uint32_t SheetBackground = 0xFF00FF;

    GeneratedSkin Finish();

private:
    struct ListEntry {
        cl::ustring name;
        cl::ustring kind;
    };
    std::vector<std::unique_ptr<SkinSection>> sections_;
    std::vector<ListEntry> controls_;
    std::vector<ListEntry> objects_;
    cl::PixelBuffer frame_;
    cl::PixelBuffer mask_;
    std::vector<cl::PixelBuffer> pictures_;
};

// File names of the pictures inside a generated skin's folder.
constexpr cl::ustring_view kFramePictureName = u"frame.bmp";
constexpr cl::ustring_view kMaskPictureName = u"mask.bmp";
// Active picture i is "picture<i>.bmp".
cl::ustring ActivePictureName(int index);

} // namespace skincore
