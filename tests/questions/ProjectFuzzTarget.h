// One fuzz input through the project loader with a hostile data file beside the
// project file, then through everything a loaded project offers: the three
// exports, a switch to the data file through the project base, and the VAR and
// JOB texts. A broken input may fail only with the class library's exceptions or
// a refused load; anything else (a crash, a foreign exception, a hang, a text of
// millions of lines) is a fault.
//
// The input is a project script, the separator kSavSeparator and the bytes of
// the data file; without the separator the whole input is the data file and a
// script with a question of every kind over its first variables goes with it.
#pragma once

#include "base/TXWAppVersion.h"
#include "base/export/SavVariableListExport.h"
#include "base/project/XWCrypt.h"
#include "classlib/core/Exception.h"
#include "classlib/io/FileStream.h"
#include "classlib/io/MemoryStream.h"
#include "classlib/io/Paths.h"
#include "classlib/text/Utf8.h"
#include "questions/TZyrProject.h"
#include "tests/support/dialogs/ScriptedDialogHost.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr std::string_view kSavSeparator = "\n#SAV#\n";

// The questions of every kind over the first variables of a data file, with
// their names left for the file to resolve.
inline std::string DefaultFuzzQuestions() {
    return "Set Questions\r\n"
           "  Set Scale Id = S; VarList = X, Y; Upper = 5; Lower = 1; NBox = 2; HardToSay = 1; End;\r\n"
           "  Set Single Id = A; VarList = X; End;\r\n"
           "  Set Mean Id = M; VarList = Z; Lower = 0; Upper = 99; Fract = 1; End;\r\n"
           "  Set MultiDich Id = D; VarList = BOOL1, BOOL2; ValueFrom = label; End;\r\n"
           "  Set MultiCode Id = C; VarList = CA_SUBVAR_1, CA_SUBVAR_2; ValueFrom = value; End;\r\n"
           "  Set Text Id = T; VarList = STR; End;\r\n"
           "End;\r\n";
}

namespace project_fuzz {

inline void WriteBytes(const cl::ustring& path, std::string_view bytes) {
    cl::FileStream file(path, cl::fmCreate);
    file.WriteBuffer(bytes.data(), bytes.size());
}

template <class Operation>
void Tolerate(Operation operation) {
    try {
        operation();
    } catch (const cl::Exception&) {
        // A refused or failed step is a sound answer to a broken input.
    }
}

} // namespace project_fuzz

// Files go to folder (with its trailing separator). Returns true when the
// project loaded.
inline bool RunProjectFuzzInput(const uint8_t* data, size_t size, const cl::ustring& folder) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t split = input.find(kSavSeparator);
    const std::string_view sav = split == std::string_view::npos ? input : input.substr(split + kSavSeparator.size());
    const std::string questions =
        split == std::string_view::npos ? DefaultFuzzQuestions() : std::string(input.substr(0, split));
    const cl::ustring savName = folder + u"fuzz.sav";
    const cl::ustring projName = folder + u"fuzz.zyr";
    project_fuzz::WriteBytes(savName, sav);
    const std::string script =
        "Set Project\r\n  SAVFileName = \"" + cl::Utf8Encode(savName) + "\";\r\nEnd;\r\n" + questions;

    const bool ownVersion = xw::AppVersion == nullptr;
    if (ownVersion) xw::AppVersion = std::make_unique<xw::TXWAppVersion>(u"Zyr", u"", u"1.55", u"0");
    bool loaded = false;
    {
        ScopedScriptedHost host;
        auto project = xw::TXWSPSSProject::New<qs::TZyrProject>();
        cl::MemoryStream plain(script);
        xw::EncryptToFile(plain, projName, project->FProjFileID, project->ProjPassword());
        loaded = project->DoLoadProj(projName);
        if (project->FSAVLoaded) {
            xw::TXWSPSS& spss = *project->SPSS();
            project_fuzz::Tolerate([&] { xw::SaveSAV2TXT(spss, folder + u"fuzz.txt", nullptr); });
            project_fuzz::Tolerate([&] { xw::SaveSAV2XLS(spss, folder + u"fuzz.xls", nullptr, nullptr); });
            project_fuzz::Tolerate([&] { spss.SaveSAV2DAT(folder + u"fuzz.dat", u".dat", nullptr); });
            // The questions must follow a switch made through the base type.
            xw::TXWSPSSProject& base = *project;
            base.LoadSAVFile(true);
        }
        project->QList()->SetSelectedState(true);
        project_fuzz::Tolerate([&] { project->QList()->GetVARText(true); });
        project_fuzz::Tolerate([&] { project->QList()->GetJOBText(true); });
    }
    if (ownVersion) xw::AppVersion.reset();
    return loaded;
}
