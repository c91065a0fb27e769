// Work over a range of items split into contiguous parts that run at once, one
// thread each, the calling thread taking the first part and threads of the
// process's pool the others: for work in proportion to many thousands of items
// that would otherwise keep one core busy while the others wait. An exception
// raised in any part is raised again in the caller once every part has ended,
// so none leaves its thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace cl {

// How many parts to make of count items: no more than the cores the process
// may run on and none smaller than leastPerPart items; 1 for a small count.
std::size_t PartsFor(std::size_t count, std::size_t leastPerPart);

// The first item of part of parts over count items; part == parts gives count.
std::size_t PartStart(std::size_t count, std::size_t parts, std::size_t part);
// The same over a 64-bit count, such as a file's bytes, whatever the width of
// a pointer.
std::int64_t PartStart(std::int64_t count, std::size_t parts, std::size_t part);

// Calls work(part, begin, end) for each of the parts of [0, count), all at
// once, and returns when every call has returned.
void RunInParts(std::size_t count, std::size_t parts,
                const std::function<void(std::size_t part, std::size_t begin, std::size_t end)>& work);

} // namespace cl
