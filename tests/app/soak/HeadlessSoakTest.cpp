// The soak's commands on the layers under the window: the project with its data
// file, its questions, its project files and its VAR and JOB texts, played
// without a window (and so with the sanitizers in the native build). Each
// command does what the window's command does to the project; after each, the
// project holds the questions the generator meant, and every saved project
// reopens to the same questions and the same texts.
#include "app/model/GroupingPlan.h"
#include "app/model/scale/ScaleDialogModel.h"
#include "app/model/viewer/OutputViewerModel.h"
#include "base/TXWAppVersion.h"
#include "base/XWLang.h"
#include "classlib/core/dialogs/ModalResult.h"
#include "classlib/io/FileStream.h"
#include "classlib/io/Paths.h"
#include "classlib/text/CodePage.h"
#include "classlib/text/Utf8.h"
#include "questions/TZyrProject.h"
#include "questions/kinds/QuestionKinds.h"
#include "tests/app/fixtures/EditedSurvey.h"
#include "tests/app/soak/SoakScript.h"
#include "tests/support/TestSupport.h"
#include "tests/support/dialogs/ScriptedDialogHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace {

using scenario::SoakCommand;
using scenario::SoakKind;
using scenario::SoakQuestion;
using scenario::SoakScript;

// What must come back the same after a save and a reopen.
struct HeadlessSoakState {
    std::vector<std::string> Questions; // kind, ID and variables, one line each
    std::string VARText;
    std::string JOBText;
    bool operator==(const HeadlessSoakState&) const = default;
};

std::string Fixture(const std::string& name) {
    return testing_support::ReadFileBytes(testing_support::SourcePath("tests/app/fixtures/" + name));
}

// Written through the wide file interface: a name may lie beyond the ANSI
// code page.
void Put(const std::string& folder, const std::string& name, const std::string& bytes) {
    cl::FileStream file(cl::Utf8Decode(folder + "/" + name), cl::fmCreate);
    file.Write(bytes.data(), bytes.size());
}

class HeadlessSoak {
public:
    HeadlessSoak(ScriptedDialogHost& host, std::string folder)
        : host_(host), folder_(std::move(folder)), project_(NewProject()) {}

    void Play(const SoakCommand& c) {
        switch (c.Kind) {
        case SoakKind::OpenData:
            return OpenData(c.Args[0], true);
        case SoakKind::OpenCorruptData:
            return OpenData(c.Args[0], false);
        case SoakKind::GroupSingle:
            return Group(qs::TZyrQSingle(), c.Args, false);
        case SoakKind::GroupText:
            return Group(qs::TZyrQText(), c.Args, false);
        case SoakKind::GroupMultiple: {
            qs::TZyrQMultiDich multiple;
            multiple.FValueFrom = cl::ustring(u"label");
            return Group(multiple, c.Args, true);
        }
        case SoakKind::Ungroup:
            return Ungroup(c.Args[0]);
        case SoakKind::Rename:
            return Question(c.Args[0]).SetID(cl::Utf8Decode(c.NewId));
        case SoakKind::SwitchLanguage:
            return SwitchLanguage(c.Args[0]);
        case SoakKind::AboutBox:
            return; // nothing of the project shows there
        case SoakKind::ScaleDialog:
            return ScaleDialog(c.Args[0]);
        case SoakKind::Viewer:
            return Viewer(c.Args);
        case SoakKind::SaveAndReopen:
            return SaveAndReopen(c.Args[0]);
        case SoakKind::OpenCorruptProject:
            return OpenCorruptProject(c.Args[0]);
        case SoakKind::OpenOtherData:
            return OpenOtherData(c.Args);
        case SoakKind::WindowState:
            return; // the window's own business
        case SoakKind::FileDialog:
            return FileDialog(c.Args[0], c.Args[1]);
        case SoakKind::ReplaceData:
            return ReplaceData(c.Args[0], c.Args[1]);
        }
    }

    // The questions as the generator names them, in its order.
    std::vector<SoakQuestion> Questions() const {
        std::vector<SoakQuestion> questions;
        const qs::TZyrQList& list = *project_->QList();
        for (int i = 0; i < list.Count(); ++i) {
            SoakQuestion question{cl::Utf8Encode(list.QAt(i)->ID()), {}};
            for (const cl::ustring& name : list.QAt(i)->VarNames()) question.Variables.push_back(cl::Utf8Encode(name));
            questions.push_back(std::move(question));
        }
        return questions;
    }
    bool DataOpen() const { return project_->FSAVLoaded; }
    bool OtherDataOpen() const {
        // The fixtures' folder is joined with '/', which the Windows build's
        // file-name split does not take for a separator.
        return DataOpen() && project_->SPSS()->FSAVFileName.ends_with(u"/wide.sav");
    }

private:
    static std::unique_ptr<qs::TZyrProject> NewProject() { return xw::TXWSPSSProject::New<qs::TZyrProject>(); }
    cl::ustring Path(const std::string& name) const { return cl::Utf8Decode(folder_ + "/" + name); }

    xw::TXWSPSSVar& Variable(const std::string& name) const {
        xw::TXWSPSSVar* var = project_->SPSS()->VarList()->VarByID(cl::Utf8Decode(name));
        if (var == nullptr) throw std::runtime_error("no variable " + name);
        return *var;
    }
    qs::TZyrQ& Question(const std::string& id) const {
        qs::TZyrQ* question = project_->QList()->GetQWithID(cl::Utf8Decode(id));
        if (question == nullptr) throw std::runtime_error("no question " + id);
        return *question;
    }

    void OpenData(const std::string& name, bool loads) {
        host_.QueueFile(Path(name));
        EXPECT_EQ(project_->DoLoadSAV(true), loads) << name;
    }

    // The box that says what the questions would lose takes the command's
    // answer; without questions there is no box.
    void OpenOtherData(const std::vector<std::string>& args) {
        if (args.size() > 1) host_.QueueButton(args[1] == "YES" ? cl::mrYes : cl::mrNo);
        host_.QueueFile(Path(args[0]));
        project_->DoLoadSAV(true);
    }

    // As the window groups the selected rows: the grouping plan's runs, each
    // a copy of the template over its variables.
    void Group(const qs::TZyrQ& templateQ, const std::vector<std::string>& names, bool grouped) {
        for (const std::vector<int>& run : zyr::GroupingPlan::Questions(static_cast<int>(names.size()), grouped, 0)) {
            std::unique_ptr<qs::TZyrQ> question = templateQ.Kind().CopyPrivate(templateQ);
            for (int index : run) question->AddVar(&Variable(names[static_cast<std::size_t>(index)]));
            project_->QList()->AddQ(std::move(question), true);
        }
    }

    void Ungroup(const std::string& id) {
        qs::TZyrQList& list = *project_->QList();
        list.Delete(list.IndexOf(&Question(id)));
    }

    static void SwitchLanguage(const std::string& code) {
        xw::CurrentLang = code == "PL" ? xw::TXWLangSet::ls_PL : xw::TXWLangSet::ls_EN;
    }

    // Opened over one variable and cancelled: the preview is made and goes.
    void ScaleDialog(const std::string& name) {
        qs::SelectedVarList().Add(&Variable(name));
        zyr::ScaleDialogModel dialog;
        dialog.SetDefaults(qs::SelectedVarList());
        EXPECT_FALSE(dialog.UpdatePreview().empty()) << name;
        qs::PreviewQList().Clear();
        qs::SelectedVarList().Clear();
    }

    // The viewer shows the texts of every question and goes to each; half the
    // time the language changes while it is open.
    void Viewer(const std::vector<std::string>& language) {
        qs::TZyrQList& list = *project_->QList();
        list.SetSelectedState(true);
        if (!language.empty()) SwitchLanguage(language[0]);
        const cl::ustring varText = list.GetVARText(true);
        EXPECT_FALSE(list.GetJOBText(true).empty());
        EXPECT_EQ(zyr::OutputViewerModel::GoToItems(list).size(), static_cast<std::size_t>(list.Count()));
        for (int i = 0; i < list.Count(); ++i)
            EXPECT_TRUE(zyr::OutputViewerModel::GoToQuestion(varText, list.QAt(i)->ID())) << Utf8(list.QAt(i)->ID());
    }

    // The open data file replaced by the edited one, then exported: the
    // export reads the new layout, so the records are whole.
    void ReplaceData(const std::string& open, const std::string& file) {
        Put(folder_, open, appfixtures::EditedSurvey(Fixture("survey.sav")));
        host_.QueueFile(Path(file));
        project_->DoSaveDAT();
        EXPECT_EQ(testing_support::ReadFileBytes(folder_ + "/" + file), Fixture("survey.dat")) << open;
    }

    // The window's command behind the dialog: cancelled, nothing changes and
    // nothing is written; answered, the file is there.
    void FileDialog(const std::string& use, const std::string& file) {
        host_.QueueFile(file.empty() ? cl::ustring() : Path(file));
        if (use == "open-cancel") {
            EXPECT_FALSE(project_->DoLoadSAV(true));
        } else if (use == "save-as-cancel") {
            EXPECT_FALSE(project_->DoSaveProj(true));
        } else if (use == "export-dat") {
            project_->DoSaveDAT();
        } else if (use == "export-txt") {
            project_->DoSaveTXT();
        } else if (use == "export-xls") {
            project_->DoSaveXLS();
        } else if (use == "save-var") {
            project_->QList()->SetSelectedState(true);
            AgreeToLostLetters(project_->QList()->GetVARText(true));
            project_->DoSaveVAR(true);
        } else if (use == "save-job") {
            project_->QList()->SetSelectedState(true);
            AgreeToLostLetters(project_->QList()->GetJOBText(true));
            project_->DoSaveJOB(true);
        } else {
            throw std::runtime_error("no file dialog " + use);
        }
        if (!file.empty()) {
            EXPECT_TRUE(cl::FileExists(Path(file))) << use;
        }
    }

    // A text the system code page cannot hold whole (the Polish header on an
    // English system) is asked about before it is written: the soak says Yes,
    // as its window twin does.
    void AgreeToLostLetters(const cl::ustring& text) {
        const cl::CodePage& codePage = cl::CodePage::System();
        if (codePage.ToUnicode(codePage.FromUnicode(text)) != text) host_.QueueButton(cl::mrYes);
    }

    HeadlessSoakState State() const {
        HeadlessSoakState state;
        qs::TZyrQList& list = *project_->QList();
        for (int i = 0; i < list.Count(); ++i) {
            const qs::TZyrQ& question = *list.QAt(i);
            std::string line = Utf8(cl::ustring(question.KindID())) + " " + Utf8(question.ID()) + ":";
            for (const cl::ustring& name : question.VarNames()) line.append(" ").append(Utf8(name));
            state.Questions.push_back(line);
        }
        list.SetSelectedState(true);
        state.VARText = Utf8(list.GetVARText(true));
        state.JOBText = Utf8(list.GetJOBText(true));
        return state;
    }

    // Saved under a name of its own, then closed (the box asks whether to
    // go on) for the next one, as the window's Open does.
    void SaveAsAndClose(const std::string& name) {
        host_.QueueFile(Path(name));
        ASSERT_TRUE(project_->DoSaveProj(true)) << name;
        host_.QueueButton(cl::mrYes);
        ASSERT_TRUE(project_->CanClose());
        project_ = NewProject();
    }

    void SaveAndReopen(const std::string& name) {
        const HeadlessSoakState saved = State();
        SaveAsAndClose(name);
        host_.QueueFile(Path(name));
        ASSERT_TRUE(project_->DoLoadProj(cl::ustring())) << name;
        EXPECT_EQ(State(), saved) << name;
    }

    void OpenCorruptProject(const std::string& name) {
        SaveAsAndClose(name);
        host_.QueueFile(Path("corrupt.zyr"));
        EXPECT_FALSE(project_->DoLoadProj(cl::ustring()));
        project_ = NewProject();
    }

    static std::string Utf8(const cl::ustring& text) { return cl::Utf8Encode(text); }

    ScriptedDialogHost& host_;
    std::string folder_;
    std::unique_ptr<qs::TZyrProject> project_;
};

// "ID: variables" a question, sorted: the generator keeps its questions in
// the order made, the project in the data file's.
std::vector<std::string> Described(const std::vector<SoakQuestion>& questions) {
    std::vector<std::string> lines;
    for (const SoakQuestion& question : questions) {
        std::string line = question.Id + ":";
        for (const std::string& variable : question.Variables) line += " " + variable;
        lines.push_back(line);
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

class HeadlessSoakTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedVersion_ = std::move(xw::AppVersion);
        xw::AppVersion = std::make_unique<xw::TXWAppVersion>(u"Z-Y-R", u"", u"1.55", u"0711");
        savedLang_ = xw::CurrentLang;
    }
    void TearDown() override {
        xw::CurrentLang = savedLang_;
        xw::AppVersion = std::move(savedVersion_);
    }

    // The fixtures the window soak plays with, in a folder of the seed's own.
    std::string Folder(std::uint32_t seed) {
        const std::string folder = testing_support::TempDir() + "/headless-soak-" + std::to_string(seed);
        cl::ForceDirectories(cl::Utf8Decode(folder));
        const auto put = [&](const std::string& name, const std::string& bytes) { Put(folder, name, bytes); };
        const auto fixture = Fixture;
        put("survey.sav", fixture("survey.sav"));
        put(SoakScript::ForeignName(), fixture("survey.sav"));
        put("edited.sav", appfixtures::EditedSurvey(fixture("survey.sav")));
        put("second.sav", fixture("survey.sav"));
        put("wide.sav", fixture("wide.sav"));
        put("corrupt.sav", fixture("corrupt.sav"));
        put("cut.sav", fixture("survey.sav").substr(0, 40));
        put("empty.sav", "");
        put("corrupt.zyr", "not a project file");
        return folder;
    }

    ScopedScriptedHost host_;

private:
    std::unique_ptr<xw::TXWAppVersion> savedVersion_;
    xw::TXWLangSet savedLang_ = xw::TXWLangSet::ls_EN;
};

// --soak-seed=S runs that seed alone, --soak-commands=N that many commands.
int SoakArgument(const std::string& name, int fallback) {
    const std::string prefix = "--soak-" + name + "=";
    for (const std::string& arg : ::testing::internal::GetArgvs())
        if (arg.starts_with(prefix)) return std::stoi(arg.substr(prefix.size()));
    return fallback;
}

TEST_F(HeadlessSoakTest, TheSoakCommandsKeepTheProjectAsMeantAndReopenItTheSame) {
    const int count = SoakArgument("commands", 500);
    std::vector<std::uint32_t> seeds = {47u, 1u, 2026u};
    if (const int seed = SoakArgument("seed", -1); seed >= 0) seeds = {static_cast<std::uint32_t>(seed)};
    for (std::uint32_t seed : seeds) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        HeadlessSoak soak(*host_, Folder(seed));
        const std::vector<SoakCommand> commands = scenario::SoakScript::Generate(seed, count);
        for (std::size_t i = 0; i < commands.size(); ++i) {
            SCOPED_TRACE("command " + std::to_string(i) + ": " + scenario::SoakScript::KindName(commands[i].Kind));
            try {
                soak.Play(commands[i]);
            } catch (const std::exception& error) {
                FAIL() << error.what();
            }
            ASSERT_EQ(Described(soak.Questions()), Described(commands[i].QuestionsAfter));
            ASSERT_EQ(soak.DataOpen(), commands[i].DataOpenAfter);
            ASSERT_EQ(soak.OtherDataOpen(), commands[i].OtherDataAfter);
            if (::testing::Test::HasFailure()) return;
        }
        EXPECT_TRUE(host_->AllAnswersUsed());
    }
}

} // namespace
