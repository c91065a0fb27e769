// The font an edit window shows its text in. Text drawn by the platform's
// text output borrows the letters its face lacks from the faces linked to it
// (the labels show a Japanese name so), but an edit window draws the glyphs of
// its own face alone and shows such letters as boxes. While the text needs
// them, the window takes the same font in the linked face that has them; its
// own again after. The control's Font keeps its face throughout.
#pragma once

#include "classlib/core/Types.h"

#include <windows.h>

#include <memory>
#include <optional>

namespace cl {
class TFont;
}

namespace skincontrols {

class LinkedTextFont {
public:
    LinkedTextFont();
    ~LinkedTextFont();
    LinkedTextFont(const LinkedTextFont&) = delete;
    LinkedTextFont& operator=(const LinkedTextFont&) = delete;

    // own's handle when its face shows every letter of text, else the handle
    // of a font kept here, like own in the linked face; valid until the next
    // call or the end of this object.
    HFONT FontFor(cl::TFont& own, const cl::ustring& text);

private:
    // The face asked for last, so that a repeated question (a colour change
    // sets the font again) asks the platform nothing.
    struct Answer {
        cl::ustring Face;
        int Height = 0;
        cl::ustring Text;
        cl::ustring Shown;
    };
    const cl::ustring& FaceShowing(const cl::ustring& face, int height, const cl::ustring& text);

    std::optional<Answer> last_;
    std::unique_ptr<cl::TFont> linked_;
};

} // namespace skincontrols
