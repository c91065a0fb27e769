/*
 * Times the making of question texts on generated data and prints the VAR or JOB text of a project
 * file. For scale-bench, GeneratedFile supplies variables, MakeQuestions spreads questions over
 * them, and building, VAR text and JOB text are timed once each. The preview benchmark times the
 * VAR text of a single scale question and takes a median. In both, the variables and label lists
 * are declared before the question list, so they are destroyed after it.
 */
#include "bench/QuestionBench.h"

#include "base/TXWAppVersion.h"
#include "bench/ConsoleDialogHost.h"
#include "bench/MedianTiming.h"
#include "classlib/text/StrUtils.h"
#include "classlib/text/Utf8.h"
#include "questions/TZyrProject.h"
#include "questions/kinds/QuestionKinds.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <string>
#include <vector>

using namespace xw;
using namespace qs;

namespace {

// VARIABLES one-column variables, every fifth sharing one of a few value-label
// lists, the rest with lists of their own, as survey files mix them.
class GeneratedFile {
public:
    explicit GeneratedFile(int count) {
        for (int i = 0; i < count; ++i) {
            auto var = std::make_unique<TXWSPSSVar>();
            var->SetIDAsRead(u"V" + cl::IntToStr(i + 1));
            var->SetPos(i + 1);
            var->FSizeLong = 1;
            // Items come in groups of ten: i = 23 gives variable V24, described as question 3 item
            // 4.
            var->SetDesc(u"Question " + cl::IntToStr(i / 10 + 1) + u" item " + cl::IntToStr(i % 10 + 1));
            var->SetValList(LabelsFor(i));
            vars_.Add(std::move(var));
        }
    }
    TXWSPSSVarList& Vars() { return vars_; }

private:
    TXWSPSSValList* LabelsFor(int index) {
        auto labels = std::make_unique<TXWSPSSValList>();
        // Every fifth index is folded to 0..6, so indices 0 and 35 both give variant 0 and equal
        // answer texts, while index 36 keeps 36. Equal lists are still separate objects, one for
        // each variable.
        const int variant = index % 5 == 0 ? index % 7 : index;
        for (int code = 1; code <= 5; ++code)
            labels->Add(
                std::make_unique<TXWSPSSVal>(code, u"Answer " + cl::IntToStr(code) + u" of " + cl::IntToStr(variant)));
        // The lists belong to lists_. When the vector grows it moves the owning pointers and not
        // the lists, so the addresses already given to variables stay valid.
        lists_.push_back(std::move(labels));
        return lists_.back().get();
    }

    TXWSPSSVarList vars_{true};
    std::vector<std::unique_ptr<TXWSPSSValList>> lists_;
};

// QUESTIONS questions of the six kinds in turn, each over its own run of
// variables (at least one).
void MakeQuestions(TZyrQList& list, TXWSPSSVarList& vars, int count) {
    // 100 variables over 30 questions give 3 each; 10 over 30 would give 0 and are raised to 1.
    const int perQuestion = std::max(1, vars.Count() / std::max(count, 1));
    qs::DefinedNameSet taken(list);
    for (int q = 0; q < count; ++q) {
        auto question = QClassList().At(q % QClassList().Count())->CreateWith();
        const bool single =
            question->KindID() == u"Single" || question->KindID() == u"Mean" || question->KindID() == u"Text";
        // Starts wrap round when there are more questions than variables: with 10 variables and 1
        // per question, q = 12 starts at index 2. The remainder needs at least one variable, which
        // ScaleBench checks before it builds anything.
        const int first = (q * perQuestion) % vars.Count();
        // The single kinds take just the first variable of their run; the others of that run go to
        // no question.
        for (int i = 0; i < (single ? 1 : perQuestion) && first + i < vars.Count(); ++i)
            question->AddVar(vars.VarAt(first + i));
        // The limits 1 and 5 match the codes that LabelsFor gives each variable.
        if (auto scale = dynamic_cast<TZyrQScale*>(question.get())) {
            scale->FUpper = 5;
            scale->FLower = 1;
            scale->FNBox = 2;
            scale->FHardToSay = true;
        } else if (auto mean = dynamic_cast<TZyrQMean*>(question.get())) {
            mean->FUpper = 9;
        } else if (auto dich = dynamic_cast<TZyrQMultiDich*>(question.get())) {
            dich->FValueFrom = u"label";
        } else if (auto code = dynamic_cast<TZyrQMultiCode*>(question.get())) {
            code->FValueFrom = u"value";
        }
        question->SetSelected(true);
        list.AddQ(std::move(question), taken);
    }
}

// Times one run by the steady clock, which a change of the system time does not move.
template <class Step>
double Seconds(Step step) {
    const auto start = std::chrono::steady_clock::now();
    step();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

int ScaleBench(int variables, int questions) {
    if (variables < 1 || questions < 1) {
        std::cerr << "VARIABLES and QUESTIONS must be at least 1\n";
        return 2;
    }
    GeneratedFile file(variables);
    TZyrQList list;
    const double build = Seconds([&] { MakeQuestions(list, file.Vars(), questions); });
    // Both texts are declared outside the timed steps, so their lengths can be printed afterwards
    // and freeing them is not part of the times.
    cl::ustring var, job;
    const double varTime = Seconds([&] { var = list.GetVARText(true); });
    const double jobTime = Seconds([&] { job = list.GetJOBText(true); });
    std::cout << "variables " << variables << "\nquestions " << list.Count() << "\nbuild seconds " << build
              << "\nvar seconds " << varTime << "\nvar characters " << var.size() << "\njob seconds " << jobTime
              << "\njob characters " << job.size() << '\n';
    return 0;
}

// One scale question over VARIABLES variables of one value-label record (a
// grid), POINTS points long, as the scale dialog previews it: the median of
// five VAR texts.
int ScalePreviewBench(int variables, int points) {
    // Codes run from 0 to points - 1, so 2 points make the shortest scale whose upper limit, 1,
    // lies above its lower limit, 0.
    if (variables < 1 || points < 2) {
        std::cerr << "VARIABLES must be at least 1 and POINTS at least 2\n";
        return 2;
    }
    // One list on the stack serves all the variables, which hold its address; it is declared first
    // so that it is destroyed after them.
    TXWSPSSValList labels;
    for (int code = 0; code < points; ++code)
        labels.Add(std::make_unique<TXWSPSSVal>(code, u"Point " + cl::IntToStr(code)));
    TXWSPSSVarList vars{true};
    auto scale = std::make_unique<TZyrQScale>();
    for (int i = 0; i < variables; ++i) {
        auto var = std::make_unique<TXWSPSSVar>();
        var->SetIDAsRead(u"G" + cl::IntToStr(i + 1));
        var->SetPos(i + 1);
        var->FSizeLong = 4;
        var->SetDesc(u"Grid item " + cl::IntToStr(i + 1));
        var->SetValList(&labels);
        // The scale must get the pointer before the next line, where the move leaves var empty.
        scale->AddVar(var.get());
        vars.Add(std::move(var));
    }
    scale->FUpper = points - 1;
    scale->FLower = 0;
    scale->SetSelected(true);
    TZyrQList list;
    list.AddQ(std::move(scale), true);
    cl::ustring text;
    // std::ratio<1> makes the unit seconds. Of the five sorted times the one at index 5 / 2 = 2 is
    // reported, and text keeps the last run's result for the character count.
    const double seconds = bench::MedianPerOperation<std::ratio<1>>(5, 1, [&] { text = list.GetVARText(false); });
    std::cout << "variables " << variables << "\npoints " << points << "\npreview seconds (median of 5) " << seconds
              << "\nvar characters " << text.size() << '\n';
    return 0;
}

// Opens the project with its data file as the program does and prints the text
// of all its questions with the header.
int PrintProjectText(const char* fileName, bool var) {
    // Installed before the project is loaded, so a message that loading sends to the dialog host
    // goes to the error output.
    InstallDialogHost(std::make_unique<ConsoleDialogHost>());
    if (!AppVersion) AppVersion = std::make_unique<TXWAppVersion>(u"Zyr", u"", u"1.55", u"0");
    auto project = TXWSPSSProject::New<TZyrProject>();
    if (!project->DoLoadProj(cl::Utf8Decode(fileName))) {
        std::cerr << "cannot open " << fileName << '\n';
        return 1;
    }
    // Has to follow the loading, which brings in the questions it selects.
    project->QList()->SetSelectedState(true);
    std::cout << cl::Utf8Encode(var ? project->QList()->GetVARText(true) : project->QList()->GetJOBText(true));
    return 0;
}

} // namespace

const char* const kQuestionBenchUsage =
    "var FILE.zyr | job FILE.zyr | scale-bench VARIABLES QUESTIONS | scale-preview-bench VARIABLES POINTS";

// Gives 0 when done, 1 when a project cannot be opened, 2 for a size out of range and -1 when the
// command or its argument count does not match. std::stoi throws on a text without a number or
// beyond int, and that passes on to the caller.
int RunQuestionCommand(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if ((command == "var" || command == "job") && argc == 3) return PrintProjectText(argv[2], command == "var");
    if (command == "scale-bench" && argc == 4) return ScaleBench(std::stoi(argv[2]), std::stoi(argv[3]));
    if (command == "scale-preview-bench" && argc == 4) return ScalePreviewBench(std::stoi(argv[2]), std::stoi(argv[3]));
    return -1;
}
