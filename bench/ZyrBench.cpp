// zyr-bench: calls the data-file library as the program does and prints or writes
// the result, so each operation can be timed and checked from outside.
//   zyr-bench dict FILE.sav
//   zyr-bench sav2dat FILE.sav OUT
//   zyr-bench floor FILE.sav BYTES OUT   (the copy's floor: FILE.sav merely read
//                                         and BYTES bytes written to OUT, in 1 MiB
//                                         pieces, through the same safe writer)
//   zyr-bench copy-floor FILE.sav RUNS   (the two above in one process, in
//                                         turn, medians and their ratio)
//   zyr-bench freq FILE.sav VARIABLE
// and the project and question commands of ProjectBenchCommands.h and
// QuestionBench.h.
#include "base/spss/TXWSPSS.h"
#include "bench/CopyAgainstFloor.h"
#include "bench/ProjectBenchCommands.h"
#include "bench/QuestionBench.h"
#include "classlib/core/Exception.h"
#include "classlib/io/FileStream.h"
#include "classlib/io/Paths.h"
#include "classlib/io/SafeFileWriter.h"
#include "classlib/text/Utf8.h"

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

using namespace xw;

namespace {

// Console text leaves as UTF-8 through here and arguments come in through In, so the library sees
// nothing but its own string type.
std::string Out(const cl::ustring& text) {
    return cl::Utf8Encode(text);
}

cl::ustring In(const char* text) {
    return cl::Utf8Decode(text);
}

// Expects the definitions to have been read already. Prints labelled summary lines first, then one
// row of six tab-separated fields for each variable, in list order, so the output can be compared
// line by line.
void PrintDictionary(const TXWSPSS& spss) {
    std::cout << "variables " << spss.FSAVVarsCount << "\ncases " << spss.FSAVRecsCount << "\nrecord length "
              << spss.FSAVRecLength << "\ncompressed " << spss.FSAVCompressed << "\nencoding "
              << Out(spss.FDataFileCodePage) << "\nrelease " << Out(spss.SAVDataRel()) << "\nvalue label lists "
              << spss.ValColl()->Count() << "\nmissing lists " << spss.MisColl()->Count() << '\n';
    for (int i = 0; i < spss.VarList()->Count(); ++i) {
        const TXWSPSSVar* var = spss.VarList()->VarAt(i);
        // Any kind other than vkString is printed as numeric.
        std::cout << Out(var->ID()) << '\t' << var->Pos() << '\t' << var->Size() << '\t'
                  << (var->Kind() == vkString ? "string" : "numeric") << '\t' << Out(var->SPSSFormat()) << '\t'
                  << Out(var->Desc()) << '\n';
    }
}

// Yields the process exit status: 0 when a command below has run, 2 for bad usage or an unknown
// variable. Failures inside the library leave as exceptions and are turned into a status by main.
int Run(int argc, char** argv) {
    // A negative result means the command was not one of theirs, so the next group is tried; 0 is
    // already a finished command and must be returned too.
    if (int result = RunProjectBenchCommand(argc, argv); result >= 0) return result;
    if (int result = RunQuestionCommand(argc, argv); result >= 0) return result;
    // Without arguments the command stays empty and matches nothing, which leads to the usage
    // text. Since argc counts the program name, dict with its one file makes 3.
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "dict" && argc == 3) {
        TXWSPSS spss;
        spss.ReadSAVDefsFromFile(In(argv[2]), nullptr);
        PrintDictionary(spss);
        return 0;
    }
    if (command == "sav2dat" && argc == 4) {
        TXWSPSS spss;
        spss.ReadSAVDefsFromFile(In(argv[2]), nullptr);
        spss.SaveSAV2DAT(In(argv[3]), u".dat", nullptr);
        return 0;
    }
    if (command == "floor" && argc == 5) {
        std::vector<char> piece(std::size_t{1} << 20);
        cl::FileStream input(In(argv[2]), cl::fmOpenRead | cl::fmShareDenyWrite);
        // The last piece is cut to what is left, and left may end below zero. For 2,500,000 bytes
        // two full pieces of 1,048,576 are read, then 402,848, and left stops at -645,728. An
        // empty file reads nothing.
        for (std::int64_t left = input.Size(); left > 0; left -= static_cast<std::int64_t>(piece.size()))
            input.ReadBuffer(piece.data(), static_cast<size_t>(std::min<std::int64_t>(left, piece.size())));
        cl::SafeFileWriter writer(In(argv[4]));
        // The buffer still holds the bytes last read; only the number written matters here, and it
        // comes from BYTES, not from the input's size.
        for (std::int64_t left = std::stoll(argv[3]); left > 0; left -= static_cast<std::int64_t>(piece.size()))
            writer.GetStream().WriteBuffer(piece.data(),
                                           static_cast<size_t>(std::min<std::int64_t>(left, piece.size())));
        writer.Commit();
        return 0;
    }
    if (command == "copy-floor" && argc == 4) {
        bench::TimeCopyAgainstFloor(In(argv[2]), std::stoi(argv[3]));
        return 0;
    }
    if (command == "freq" && argc == 4) {
        TXWSPSS spss;
        spss.ReadSAVDefsFromFile(In(argv[2]), nullptr);
        // Looked up before the copy is made, so a mistyped name costs no conversion.
        TXWSPSSVar* var = spss.VarList()->VarByID(In(argv[3]));
        if (var == nullptr) {
            std::cerr << "no variable " << argv[3] << '\n';
            return 2;
        }
        // The count works on the fixed-width text copy, not on the data file itself, so the copy
        // has to exist before GetVarFreq and may be deleted only after it.
        spss.SaveSAV2DAT({}, u".###", nullptr);
        spss.GetVarFreq(var, true, true);
        cl::DeleteFile(cl::ChangeFileExt(spss.FSAVFileName, u".###"));
        // The rows are held by the variable, so they can be printed with the copy gone. The
        // brackets show leading and trailing spaces in a value.
        for (int i = 0; i < var->FFreqList->Count(); ++i) {
            const TXWSPSSFreq* row = var->FFreqList->FreqAt(i);
            std::cout << '[' << Out(cl::ustring(row->FFreqValue)) << "]\t" << row->FFreqCount << '\t'
                      << Out(row->FreqLabel()) << '\n';
        }
        return 0;
    }
    // Reached by an unknown command and also by a known one with the wrong number of arguments.
    std::cerr << "usage: zyr-bench dict FILE.sav | sav2dat FILE.sav OUT | floor FILE.sav BYTES OUT\n"
              << "     | copy-floor FILE.sav RUNS | freq FILE.sav VARIABLE\n"
              << "     | " << kProjectBenchUsage << "\n     | " << kQuestionBenchUsage << '\n';
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const cl::Exception& error) {
        // The message goes to stderr, which keeps stdout for results; an exception escaping main
        // would end in std::terminate instead of status 1.
        std::cerr << error.what() << '\n';
        return 1;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
