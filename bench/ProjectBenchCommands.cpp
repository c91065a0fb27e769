/*
 * Runs one command from the argument list: deciphering a project file to the standard output,
 * enciphering a script into one, or exporting a data file's variables. A branch is taken only when
 * both the command word and the argument count fit, so a known command with a missing argument
 * gives -1 just as an unknown one does. The console dialog host is installed before the command is
 * looked at.
 */
#include "bench/ProjectBenchCommands.h"

#include "base/export/SavVariableListExport.h"
#include "base/project/XWCrypt.h"
#include "bench/ConsoleDialogHost.h"
#include "classlib/io/MemoryStream.h"
#include "classlib/text/Utf8.h"

#include <iostream>
#include <string>

using namespace xw;

namespace {

// The program's project type: its identifier and password.
constexpr char16_t kProjectFileID[] = u"UVRO Zyr 1.55";
constexpr char16_t kProjectPassword[] = u"R7K tule";

// Arguments are taken as UTF-8, not as the system's code page.
cl::ustring FromArgument(const char* text) {
    return cl::Utf8Decode(text);
}

} // namespace

const char* const kProjectBenchUsage =
    "zyr-open FILE.zyr | zyr-save SCRIPT OUT.zyr | txt FILE.sav OUT.txt | xls FILE.sav OUT.xls";

int RunProjectBenchCommand(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    InstallDialogHost(std::make_unique<ConsoleDialogHost>());
    if (command == "zyr-open" && argc == 3) {
        cl::MemoryStream script;
        if (!DecryptFromFile(FromArgument(argv[2]), script, kProjectPassword, kProjectFileID)) {
            std::cerr << "not a project file: " << argv[2] << '\n';
            return 1;
        }
        // Written by its size and not as a C string, so a zero byte would not end the output
        // early.
        std::cout.write(reinterpret_cast<const char*>(script.Memory()), static_cast<std::streamsize>(script.Size()));
        return 0;
    }
    if (command == "zyr-save" && argc == 4) {
        cl::MemoryStream script;
        script.LoadFromFile(FromArgument(argv[2]));
        EncryptToFile(script, FromArgument(argv[3]), kProjectFileID, kProjectPassword);
        return 0;
    }
    if ((command == "txt" || command == "xls") && argc == 4) {
        TXWSPSS spss;
        spss.ReadSAVDefsFromFile(FromArgument(argv[2]), nullptr);
        if (command == "txt") {
            SaveSAV2TXT(spss, FromArgument(argv[3]), nullptr);
        } else {
            SaveSAV2XLS(spss, FromArgument(argv[3]), nullptr);
        }
        return 0;
    }
    return -1;
}
