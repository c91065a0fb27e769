/*
 * Builds variables in memory and lends them to the shared SelectedVarList. Add lays each one out
 * behind the last, AddString builds on Add, Select publishes the set and the destructor withdraws
 * it. Pointers handed out are good only while the set lives.
 */
#include "tests/app/model/DialogTestVars.h"

#include "base/spss/TXWSPSSMisValue.h"
#include "classlib/text/Format.h"
#include "questions/kinds/QuestionKinds.h"

using namespace xw;
using namespace qs;

// A set that was never selected leaves the shared lists alone. Otherwise they are emptied here,
// before the members go, while the variables still exist.
DialogTestVars::~DialogTestVars() {
    if (!selected_) return;
    SelectedVarList().Clear();
    PreviewQList().Clear();
}

// The number comes from the count before the variable is added, so the first is V1. Sizes 8 and 2
// give positions 1 and 9, and the next variable starts at 11.
TXWSPSSVar* DialogTestVars::Add(int size, int decimals, std::vector<double> labels, std::vector<double> missing) {
    auto var = std::make_unique<TXWSPSSVar>();
    var->SetIDAsRead(cl::Format(u"V%d", {vars_.Count() + 1}));
    var->SetDesc(cl::Format(u"Variable %d", {vars_.Count() + 1}));
    var->SetPos(nextPos_);
    nextPos_ += size;
    var->FSizeLong = size;
    var->FFormat.Size = static_cast<uint8_t>(size);
    var->FFormat.Prec = static_cast<uint8_t>(decimals);
    if (!labels.empty()) {
        auto list = std::make_unique<TXWSPSSValList>();
        for (double value : labels) list->Add(std::make_unique<TXWSPSSVal>(value, cl::Format(u"Label %g", {value})));
        // The variable gets a plain pointer while labels_ takes ownership. Moving the unique_ptr,
        // or growing the vector, does not move the list itself, so the pointer stays valid.
        var->SetValList(list.get());
        labels_.push_back(std::move(list));
    }
    if (!missing.empty()) {
        auto list = std::make_unique<TXWSPSSMisList>();
        for (double value : missing) list->Add(std::make_unique<TXWSPSSMisValue>(value));
        var->SetMisList(list.get());
        missing_.push_back(std::move(list));
    }
    // Taken before the move, which leaves var empty.
    TXWSPSSVar* added = var.get();
    vars_.Add(std::move(var));
    return added;
}

TXWSPSSVar* DialogTestVars::AddString(int size, std::vector<cl::ustring> values) {
    TXWSPSSVar* var = Add(size);
    var->SetKind(vkString);
    auto list = std::make_unique<TXWSPSSValList>();
    list->FOfStrings = true;
    for (const cl::ustring& value : values) {
        // What the 8 bytes of a short text read as a number come to.
        auto label = std::make_unique<TXWSPSSVal>(6.01347001699912E-154, u"Label " + value);
        label->FValueText = value;
        list->Add(std::move(label));
    }
    var->SetValList(list.get());
    labels_.push_back(std::move(list));
    return var;
}

// Clearing first keeps a second call from listing variables twice. Variables added later are not
// selected until it is called again.
void DialogTestVars::Select() {
    SelectedVarList().Clear();
    for (int i = 0; i < vars_.Count(); ++i) SelectedVarList().Add(vars_.VarAt(i));
    selected_ = true;
}
