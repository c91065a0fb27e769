// The question commands of zyr-bench:
//   zyr-bench var FILE.zyr      the VAR text of all questions of a project, with the header
//   zyr-bench job FILE.zyr      the same for the JOB text
//   zyr-bench scale-bench VARIABLES QUESTIONS
//                               times the VAR and JOB text of that many generated questions
//   zyr-bench scale-preview-bench VARIABLES POINTS
//                               times the VAR text of one scale over a grid of that many
//                               variables sharing one label list, that many points long
#pragma once

// Runs a question command; -1 when argv names none of them.
int RunQuestionCommand(int argc, char** argv);

extern const char* const kQuestionBenchUsage;
