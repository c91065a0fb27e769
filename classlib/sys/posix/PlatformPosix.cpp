#include "classlib/sys/Platform.h"

namespace cl {

ustring PlatformLocaleLanguageName() {
    return u"ENU";
}

} // namespace cl
