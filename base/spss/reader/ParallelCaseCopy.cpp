#include "base/spss/reader/ParallelCaseCopy.h"

#include "base/XWLang.h"
#include "base/spss/reader/SavCaseDecoder.h"
#include "base/spss/reader/SavCaseSplitter.h"
#include "base/spss/reader/SavCompressedUnits.h"
#include "base/spss/reader/SavCursor.h"
#include "base/spss/reader/SavFormatError.h"
#include "classlib/core/Exception.h"
#include "classlib/sys/ParallelParts.h"
#include "classlib/sys/SystemError.h"
#include "classlib/sys/ThreadPool.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <system_error>
#include <utility>

namespace xw {

namespace {

// The output of one batch, about; small enough that the pieces of every
// worker stay few megabytes in all, as fresh memory is slow to touch.
constexpr size_t kBatchOutput = 256 << 10;
// Compressed input is read in pieces of this size, so that what follows the
// batch's last whole case, carried over to the next batch, stays small.
constexpr size_t kReadPiece = 64 << 10;
// A worker is worth its thread for about this much input.
constexpr size_t kLeastInputPerWorker = 256 << 10;
// Batches beyond one per worker: one being filled, one being written, one
// decoded and waiting for its turn.
constexpr size_t kBatchesBeyondWorkers = 3;
// The bytes written between two flushes, which push them to the disk on a thread
// of their own while the next ones are written: the flush that ends the file
// finds little left to do.
constexpr size_t kBytesBetweenFlushes = 4 << 20;

size_t ReadSome(cl::Stream& input, char* to, size_t count) {
    size_t got = 0;
    while (got < count) {
        const size_t n = input.Read(to + got, count - got);
        if (n == 0) break;
        got += n;
    }
    return got;
}

} // namespace

// Bytes that are not cleared when made: every byte used is written before it
// is read, and fresh memory is slow to touch, so untouched room costs nothing.
class ParallelCaseCopy::RawBytes {
public:
    char* data() const { return bytes_.get(); }
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    // At least size bytes, the first kept of them as they were.
    void Grow(size_t size, size_t kept) {
        if (size <= size_) return;
        std::unique_ptr<char[]> bytes(new char[size]);
        if (kept > 0) std::memcpy(bytes.get(), bytes_.get(), kept);
        bytes_ = std::move(bytes);
        size_ = size;
    }

private:
    std::unique_ptr<char[]> bytes_;
    size_t size_ = 0;
};

struct ParallelCaseCopy::Batch {
    // The batch's bytes, which stand at position in the file: whole cases, and
    // when the data break, the bytes of the case that cannot be whole.
    RawBytes input;
    size_t inputSize = 0;
    int64_t position = 0;
    // The commands of compressed data read before the batch and not yet used.
    uint64_t commands = 0;
    size_t cases = 0;
    bool brokenCase = false;
    RawBytes output;
    // A string value that kept its bytes as the recoder cannot spell it.
    std::optional<std::string> unspelled;
    // The worker's word that the batch is decoded, with the decoding's failure
    // if any; the writer waits on it.
    cl::BoundedQueue<std::exception_ptr> decoded{1};
};

ParallelCaseCopy::ParallelCaseCopy(const SavCaseLayout& layout, char decimalSeparator, cl::ThreadPool& pool,
                                   SavStringRecoding recoding)
    : layout_(layout), separator_(decimalSeparator), recoding_(recoding), pool_(pool),
      recordSize_(static_cast<size_t>(std::max(layout.recordLength, 0)) + 2),
      batchCases_(std::max<size_t>(1, kBatchOutput / recordSize_)), caseBytes_(layout.CaseUnits() * 8) {}

ParallelCaseCopy::~ParallelCaseCopy() {
    StopThreads();
}

int64_t ParallelCaseCopy::Run(cl::Stream& input, cl::Stream& output,
                              const std::function<void(int64_t cases)>& written) {
    const int64_t left = std::max<int64_t>(0, input.Size() - input.Position());
    const size_t workers = cl::PartsFor(static_cast<size_t>(left), kLeastInputPerWorker);
    batches_ = std::vector<Batch>(workers + kBatchesBeyondWorkers);
    // No queue holds more than every batch, so a batch is never held up on
    // its way, only the threads waiting for one.
    toDecode_.emplace(batches_.size());
    toWrite_.emplace(batches_.size());
    written_.emplace(batches_.size());
    flushes_.emplace(1);
    StartThreads(workers, output);
    std::exception_ptr callerFailure;
    try {
        Feed(input, written);
        EndInput();
        WaitForBatches(&written);
    } catch (...) {
        // What was handed out is still written, so that a failure earlier in
        // the data wins, as it would have come first.
        callerFailure = std::current_exception();
        EndInput();
        WaitForBatches(nullptr);
    }
    StopThreads();
    if (failure_) std::rethrow_exception(failure_);
    if (callerFailure) std::rethrow_exception(callerFailure);
    for (const auto& thread : threads_)
        if (const std::exception_ptr failure = thread->Failure()) std::rethrow_exception(failure);
    return casesWritten_;
}

// No thread to be had is a failure of the machine, not of the data file: it is
// told as such, with the system's reason.
void ParallelCaseCopy::StartThreads(size_t workers, cl::Stream& output) {
    try {
        for (size_t i = 0; i < workers; ++i) threads_.push_back(pool_.Start([this] { Work(); }));
        threads_.push_back(pool_.Start([this, &output] { Write(output); }));
        threads_.push_back(pool_.Start([this, &output] { FlushWritten(output); }));
    } catch (const std::system_error& error) {
        throw cl::EOutOfResources(
            PickLang(u"Nie można uruchomić wątku kopiującego dane. ", u"Cannot start a thread to copy the data. ") +
            cl::SystemErrorMessage(error.code()));
    }
}

void ParallelCaseCopy::StopThreads() {
    CancelAll();
    for (const auto& thread : threads_) thread->Wait();
}

void ParallelCaseCopy::Fail(std::exception_ptr error) {
    {
        std::lock_guard lock(failureMutex_);
        if (!failure_) failure_ = std::move(error);
    }
    CancelAll();
}

void ParallelCaseCopy::CancelAll() {
    // Made only by a run; a copy never run has nothing to end.
    if (!toDecode_) return;
    toDecode_->Cancel();
    toWrite_->Cancel();
    written_->Cancel();
    flushes_->Cancel();
    for (Batch& batch : batches_) batch.decoded.Cancel();
}

void ParallelCaseCopy::Feed(cl::Stream& input, const std::function<void(int64_t)>& written) {
    SavCaseSplitter splitter(layout_.CaseUnits(), layout_.compressed);
    int64_t position = input.Position();
    bool atEnd = false;
    const Batch* previous = nullptr;
    size_t carryFrom = 0;
    size_t carry = 0;
    for (size_t sequence = 0;; ++sequence) {
        Batch* const next = BatchToFill(sequence, written);
        if (next == nullptr) return;
        Batch& batch = *next;
        // What followed the last batch's whole cases starts this one.
        // Room for a batch of cases that compress to nothing less than their
        // commands; more only for a case of much padding.
        batch.input.Grow(batchCases_ * caseBytes_ / 8 * 9 + carry + kReadPiece, 0);
        mostInputHeld_ = std::max(mostInputHeld_, batch.input.size());
        if (carry > 0) std::memcpy(batch.input.data(), previous->input.data() + carryFrom, carry);
        size_t size = carry;
        size_t offset = 0;
        size_t cases = 0;
        batch.position = position;
        batch.commands = splitter.PendingCommands();
        SavCaseSplitter::Stop stop;
        while ((stop = splitter.Walk(batch.input.data(), size, atEnd, batchCases_ - cases, offset, cases)) ==
               SavCaseSplitter::Stop::NeedMore) {
            // Uncompressed cases are all of a size: the rest of the batch at once.
            const size_t missing = layout_.compressed
                                       ? kReadPiece
                                       : std::max((batchCases_ - cases) * caseBytes_ - (size - offset), kSavUnitBytes);
            if (batch.input.size() - size < missing) {
                // Out of room, which whole cases alone never are: the batch
                // goes with the cases it has, and padding before its first
                // case is dropped, so a run of padding is never held whole.
                if (cases > 0) {
                    stop = SavCaseSplitter::Stop::Enough;
                    break;
                }
                if (offset > 0) {
                    size -= offset;
                    std::memmove(batch.input.data(), batch.input.data() + offset, size);
                    batch.position += static_cast<int64_t>(offset);
                    position += static_cast<int64_t>(offset);
                    offset = 0;
                }
                // Nor is a run of padding inside the case. The bytes after
                // it, which the decoder may fail on, keep the file's offsets;
                // those before it cannot fail, the walk having passed them.
                const auto dropped = static_cast<int64_t>(splitter.DropPadding(batch.input.data(), offset, size));
                batch.position += dropped;
                position += dropped;
                // The case is walked again each time the room runs out, so the
                // room grows unless half of it came free: the bytes of a long
                // case are walked again only a few times over.
                if (batch.input.size() - size < std::max(missing, batch.input.size() / 2))
                    batch.input.Grow(std::max(batch.input.size() * 2, size + missing), size);
            }
            mostInputHeld_ = std::max(mostInputHeld_, batch.input.size());
            const size_t got = ReadSome(input, batch.input.data() + size, missing);
            size += got;
            atEnd = got < missing;
        }
        const bool broken = stop == SavCaseSplitter::Stop::Broken;
        batch.inputSize = broken ? size : offset;
        batch.cases = cases;
        batch.brokenCase = broken;
        previous = &batch;
        carryFrom = offset;
        carry = size - offset;
        position += static_cast<int64_t>(offset);
        if (stop == SavCaseSplitter::Stop::End)
            endPosition_ = batch.position + static_cast<int64_t>(splitter.EndOffset());
        if ((cases > 0 || broken) && !HandOut(batch)) return;
        if (stop != SavCaseSplitter::Stop::Enough) return;
    }
}

// The batches come back in the order they were handed out, the order of the
// data, so the batch of a sequence is never the one before it, whose bytes
// after its last whole case start it.
ParallelCaseCopy::Batch* ParallelCaseCopy::BatchToFill(size_t sequence, const std::function<void(int64_t)>& written) {
    ReportWritten(written);
    if (sequence < batches_.size()) return &batches_[sequence];
    const std::optional<Batch*> batch = written_->Pop();
    if (!batch) return nullptr;
    --handedOut_;
    ReportWritten(written);
    return *batch;
}

bool ParallelCaseCopy::HandOut(Batch& batch) {
    if (!toWrite_->Push(&batch) || !toDecode_->Push(&batch)) return false;
    ++handedOut_;
    return true;
}

void ParallelCaseCopy::EndInput() {
    toDecode_->Close();
    toWrite_->Close();
}

void ParallelCaseCopy::WaitForBatches(const std::function<void(int64_t)>* written) {
    for (; handedOut_ > 0; --handedOut_) {
        if (!written_->Pop()) return;
        if (written != nullptr) ReportWritten(*written);
    }
}

void ParallelCaseCopy::ReportWritten(const std::function<void(int64_t)>& written) {
    const int64_t cases = casesWritten_;
    if (cases == casesReported_ || !written) return;
    casesReported_ = cases;
    written(cases);
}

void ParallelCaseCopy::Work() {
    try {
        SavCursor none(nullptr, 0, 0);
        SavCaseDecoder decoder(layout_, none, separator_, recoding_);
        while (const std::optional<Batch*> batch = toDecode_->Pop()) {
            std::exception_ptr error;
            try {
                Decode(decoder, **batch);
                std::string value;
                (*batch)->unspelled.reset();
                if (decoder.TakeUnspelled(value)) (*batch)->unspelled = std::move(value);
            } catch (...) {
                error = std::current_exception();
            }
            (*batch)->decoded.Push(error);
        }
    } catch (...) {
        // The batches are decoded by the other workers, or none: the copy fails.
        Fail(std::current_exception());
    }
}

void ParallelCaseCopy::Decode(SavCaseDecoder& decoder, Batch& batch) const {
    // The worker is the first to touch a new piece, so that the cost of fresh
    // memory is shared out too.
    batch.output.Grow(batchCases_ * recordSize_, 0);
    SavCursor cursor(batch.input.data(), batch.inputSize, batch.position);
    decoder.Resume(cursor, batch.commands);
    const size_t length = recordSize_ - 2;
    char* record = batch.output.data();
    for (size_t i = 0; i < batch.cases; ++i, record += recordSize_) {
        // The splitter found the case whole, so the decoder can only fail on it.
        if (!decoder.Next(record))
            ThrowSavFormatError(cursor.Position(), u"koniec danych w środku przypadku", u"end of data inside a case");
        record[length] = '\r';
        record[length + 1] = '\n';
    }
    // A case that cannot be whole fails with the decoder's own message.
    if (batch.brokenCase && decoder.Next(record))
        ThrowSavFormatError(cursor.Position(), u"plik kończy się przed końcem rekordu",
                            u"the file ends inside a record");
}

void ParallelCaseCopy::Write(cl::Stream& output) {
    size_t unflushed = 0;
    while (const std::optional<Batch*> next = toWrite_->Pop()) {
        Batch& batch = **next;
        const std::optional<std::exception_ptr> decoded = batch.decoded.Pop();
        if (!decoded) return;
        std::exception_ptr error = *decoded;
        if (!error) {
            try {
                const size_t size = batch.cases * recordSize_;
                output.WriteBuffer(batch.output.data(), size);
                unflushed += size;
            } catch (...) {
                error = std::current_exception();
            }
        }
        if (error) {
            Fail(error);
            return;
        }
        if (batch.unspelled && !unspelled_) unspelled_ = std::move(batch.unspelled);
        casesWritten_ += static_cast<int64_t>(batch.cases);
        // While a flush waits for its turn, the bytes wait for the next one.
        if (unflushed >= kBytesBetweenFlushes && flushes_->TryPush(true)) unflushed = 0;
        written_->Push(&batch);
    }
}

void ParallelCaseCopy::FlushWritten(cl::Stream& output) {
    while (flushes_->Pop()) {
        try {
            output.Flush();
        } catch (...) {
            Fail(std::current_exception());
            return;
        }
    }
}

} // namespace xw
