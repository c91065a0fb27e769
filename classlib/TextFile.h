// Line-oriented text files: the writer ends every line with CR LF on every
// build, the reader accepts CR LF or LF.
#pragma once

#include "classlib/TextFileReader.h"
#include "classlib/TextFileWriter.h"
