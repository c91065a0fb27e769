#include "tests/app/soak/SoakScript.h"

#include <algorithm>
#include <random>

namespace scenario {

namespace {

// The survey file under three names, one beyond the ANSI code page.
const std::vector<std::string> kSoakSurveyFiles = {"survey.sav", "second.sav",
                                                   // "żółć–dane.sav": no space, as the runner's file
                                                   // command splits its arguments at spaces.
                                                   "\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87\xE2\x80\x93"
                                                   "dane.sav"};
const std::vector<std::string> kSoakVariables = {"Q1", "Q2", "D1", "D2", "D3", "AGE", "T1"};
const std::vector<std::string> kSoakSingles = {"Q1", "Q2", "D1", "D2", "D3", "AGE"};
const std::vector<std::string> kSoakScaled = {"Q1", "Q2"};
const std::vector<std::string> kSoakMultiple = {"D1", "D2", "D3"};
// Each fails to load and changes nothing: cut inside the dictionary, cut inside
// the header, and empty.
const std::vector<std::string> kSoakBrokenData = {"corrupt.sav", "cut.sav", "empty.sav"};
// Window states passed through, the last one restoring the window.
const std::vector<std::vector<std::string>> kSoakStates = {{"minimize", "restore"},
                                                           {"maximize", "restore"},
                                                           {"maximize", "minimize", "restore"},
                                                           {"minimize", "maximize", "restore"}};
// The file dialogs of the window's commands: the button or menu item, what the
// dialog is for, and the new file's extension (none: the dialog is cancelled).
struct SoakFileDialog {
    const char* use;
    const char* control;
    const char* dialog;
    const char* extension;
    bool needsData;
    bool needsQuestions;
};
const SoakFileDialog kSoakFileDialogs[] = {
    {"open-cancel", "SAVOpen_Button", "open", "", false, false},
    {"save-as-cancel", "ZyrSaveAs_MenuItem", "save", "", true, false},
    {"export-dat", "SAV2DAT_Button", "save", "dat", true, false},
    {"export-txt", "SAV2TXT_Button", "save", "txt", true, false},
    {"export-xls", "SAV2XLS_Button", "save", "xls", true, false},
    {"save-var", "VARSave_Button", "save", "var", true, true},
    {"save-job", "JOBSave_Button", "save", "job", true, true},
};

std::string Joined(const std::vector<std::string>& texts) {
    std::string joined;
    for (const std::string& text : texts) joined += (joined.empty() ? "" : ",") + text;
    return joined;
}

// The window as far as the commands need it.
class SoakModel {
public:
    explicit SoakModel(std::uint32_t seed) : random_(seed) {}

    SoakCommand Next(int index) {
        for (;;) {
            SoakCommand command;
            command.Kind = PickKind();
            if (Make(command, index)) {
                command.QuestionsAfter = questions_;
                command.DataOpenAfter = dataOpen_;
                command.OtherDataAfter = other_;
                return command;
            }
        }
    }

private:
    std::size_t Below(std::size_t count) { return static_cast<std::size_t>(random_() % count); }

    SoakKind PickKind() {
        // Grouping and its undoing come most often; file commands less.
        static constexpr SoakKind kWeighted[] = {
            SoakKind::OpenData,      SoakKind::OpenData,      SoakKind::OpenCorruptData, SoakKind::GroupSingle,
            SoakKind::GroupSingle,   SoakKind::GroupSingle,   SoakKind::GroupText,       SoakKind::GroupMultiple,
            SoakKind::GroupMultiple, SoakKind::Ungroup,       SoakKind::Ungroup,         SoakKind::Ungroup,
            SoakKind::Rename,        SoakKind::Rename,        SoakKind::SwitchLanguage,  SoakKind::SwitchLanguage,
            SoakKind::AboutBox,      SoakKind::ReplaceData,   SoakKind::ScaleDialog,     SoakKind::Viewer,
            SoakKind::Viewer,        SoakKind::SaveAndReopen, SoakKind::SaveAndReopen,   SoakKind::OpenCorruptProject,
            SoakKind::OpenOtherData, SoakKind::OpenOtherData, SoakKind::WindowState,     SoakKind::WindowState,
            SoakKind::FileDialog,    SoakKind::FileDialog,
        };
        return kWeighted[Below(std::size(kWeighted))];
    }

    bool Make(SoakCommand& c, int index) {
        switch (c.Kind) {
        case SoakKind::OpenData:
            return OpenData(c);
        case SoakKind::OpenCorruptData:
            return OpenCorruptData(c);
        case SoakKind::GroupSingle:
            return Group(c, FreeAmong(kSoakSingles), "click QSNG_Button");
        case SoakKind::GroupText:
            return Group(c, FreeAmong({"T1"}), "click QTXT_Button");
        case SoakKind::GroupMultiple:
            return GroupMultiple(c);
        case SoakKind::Ungroup:
            return Ungroup(c);
        case SoakKind::Rename:
            return Rename(c);
        case SoakKind::SwitchLanguage:
            return SwitchLanguage(c);
        case SoakKind::AboutBox:
            c.Lines = {"click Info_Label", "key XWSplashMain_Form ESCAPE"};
            return true;
        case SoakKind::ScaleDialog:
            return ScaleDialog(c);
        case SoakKind::Viewer:
            return Viewer(c);
        case SoakKind::SaveAndReopen:
            return SaveAndReopen(c, index);
        case SoakKind::OpenCorruptProject:
            return OpenCorruptProject(c, index);
        case SoakKind::OpenOtherData:
            return OpenOtherData(c);
        case SoakKind::WindowState:
            return WindowState(c);
        case SoakKind::FileDialog:
            return FileDialog(c, index);
        case SoakKind::ReplaceData:
            return ReplaceData(c, index);
        }
        return false;
    }

    std::vector<std::string> FreeAmong(const std::vector<std::string>& variables) const {
        std::vector<std::string> free;
        for (const std::string& v : variables)
            if (!Grouped(v)) free.push_back(v);
        return free;
    }
    bool Grouped(const std::string& variable) const {
        return std::any_of(questions_.begin(), questions_.end(), [&](const SoakQuestion& q) {
            return std::find(q.Variables.begin(), q.Variables.end(), variable) != q.Variables.end();
        });
    }

    bool OpenData(SoakCommand& c) {
        c.Args = {kSoakSurveyFiles[Below(kSoakSurveyFiles.size())]};
        c.Lines = {"answer open ${DIR}\\" + c.Args[0], "click SAVOpen_Button"};
        openFile_ = c.Args[0];
        dataOpen_ = true;
        other_ = false;
        return true;
    }
    bool OpenCorruptData(SoakCommand& c) {
        c.Args = {kSoakBrokenData[Below(kSoakBrokenData.size())]};
        c.Lines = {"answer open ${DIR}\\" + c.Args[0], "answer msg OK", "click SAVOpen_Button"};
        // A failed load leaves the open data file and every question as they were.
        return true;
    }
    // wide.sav has none of survey's variables: with questions, the box says
    // what they would lose; NO keeps everything, YES opens it without them.
    bool OpenOtherData(SoakCommand& c) {
        c.Args = {"wide.sav"};
        c.Lines = {"answer open ${DIR}\\wide.sav"};
        if (!questions_.empty()) {
            const bool keep = Below(2) == 0;
            c.Args.push_back(keep ? "NO" : "YES");
            c.Lines.push_back(keep ? "answer msg NO" : "answer msg YES");
            c.Lines.push_back("click SAVOpen_Button");
            if (keep) return true;
            questions_.clear();
        } else {
            c.Lines.push_back("click SAVOpen_Button");
        }
        dataOpen_ = true;
        other_ = true;
        return true;
    }
    bool WindowState(SoakCommand& c) {
        c.Args = kSoakStates[Below(kSoakStates.size())];
        for (const std::string& state : c.Args) c.Lines.push_back("state ZyrApp_Form " + state);
        return true;
    }
    // A cancelled dialog changes nothing; an answered one writes a new file
    // and changes nothing of the window either.
    bool FileDialog(SoakCommand& c, int index) {
        const SoakFileDialog& dialog = kSoakFileDialogs[Below(std::size(kSoakFileDialogs))];
        if ((dialog.needsData && !dataOpen_) || (dialog.needsQuestions && questions_.empty())) return false;
        const std::string extension = dialog.extension;
        const std::string file = extension.empty() ? "" : "file" + std::to_string(index) + "." + extension;
        c.Args = {dialog.use, file};
        c.Lines = {std::string("answer ") + dialog.dialog + " " + (file.empty() ? "cancel" : "${DIR}\\" + file)};
        // The JOB text's Polish header has letters the English system's code
        // page lacks (the soak runs under it): the box that says so before the
        // text is written is answered Yes. The VAR text's header is written
        // only over scale questions, which the soak never makes.
        if (polish_ && c.Args[0] == "save-job") c.Lines.emplace_back("answer msg YES");
        c.Lines.push_back(std::string("click ") + dialog.control);
        return true;
    }
    // The edited file has survey's variables, so the export reads it anew
    // without asking and the questions stay.
    bool ReplaceData(SoakCommand& c, int index) {
        if (!SurveyOpen()) return false;
        const std::string file = "replaced" + std::to_string(index) + ".dat";
        c.Args = {openFile_, file};
        c.Lines = {"file copy ${DIR}\\edited.sav ${DIR}\\" + openFile_, "answer save ${DIR}\\" + file,
                   "click SAV2DAT_Button"};
        return true;
    }
    // The commands that need survey's variables.
    bool SurveyOpen() const { return dataOpen_ && !other_; }
    bool Group(SoakCommand& c, const std::vector<std::string>& free, const std::string& button) {
        if (!SurveyOpen() || free.empty()) return false;
        const std::string variable = free[Below(free.size())];
        c.Args = {variable};
        c.Lines = {"select Vars_VTree " + variable, button};
        questions_.push_back({variable, {variable}});
        return true;
    }
    bool GroupMultiple(SoakCommand& c) {
        if (!SurveyOpen() || FreeAmong(kSoakMultiple).size() != kSoakMultiple.size()) return false;
        c.Args = kSoakMultiple;
        c.Lines = {"select Vars_VTree " + Joined(kSoakMultiple), "menu QMLTDLAdd_Action", "click QMLTDrop_Button"};
        questions_.push_back({"D", kSoakMultiple});
        return true;
    }
    bool Ungroup(SoakCommand& c) {
        if (!dataOpen_ || questions_.empty()) return false;
        const std::size_t at = Below(questions_.size());
        c.Args = {questions_[at].Id};
        c.Lines = {"select Vars_VTree " + questions_[at].Id, "click QToVar_Button"};
        questions_.erase(questions_.begin() + static_cast<std::ptrdiff_t>(at));
        return true;
    }
    bool Rename(SoakCommand& c) {
        if (!dataOpen_ || questions_.empty()) return false;
        SoakQuestion& question = questions_[Below(questions_.size())];
        std::string id;
        do id = std::string("R") + static_cast<char>('0' + Below(10));
        while (std::any_of(questions_.begin(), questions_.end(), [&](const SoakQuestion& q) { return q.Id == id; }));
        c.Args = {question.Id};
        c.NewId = id;
        c.Lines = {"select Vars_VTree " + question.Id, "key Vars_VTree F2", "key Vars_VTree CTRL+A"};
        for (char ch : id) c.Lines.emplace_back("key Vars_VTree ").push_back(ch);
        c.Lines.push_back("key Vars_VTree RETURN");
        question.Id = id;
        return true;
    }
    bool SwitchLanguage(SoakCommand& c) {
        polish_ = !polish_;
        c.Args = {polish_ ? "PL" : "EN"};
        c.Lines = {polish_ ? "set FlagPL_Radio on" : "set FlagEN_Radio on"};
        return true;
    }
    bool ScaleDialog(SoakCommand& c) {
        const std::vector<std::string> free = FreeAmong(kSoakScaled);
        if (!SurveyOpen() || free.empty()) return false;
        c.Args = {free[Below(free.size())]};
        c.Lines = {"select Vars_VTree " + c.Args[0], "menu QSCLAdd_Action", "click QSNGDrop_Button",
                   "click QDefCancel_Button"};
        return true;
    }
    bool Viewer(SoakCommand& c) {
        if (!dataOpen_ || questions_.empty()) return false;
        c.Lines = {"click Output_Button"};
        // Half the time the language changes while the viewer shows.
        if (Below(2) == 0) {
            SoakCommand language;
            SwitchLanguage(language);
            c.Args = language.Args;
            c.Lines.push_back(language.Lines[0]);
        }
        c.Lines.push_back("key ZyrApp_Form ESCAPE");
        return true;
    }
    // The project is saved under a name of its own first, so that closing it
    // for the next one asks only whether to go on, not whether to save.
    void SaveAs(SoakCommand& c, int index) {
        const std::string file = "soak" + std::to_string(index) + ".zyr";
        c.Args = {file};
        c.Lines = {"answer save ${DIR}\\" + file, "click ZyrSaveAs_MenuItem"};
    }
    bool SaveAndReopen(SoakCommand& c, int index) {
        if (!dataOpen_) return false;
        SaveAs(c, index);
        for (const std::string& line :
             {std::string("dump"), std::string("answer msg YES"), "answer open ${DIR}\\" + c.Args[0],
              std::string("click ZyrOpen_Button"), std::string("dump")})
            c.Lines.push_back(line);
        return true;
    }
    bool OpenCorruptProject(SoakCommand& c, int index) {
        if (!dataOpen_) return false;
        SaveAs(c, index);
        for (const char* line :
             {"answer msg YES", "answer open ${DIR}\\corrupt.zyr", "answer msg OK", "click ZyrOpen_Button"})
            c.Lines.push_back(line);
        dataOpen_ = false;
        other_ = false;
        questions_.clear();
        return true;
    }

    std::mt19937 random_;
    bool dataOpen_ = false;
    bool other_ = false;
    bool polish_ = false;
    std::string openFile_;
    std::vector<SoakQuestion> questions_;
};

} // namespace

std::vector<SoakCommand> SoakScript::Generate(std::uint32_t seed, int count) {
    SoakModel model(seed);
    std::vector<SoakCommand> commands;
    for (int i = 0; i < count; ++i) commands.push_back(model.Next(i));
    return commands;
}

std::string SoakScript::Text(const std::vector<SoakCommand>& commands) {
    std::string text = "linger 0\n";
    for (std::size_t i = 0; i < commands.size(); ++i) {
        text += "# command " + std::to_string(i) + ": " + KindName(commands[i].Kind) + "\n";
        for (const std::string& line : commands[i].Lines) text += line + "\n";
    }
    // The end: a data file open and the project saved, so that the close asks
    // only whether to go on.
    text += "# the end\n";
    if (commands.empty() || !commands.back().DataOpenAfter)
        text += "answer open ${DIR}\\survey.sav\nclick SAVOpen_Button\n";
    return text + "answer save ${DIR}\\soak_end.zyr\nclick ZyrSaveAs_MenuItem\nanswer msg YES\nclose\n";
}

const char* SoakScript::KindName(SoakKind kind) {
    static constexpr const char* kNames[] = {
        "open data",
        "open corrupt data",
        "group single",
        "group text",
        "group multiple",
        "ungroup",
        "rename",
        "language",
        "about box",
        "scale dialog",
        "viewer",
        "save and reopen",
        "open corrupt project",
        "open other data",
        "window state",
        "file dialog",
        "replace data",
    };
    return kNames[static_cast<int>(kind)];
}

const char* SoakScript::ForeignName() {
    return kSoakSurveyFiles[2].c_str();
}

} // namespace scenario
