// Line-oriented text files: the writer ends every line with CR LF on every
// build, the reader accepts CR LF or LF.
#pragma once

#include "classlib/io/TextFileReader.h"
#include "classlib/io/TextFileWriter.h"
