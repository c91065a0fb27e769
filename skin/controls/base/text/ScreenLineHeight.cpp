/*
 * Measures a font's line height by selecting it into a screen device context and reading the text
 * metrics; the caller's fallback stands in when the context or the metrics cannot be had.
 */
#include "skin/controls/base/text/ScreenLineHeight.h"

#include "classlib/gui/graphics/TFont.h"
#include "classlib/gui/handles/ClientDC.h"
#include "classlib/gui/handles/ObjectSelection.h"

#include <windows.h>

namespace skincontrols {

int ScreenLineHeight(cl::TFont& font, int fallback) {
    const cl::ClientDC screen = cl::ClientDC::TryGet();
    if (screen.Handle() == nullptr) return fallback;
    const cl::ObjectSelection selection(screen.Handle(), font.Handle());
    TEXTMETRICW metrics{};
    return ::GetTextMetricsW(screen.Handle(), &metrics) ? metrics.tmHeight : fallback;
}

} // namespace skincontrols
