// Makes the fixed-ASCII records of a data file's cases on several threads. The
// caller's thread reads the case data and cuts it into batches of whole cases
// (finding where a case ends is much lighter than decoding it); worker threads
// decode the batches, each into its own piece of output, since records are of
// one size; a writing thread writes the pieces in the order of the data, and
// another pushes them on to the disk meanwhile. A
// batch's failure, or the writer's, ends the copy: the threads stop and it is
// raised again on the caller's thread, the first in the order of the data.
#pragma once

#include "base/spss/reader/SavCaseLayout.h"
#include "classlib/io/Stream.h"
#include "classlib/sys/Mutex.h"
#include "classlib/sys/ThreadPool.h"
#include "classlib/text/CodePage.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace xw {

class SavCaseDecoder;

class ParallelCaseCopy {
public:
    // The layout belongs to the caller and outlives the copy.
    ParallelCaseCopy(const SavCaseLayout& layout, char decimalSeparator, const cl::CodePage& systemCodePage);
    ~ParallelCaseCopy();
    ParallelCaseCopy(const ParallelCaseCopy&) = delete;
    ParallelCaseCopy& operator=(const ParallelCaseCopy&) = delete;

    // Writes the record of every case of input, which stands at the first case
    // and whose position is the file's offset there, to output, each record
    // followed by CR LF. Calls written with the count of cases written so far,
    // on this thread, as pieces are written. Returns the count of cases when
    // the data end between two cases; EndPosition() then tells where. Any
    // failure is raised here once every thread of the copy has stopped.
    int64_t Run(cl::Stream& input, cl::Stream& output, const std::function<void(int64_t cases)>& written);

    int64_t EndPosition() const { return endPosition_; }

private:
    class RawBytes;
    struct Batch;

    void StartThreads(size_t workers, cl::Stream& output);
    void StopThreads();
    // Cuts the input into batches and hands them out until the data end or
    // the copy fails.
    void Feed(cl::Stream& input, const std::function<void(int64_t)>& written);
    // Waits until the batch is free to fill; false when the copy has failed.
    bool WaitForFree(const Batch& batch, const std::function<void(int64_t)>& written);
    // Waits until every batch handed out is written or the copy has failed.
    void WaitForWriter(const std::function<void(int64_t)>* written);
    void ReportWritten(std::unique_lock<cl::Mutex>& lock, const std::function<void(int64_t)>& written);
    void HandOut(Batch& batch);
    void Work();
    void TakeBatches(SavCaseDecoder& decoder);
    void Decode(SavCaseDecoder& decoder, Batch& batch) const;
    void Write(cl::Stream& output);
    // The batch to write next, waiting for it to be decoded; nullptr when
    // every batch is written or the copy has failed.
    Batch* NextToWrite(size_t sequence);
    // Pushes what was written to the disk whenever the writer asks.
    void FlushWritten(cl::Stream& output);
    void Fail(std::exception_ptr error);

    const SavCaseLayout& layout_;
    const char separator_;
    const cl::CodePage& codePage_;
    const size_t recordSize_;
    // Cases of one batch at most: about one piece of output.
    const size_t batchCases_;
    // The bytes of one uncompressed case.
    const size_t caseBytes_;
    int64_t endPosition_ = -1;

    std::vector<Batch> batches_;
    cl::Mutex mutex_;
    cl::ConditionVariable toDecode_;
    cl::ConditionVariable decoded_;
    cl::ConditionVariable freed_;
    cl::ConditionVariable toFlush_;
    std::deque<Batch*> line_; // batches filled and not yet taken by a worker
    size_t handedOut_ = 0;
    bool inputDone_ = false;
    bool writerDone_ = false;
    bool flushWanted_ = false;
    bool stop_ = false;
    int64_t casesWritten_ = 0;
    int64_t casesReported_ = 0;
    std::exception_ptr failure_;
    std::vector<std::shared_ptr<cl::ThreadPool::Work>> threads_;
};

} // namespace xw
