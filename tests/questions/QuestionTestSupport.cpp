/*
 * Makes the variables, questions and expected texts that the question tests work with. A VarSet
 * builds variables in memory, while SurveySavBytes writes a data dictionary as file bytes for the
 * tests to read back. AddSurveyQuestions and AddAllTypesQuestions then look variables up by name
 * in a list that must already hold them, and put questions of six kinds over them. GoldenText and
 * SaveActual mirror each other: one turns LF into CR LF on the way in, the other takes the CR out
 * again, so a saved text can be compared with its golden file directly.
 */
#include "tests/questions/QuestionTestSupport.h"

#include "classlib/text/Utf8.h"
#include "tests/base/spss/SavBuilder.h"
#include "tests/support/TestSupport.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

using namespace xw;
using namespace qs;

// The returned pointer is for the test's use only; the variable itself belongs to vars_. The size
// is kept twice, and FFormat.Size holds one byte, so sizes and decimals here have to stay below
// 256: a size of 300 would leave 44 in the format and 300 in FSizeLong.
TXWSPSSVar* VarSet::Add(const char16_t* id, int pos, int size, const char16_t* desc,
                        std::initializer_list<Label> labels, int decimals) {
    auto var = std::make_unique<TXWSPSSVar>();
    var->SetIDAsRead(id);
    var->SetPos(pos);
    var->FSizeLong = size;
    var->FFormat.Size = static_cast<uint8_t>(size);
    var->FFormat.Prec = static_cast<uint8_t>(decimals);
    var->SetDesc(desc);
    // Without labels no list is set at all, which leaves room for AddString or ShareLabels to
    // attach one later.
    if (labels.size() > 0) {
        auto list = std::make_unique<TXWSPSSValList>();
        for (const Label& label : labels) list->Add(std::make_unique<TXWSPSSVal>(label.value, label.text));
        // The variable gets a bare pointer and labels_ keeps the list alive. Moving the
        // unique_ptr, or a growing vector, does not move the list itself, so the pointer stays
        // good as long as the set lives.
        var->SetValList(list.get());
        labels_.push_back(std::move(list));
    }
    // Taken before the move, which leaves var empty.
    TXWSPSSVar* added = var.get();
    vars_.Add(std::move(var));
    return added;
}

TXWSPSSVar* VarSet::AddString(const char16_t* id, int pos, int size, const char16_t* desc,
                              std::initializer_list<StringLabel> labels) {
    // Add is called without labels so that no list of numeric codes is made. Unlike Add, this
    // method attaches a list even when there are no labels; it is then simply empty.
    TXWSPSSVar* var = Add(id, pos, size, desc);
    var->SetKind(vkString);
    auto list = std::make_unique<TXWSPSSValList>();
    list->FOfStrings = true;
    for (const StringLabel& label : labels) {
        // The number a file's 8 value bytes make, which is no code.
        auto val = std::make_unique<TXWSPSSVal>(6.01347001699912E-154, label.text);
        // Each label has the same number, so only this text tells one code from another.
        val->FValueText = label.value;
        list->Add(std::move(val));
    }
    var->SetValList(list.get());
    labels_.push_back(std::move(list));
    return var;
}

// Only the pointer is passed on. The list stays owned by the set that made it, so other should
// come from this set or from one that lives at least as long.
void VarSet::ShareLabels(TXWSPSSVar* var, const TXWSPSSVar* other) {
    var->SetValList(other->ValList());
}

std::string SurveySavBytes() {
    // A dictionary only: the text tests need names, labels, formats and places.
    SavBuilder file;
    // The columns noted on the right follow from the widths: Q1 takes 1, so Q2 with width 3 takes
    // 2-4 and Q3 takes 5. A changed width moves every later variable. The indices count variables
    // from 1, so {4, 5, 7} gives one label list to S1_1, S1_2 and S3. The wide string T1 stands
    // after all labelled variables, which keeps that count simple. Q1 and Q3 have labels that
    // differ only in letter case.
    file.Header(0)
        .Variable(0, "Q1", 1, 0, "Gender") // columns 1
        .Variable(0, "Q2", 3, 1, "Region / area [main]") // 2-4
        .Variable(0, "Q3", 1, 0, "Gender of partner") // 5
        .Variable(0, "S1_1", 1, 0, "Satisfaction with price - rating") // 6
        .Variable(0, "S1_2", 1, 0, "Satisfaction with quality - rating") // 7
        .Variable(0, "S2", 2, 0, "Would you recommend us?") // 8-9
        .Variable(0, "S3", 1, 0, "Overall rating") // 10
        .Variable(0, "M1", 4, 1, "Age in years") // 11-14
        .Variable(0, "M2", 5, 0, "Income / month") // 15-19
        .Variable(0, "M3", 1, 0, "Number of children") // 20
        .Variable(0, "D1", 1, 0, "Bought: Tea") // 21
        .Variable(0, "D2", 1, 0, "Bought: Coffee") // 22
        .Variable(0, "D3", 1, 0, "Bought: Juice/Water") // 23
        .Variable(0, "D4", 1, 0, "Bought: Milk") // 24
        .Variable(0, "C1", 2, 0, "Brands known: first") // 25-26
        .Variable(0, "C2", 2, 0, "Brands known: second") // 27-28
        .Variable(0, "C3", 2, 0, "Brands known: third") // 29-30
        .Variable(0, "B1", 1, 0, "Reason: price") // 31
        .Variable(0, "B2", 1, 0, "Reason: taste") // 32
        .Variable(0, "B3", 1, 0, "Reason: brand / name") // 33
        .String("T1", 20) // 34-53, no label
        .Variable(1, "T2", 1, 0, "Flag") // 54
        .ValueLabels({{1, "Male"}, {2, "Female"}})
        .Indices({1})
        .ValueLabels({{1, "North/East"}, {1.5, "Half [mixed]"}, {2, "South"}})
        .Indices({2})
        .ValueLabels({{1, "MALE"}, {2, "female"}})
        .Indices({3})
        .ValueLabels({{1, "Very bad"}, {3, "100% sure"}, {5, "Very good"}})
        .Indices({4, 5, 7})
        .ValueLabels({{0, "Never"}, {10, "Certainly"}})
        .Indices({6})
        .ValueLabels({{0, "No"}, {1, "Yes"}})
        .Indices({11, 12, 13, 14})
        .ValueLabels({{1, "Alpha"}, {2, "Beta"}, {3, "Gamma [new]"}})
        .Indices({15, 16, 17})
        .End();
    return file.bytes;
}

void AddSurveyQuestions(TZyrQList& list, TXWSPSSVarList& vars) {
    auto var = [&](const char16_t* id) { return vars.VarByID(id); };
    list.AddQ(MakeQ<TZyrQSingle>({var(u"Q1")}), false);
    list.AddQ(MakeQ<TZyrQSingle>({var(u"Q2")}), false);
    list.AddQ(MakeQ<TZyrQSingle>({var(u"Q3")}), false);

    auto satisfaction = MakeQ<TZyrQScale>({var(u"S1_1"), var(u"S1_2")});
    satisfaction->FUpper = 5;
    satisfaction->FLower = 1;
    satisfaction->FNBox = 2;
    satisfaction->FHardToSay = true;
    list.AddQ(std::move(satisfaction), false);
    // FUpper is the end that is written first, not the greater one. This scale therefore runs from
    // 0 to 10, and its three-point boxes cover 0-2 and 8-10.
    auto recommend = MakeQ<TZyrQScale>({var(u"S2")});
    recommend->FUpper = 0;
    recommend->FLower = 10;
    recommend->FNBox = 3;
    list.AddQ(std::move(recommend), false);
    auto overall = MakeQ<TZyrQScale>({var(u"S3")});
    overall->FUpper = 1;
    overall->FLower = 5;
    overall->FHardToSay = true;
    list.AddQ(std::move(overall), false);

    // FLower is left at its start value of 0, so the accepted range is 0 to 120.
    auto age = MakeQ<TZyrQMean>({var(u"M1")});
    age->FUpper = 120;
    age->FFract = 1;
    list.AddQ(std::move(age), false);
    auto income = MakeQ<TZyrQMean>({var(u"M2")});
    income->FUpper = 99999;
    list.AddQ(std::move(income), false);
    auto children = MakeQ<TZyrQMean>({var(u"M3")});
    children->FUpper = 9;
    list.AddQ(std::move(children), false);

    auto bought = MakeQ<TZyrQMultiDich>({var(u"D1"), var(u"D2"), var(u"D3"), var(u"D4")});
    bought->FValueFrom = u"label";
    list.AddQ(std::move(bought), false);
    // The same four variables as above, now with answers taken from the value labels. It needs an
    // ID of its own, because the common ID of D1 to D4 is already used by the question before.
    auto boughtByValue = MakeQ<TZyrQMultiDich>({var(u"D1"), var(u"D2"), var(u"D3"), var(u"D4")}, u"DV");
    boughtByValue->FValueFrom = u"value";
    list.AddQ(std::move(boughtByValue), false);
    auto brands = MakeQ<TZyrQMultiCode>({var(u"C1"), var(u"C2"), var(u"C3")});
    brands->FValueFrom = u"value";
    list.AddQ(std::move(brands), false);
    // B1 to B3 have no value labels in the file, so their answers have to come from the variable
    // labels.
    auto reasons = MakeQ<TZyrQMultiCode>({var(u"B1"), var(u"B2"), var(u"B3")}, u"BR");
    reasons->FValueFrom = u"label";
    list.AddQ(std::move(reasons), false);

    list.AddQ(MakeQ<TZyrQText>({var(u"T1")}), false);
    list.AddQ(MakeQ<TZyrQText>({var(u"T2")}), false);
}

namespace {

std::string GoldenPath(const std::string& name) {
    return testing_support::PlatformPathOf(std::string(ZYR_QUESTIONS_GOLDEN) + "/" + name);
}

} // namespace

void AddAllTypesQuestions(TZyrQList& list, TXWSPSSVarList& vars) {
    list.AddQ(MakeQ<TZyrQSingle>({vars.VarByID(u"X")}), false);
    // X already has a question of its own, so the scale over it gets a separate ID.
    auto colours = MakeQ<TZyrQScale>({vars.VarByID(u"X")}, u"XS");
    colours->FUpper = 3;
    colours->FLower = 1;
    colours->FHardToSay = true;
    list.AddQ(std::move(colours), false);
    auto z = MakeQ<TZyrQMean>({vars.VarByID(u"Z")});
    z->FUpper = 998;
    z->FFract = 2;
    list.AddQ(std::move(z), false);
    auto responses = MakeQ<TZyrQMultiDich>({vars.VarByID(u"BOOL1"), vars.VarByID(u"BOOL2"), vars.VarByID(u"BOOL3")});
    responses->FValueFrom = u"label";
    list.AddQ(std::move(responses), false);
    auto set = MakeQ<TZyrQMultiCode>(
        {vars.VarByID(u"CA_SUBVAR_1"), vars.VarByID(u"CA_SUBVAR_2"), vars.VarByID(u"CA_SUBVAR_3")});
    set->FValueFrom = u"label";
    list.AddQ(std::move(set), false);
    list.AddQ(MakeQ<TZyrQText>({vars.VarByID(u"STR")}), false);
    list.AddQ(MakeQ<TZyrQText>({vars.VarByID(u"Y")}), false);
}

// Binary mode keeps the platform from changing line ends before the loop sees them. The file must
// hold bare LF, since a CR LF in it would become CR CR LF. A file that cannot be opened gives an
// empty text, so the failure shows in the comparison.
cl::ustring GoldenText(const std::string& name) {
    std::ifstream in(testing_support::FilePath(GoldenPath(name)), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string crlf;
    // Working on bytes before decoding is sound because in UTF-8 the byte of a line feed never
    // occurs inside a longer character.
    for (char c : bytes) {
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    return cl::Utf8Decode(crlf);
}

void SaveActual(const std::string& name, const cl::ustring& text) {
    const char* folder = std::getenv("ZYR_QUESTIONS_ACTUAL");
    // Nothing is written unless the variable is set, so ordinary runs leave no files behind.
    if (folder == nullptr) return;
    std::string lf;
    for (char c : cl::Utf8Encode(text))
        if (c != '\r') lf += c;
    // The folder must exist already, as the stream does not create it and a failed open goes
    // unreported. A file of the same name is replaced.
    std::ofstream(std::string(folder) + "/" + name, std::ios::binary) << lf;
}
