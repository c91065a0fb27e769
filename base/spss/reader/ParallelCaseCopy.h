// Makes the fixed-ASCII records of a data file's cases on several threads. The
// caller's thread reads the case data and cuts it into batches of whole cases
// (finding where a case ends is much lighter than decoding it); worker threads
// decode the batches, each into its own piece of output, since records are of
// one size; a writing thread writes the pieces in the order of the data, and
// another pushes them on to the disk meanwhile. The batches go round through
// bounded queues: filled ones to the workers and, in the order of the data, to
// the writer, which waits on each for its worker's word and hands it back to be
// filled again once written. A batch's failure, or the writer's, ends the copy:
// every queue is cancelled, the threads stop and the failure is raised again on
// the caller's thread, the first in the order of the data.
#pragma once

#include "base/spss/reader/SavCaseLayout.h"
#include "base/spss/reader/StringFieldRecoding.h"
#include "classlib/io/Stream.h"
#include "classlib/sys/BoundedQueue.h"
#include "classlib/sys/Mutex.h"
#include "classlib/sys/ThreadPool.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace xw {

class SavCaseDecoder;

class ParallelCaseCopy {
public:
    // The layout belongs to the caller and outlives the copy; so do pool,
    // whose threads run the copy's, and the recoding's recoder.
    ParallelCaseCopy(const SavCaseLayout& layout, char decimalSeparator,
                     cl::ThreadPool& pool = cl::ThreadPool::Shared(), SavStringRecoding recoding = {});
    ~ParallelCaseCopy();
    ParallelCaseCopy(const ParallelCaseCopy&) = delete;
    ParallelCaseCopy& operator=(const ParallelCaseCopy&) = delete;

    // Writes the record of every case of input, which stands at the first case
    // and whose position is the file's offset there, to output, each record
    // followed by CR LF. Calls written with the count of cases written so far,
    // on this thread, as pieces are written. Returns the count of cases when
    // the data end between two cases; EndPosition() then tells where. Any
    // failure is raised here once every thread of the copy has stopped; a
    // thread that cannot be started, as cl::EOutOfResources with the system's
    // reason. Once for each copy.
    int64_t Run(cl::Stream& input, cl::Stream& output, const std::function<void(int64_t cases)>& written);

    int64_t EndPosition() const { return endPosition_; }
    // The most bytes of input one batch held during the run.
    size_t MostInputHeld() const { return mostInputHeld_; }
    // After the run: a string value the recoding's recoder cannot spell,
    // without trailing blanks; the first found in the order of the data,
    // though a copy that only notes it may pass over ones before it.
    const std::optional<std::string>& Unspelled() const { return unspelled_; }

private:
    class RawBytes;
    struct Batch;

    void StartThreads(size_t workers, cl::Stream& output);
    // Ends every hand-over and waits for the threads.
    void StopThreads();
    // Cuts the input into batches and hands them out until the data end or
    // the copy fails.
    void Feed(cl::Stream& input, const std::function<void(int64_t)>& written);
    // The batch to fill for sequence: a new one for each of the first, then
    // the next one written; nullptr when the copy has failed.
    Batch* BatchToFill(size_t sequence, const std::function<void(int64_t)>& written);
    bool HandOut(Batch& batch);
    // No more batches come: the workers and the writer finish those they have.
    void EndInput();
    // Takes back every batch handed out as it is written, or until the copy
    // fails.
    void WaitForBatches(const std::function<void(int64_t)>* written);
    void ReportWritten(const std::function<void(int64_t)>& written);
    void Work();
    void Decode(SavCaseDecoder& decoder, Batch& batch) const;
    void Write(cl::Stream& output);
    // Pushes what was written to the disk whenever the writer asks.
    void FlushWritten(cl::Stream& output);
    // Keeps the first failure and ends every hand-over.
    void Fail(std::exception_ptr error);
    void CancelAll();

    const SavCaseLayout& layout_;
    const char separator_;
    const SavStringRecoding recoding_;
    // The writer's alone during the run.
    std::optional<std::string> unspelled_;
    cl::ThreadPool& pool_;
    const size_t recordSize_;
    // Cases of one batch at most: about one piece of output.
    const size_t batchCases_;
    // The bytes of one uncompressed case.
    const size_t caseBytes_;
    int64_t endPosition_ = -1;
    size_t mostInputHeld_ = 0;

    std::vector<Batch> batches_;
    // The hand-overs, made for the batches of the run: batches filled, to the
    // workers; the same in the order of the data, to the writer; batches
    // written, back to the caller's thread; a flush asked of the flusher, one
    // at a time.
    std::optional<cl::BoundedQueue<Batch*>> toDecode_;
    std::optional<cl::BoundedQueue<Batch*>> toWrite_;
    std::optional<cl::BoundedQueue<Batch*>> written_;
    std::optional<cl::BoundedQueue<bool>> flushes_;
    // Batches handed out and not yet taken back; the caller's thread's own.
    size_t handedOut_ = 0;
    std::atomic<int64_t> casesWritten_{0};
    int64_t casesReported_ = 0;
    cl::Mutex failureMutex_;
    std::exception_ptr failure_;
    std::vector<std::shared_ptr<cl::ThreadPool::Work>> threads_;
};

} // namespace xw
