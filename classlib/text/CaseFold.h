// The program's own case-folding table: ASCII, Latin-1, Latin Extended-A (which
// covers Polish), Greek and Cyrillic. The platform's tables differ between
// builds and versions; this one gives the same answer everywhere.
#pragma once

namespace cl {

// Characters outside the table, and characters without a case partner inside
// it, are returned unchanged.
char16_t FoldUpper(char16_t c);
char16_t FoldLower(char16_t c);

} // namespace cl
