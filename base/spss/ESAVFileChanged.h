// Raised by a read of the data file that finds it is no longer the file its
// dictionary was read from (replaced, edited or gone), and by a read of the
// temporary copy that is gone: the cases can no longer be read in the layout
// the program holds. The message names the data file in the current language.
#pragma once

#include "classlib/core/Exception.h"

namespace xw {

class ESAVFileChanged : public cl::Exception {
public:
    using cl::Exception::Exception;
};

} // namespace xw
