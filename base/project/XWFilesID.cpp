/*
 * Checks the identifier at the head of a stream and builds the bytes that go there, both through
 * the system code page.
 */
#include "base/project/XWFilesID.h"

#include "base/XWLang.h"
#include "base/project/XWDialogs.h"
#include "classlib/core/ScopeGuard.h"
#include "classlib/text/CodePage.h"
#include "classlib/text/StrUtils.h"

namespace xw {

namespace {

void ShowInvalidID() {
    SkinMessageBox(PickLang(u"Nieprawidłowy identyfikator pliku!\r\n\r\nPlik nie zostanie wczytany.",
                            u"Invalid file identifier!\r\n\r\nFile cannot be loaded."),
                   mtError, {mbOK});
}

} // namespace

bool CheckFileID(cl::Stream& AStream, cl::ustring_view AID, bool AShowMsg) {
    cl::astring header(kFileIDSize, '\0');
    {
        // Only a failed read tells the user.
        auto tellUser = cl::MakeScopeGuard([AShowMsg] {
            if (AShowMsg) ShowInvalidID();
        });
        AStream.SetPosition(0);
        AStream.ReadBuffer(header.data(), header.size());
        // Reached only when the read succeeded; otherwise the guard shows the box while the
        // exception passes on.
        tellUser.Dismiss();
    }
    const cl::ustring found = cl::CodePage::System().ToUnicode(cl::astring_view(header).substr(0, kFileIDComparedSize));
    // An AID shorter than 8 characters is compared whole, not padded.
    const bool same = cl::AnsiSameText(found, AID.substr(0, std::min<std::size_t>(AID.size(), kFileIDComparedSize)));
    if (!same && AShowMsg) ShowInvalidID();
    return same;
}

cl::astring FileIDBytes(cl::ustring_view AID) {
    cl::astring bytes = cl::CodePage::System().FromUnicode(AID);
    // A 10-byte identifier gets three blanks, a 15-byte one loses its last two bytes.
    bytes.resize(kFileIDSize, ' ');
    return bytes;
}

} // namespace xw
