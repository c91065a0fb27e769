#include "questions/TextClipboard.h"

#include "base/XWLang.h"
#include "classlib/core/Exception.h"

using xw::PickLang;

namespace qs {

namespace {

// Builds without a desktop clipboard refuse plainly instead of losing the text.
class MissingClipboard : public TextClipboard {
public:
    void PutText(const cl::ustring&) override {
        throw cl::EOSError(PickLang(u"Schowek jest niedostępny.", u"The clipboard is not available."));
    }
};

} // namespace

std::unique_ptr<TextClipboard> PlatformClipboard() {
    return std::make_unique<MissingClipboard>();
}

} // namespace qs
