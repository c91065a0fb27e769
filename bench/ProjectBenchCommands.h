// zyr-bench's commands for project files and the variable-list exports:
//   zyr-bench zyr-open FILE.zyr          prints the deciphered project script
//   zyr-bench zyr-save SCRIPT OUT.zyr    enciphers a script into a project file
//   zyr-bench txt FILE.sav OUT.txt       the text export
//   zyr-bench xls FILE.sav OUT.xls       the workbook export (our own writer)
#pragma once

// The exit code of the command, or -1 when argv names none of these commands.
int RunProjectBenchCommand(int argc, char** argv);

extern const char* const kProjectBenchUsage;
