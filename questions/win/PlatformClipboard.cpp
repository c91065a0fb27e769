#include "questions/TextClipboard.h"

#include "base/XWLang.h"
#include "classlib/core/Exception.h"
#include "classlib/gui/ole/TClipboard.h"

using xw::PickLang;

namespace qs {

namespace {

// The class library's clipboard writes the text; the question layer keeps its
// own failure message, in the program's language.
class WindowsClipboard : public TextClipboard {
public:
    void PutText(const cl::ustring& text) override {
        try {
            cl::Clipboard().SetAsText(text);
        } catch (const cl::Exception&) {
            throw cl::EOSError(
                PickLang(u"Nie można umieścić tekstu w schowku.", u"Cannot put the text on the clipboard."));
        }
    }
};

} // namespace

std::unique_ptr<TextClipboard> PlatformClipboard() {
    return std::make_unique<WindowsClipboard>();
}

} // namespace qs
