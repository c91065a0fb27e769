/*
 * Makes the labels of the go-to list and finds a question's definition by walking the VAR text
 * line by line.
 */
#include "app/model/viewer/OutputViewerModel.h"

using qs::TZyrQ;
using qs::TZyrQList;

namespace zyr {

namespace {

constexpr cl::ustring_view kViewerLineBreak = u"\r\n";

} // namespace

std::vector<cl::ustring> OutputViewerModel::GoToItems(const TZyrQList& questions) {
    std::vector<cl::ustring> items;
    for (int i = 0; i < questions.Count(); ++i) {
        const TZyrQ* question = questions.QAt(i);
        // A question without variables gets an empty label, as it has no first variable to ask.
        const cl::ustring label = question->VarCount() > 0 ? question->VarAt(0)->Desc() : cl::ustring();
        items.push_back(question->ID() + u": ..." + label);
    }
    return items;
}

std::optional<TextSelection> OutputViewerModel::GoToQuestion(cl::ustring_view varText, cl::ustring_view id) {
    const cl::ustring search = u'*' + cl::ustring(id) + u' ';
    size_t offset = 0;
    while (offset <= varText.size()) {
        size_t end = varText.find(kViewerLineBreak, offset);
        // The last line may lack a line break; offset then passes the size and ends the loop.
        if (end == cl::ustring_view::npos) end = varText.size();
        // The blank is matched but not selected: Q1 searches four characters and selects three.
        if (varText.substr(offset, end - offset).starts_with(search))
            return TextSelection{static_cast<int>(offset), static_cast<int>(search.size()) - 1};
        offset = end + kViewerLineBreak.size();
    }
    return std::nullopt;
}

} // namespace zyr
