/*
 * Records progress reports: Attach routes the component's OnPosSet into the handler, which stores
 * each report and then notifies the window.
 */
#include "app/model/progress/ProgressLog.h"

#include "classlib/core/components/CallOut.h"

using xw::ls_PL;
using xw::TXWLangSet;
using xw::TXWProgress;

namespace zyr {

cl::ustring ProgressLog::Caption(const cl::ustring& given, TXWLangSet lang) {
    if (!given.empty()) return given;
    return lang == ls_PL ? u"Postęp przetwarzania pliku..." : u"File processing progress...";
}

void ProgressLog::Attach(TXWProgress& progress) {
    progress.OnPosSet = [this](TXWProgress&, int pos, const cl::ustring& txt) { ProgressPosSetHandler(pos, txt); };
}

void ProgressLog::ProgressPosSetHandler(int pos, const cl::ustring& txt) {
    if (!txt.empty()) lines_.push_back(txt);
    position_ = pos;
    // Comes after both fields are updated, so a repaint from OnChanged already shows this report.
    cl::CallOutLast(OnChanged);
}

} // namespace zyr
