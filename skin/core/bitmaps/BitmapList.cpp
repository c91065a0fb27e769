/*
 * Keeps raw pointers in one vector and finds a bitmap by linear search. TbsBitmap::SetSize adds an
 * entry and TbsBitmap::Release removes it, before the surface is freed.
 */
#include "skin/core/bitmaps/BitmapList.h"

#include "skin/core/bitmaps/TbsBitmap.h"

#include <algorithm>

namespace skincore {

namespace {
std::vector<TbsBitmap*>& List() {
    static std::vector<TbsBitmap*> list;
    return list;
}
} // namespace

const std::vector<TbsBitmap*>& BitmapList() {
    return List();
}

TbsBitmap* FindBitmapByDC(NativeDC dc) {
    // Off Windows every DC is null, so without this test the first listed bitmap would match.
    if (!dc) return nullptr;
    for (TbsBitmap* bitmap : List())
        if (bitmap->DC() == dc) return bitmap;
    return nullptr;
}

namespace bitmap_list {
void Register(TbsBitmap* bitmap) {
    auto& list = List();
    if (std::find(list.begin(), list.end(), bitmap) == list.end()) list.push_back(bitmap);
}

void Unregister(TbsBitmap* bitmap) {
    // Does nothing for an unlisted bitmap, which Release needs when the bitmap is empty.
    std::erase(List(), bitmap);
}
} // namespace bitmap_list

} // namespace skincore
