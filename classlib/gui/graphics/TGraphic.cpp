/*
 * Supplies the defaults shared by graphic kinds: files pass through the virtual stream methods,
 * sizing is refused, and a real transparency change notifies.
 */
#include "classlib/gui/graphics/TGraphic.h"

#include "classlib/core/components/CallOut.h"
#include "classlib/io/FileStream.h"
#include "classlib/io/SafeFileWriter.h"

namespace cl {

void TGraphic::SetSize(int, int) {
    throw EInvalidGraphicOperation(u"The size of this kind of picture cannot be changed");
}

void TGraphic::SetTransparent(bool transparent) {
    if (transparent_ == transparent) return;
    transparent_ = transparent;
    Changed();
}

void TGraphic::LoadFromFile(const ustring& fileName) {
    FileStream file(fileName, fmOpenRead | fmShareDenyWrite);
    LoadFromStream(file);
}

void TGraphic::SaveToFile(const ustring& fileName) const {
    SafeFileWriter writer(fileName);
    SaveToStream(writer.GetStream());
    // Reached only if SaveToStream did not throw, so a failed save never commits a partial file.
    writer.Commit();
}

void TGraphic::Changed() {
    cl::CallOutLast(OnChange);
}

} // namespace cl
