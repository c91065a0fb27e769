// The project file's chaining over AES-256: CBC for whole 16-byte blocks, 8-bit
// CFB for a trailing partial block, with the feedback register carried from one
// chunk to the next. Owns its block cipher; wipes the register when destroyed.
#pragma once

#include "base/project/Aes256Block.h"

#include <cstddef>
#include <cstdint>

namespace xw {

class CbcxCipher {
public:
    // key: 32 bytes. The initial vector is the key's encipherment of 16 bytes 0xFF.
    explicit CbcxCipher(const std::uint8_t* key);
    ~CbcxCipher();
    CbcxCipher(const CbcxCipher&) = delete;
    CbcxCipher& operator=(const CbcxCipher&) = delete;

    // Codes size bytes from in to out (the same buffer is allowed). A chunk whose
    // size is not a multiple of the block size ends the stream: any further
    // chunk is an assertion failure.
    void EncryptChunk(const std::uint8_t* in, std::uint8_t* out, std::size_t size);
    void DecryptChunk(const std::uint8_t* in, std::uint8_t* out, std::size_t size);

    const std::uint8_t* Feedback() const { return feedback_; }

private:
    void CheckOpen(std::size_t size);
    // One byte of 8-bit CFB; the register takes the ciphertext byte.
    std::uint8_t TailKeyByte() const;
    void ShiftIn(std::uint8_t cipherByte);

    Aes256Block aes_;
    std::uint8_t feedback_[Aes256Block::kBlockSize];
    bool closed_ = false;
};

} // namespace xw
