/*
 * Keeps the points in insertion order in parallel lists of values, colours and labels, where the
 * label list may be the shortest, and tells OnChange when points are added or cleared, or once at
 * the end of an update.
 */
#include "classlib/gui/chart/TBarSeries.h"

#include "classlib/core/Exception.h"
#include "classlib/core/components/CallOut.h"
#include "classlib/text/Numbers.h"

namespace cl {

void TBarSeries::Clear() {
    if (values_.empty()) return;
    values_.clear();
    labels_.clear();
    colors_.clear();
    Changed();
}

void TBarSeries::EndUpdate() {
    // An unmatched call does nothing, and of nested calls just the outermost one tells.
    if (updateCount_ == 0 || --updateCount_ > 0 || !changedInUpdate_) return;
    changedInUpdate_ = false;
    Changed();
}

int TBarSeries::Add(double value, ustring label, TColor color) {
    if (!label.empty()) {
        // Pads for the unlabelled points before this one, so that a label has the same index as
        // its value: after three of them, the first label lands at index 3.
        labels_.resize(values_.size());
        labels_.push_back(std::move(label));
    }
    values_.push_back(value);
    colors_.push_back(color);
    Changed();
    return Count() - 1;
}

void TBarSeries::CheckIndex(int index) const {
    if (index < 0 || index >= Count()) throw EListError(u"Point index out of range");
}

double TBarSeries::Value(int index) const {
    CheckIndex(index);
    return values_[static_cast<size_t>(index)];
}

ustring TBarSeries::Label(int index) const {
    CheckIndex(index);
    const auto at = static_cast<size_t>(index);
    if (at < labels_.size() && !labels_[at].empty()) return labels_[at];
    return CallOutAnswer(ustring(), OnGetLabel, index);
}

TColor TBarSeries::PointColor(int index) const {
    CheckIndex(index);
    const TColor color = colors_[static_cast<size_t>(index)];
    return color == clDefault ? seriesColor_ : color;
}

ustring TBarSeries::MarkText(int index) const {
    return FormatFloat(valueFormat_, Value(index));
}

} // namespace cl
