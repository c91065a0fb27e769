/*
 * Chains blocks through one feedback register, which both directions leave holding the latest 16
 * ciphertext bytes. Whole blocks go first, then the tail byte by byte. Since the register advances
 * with each chunk, one object serves one stream in one direction, with chunks in their original
 * order.
 */
#include "base/project/CbcxCipher.h"

#include "classlib/core/Exception.h"

#include <openssl/crypto.h>

#include <cstring>

namespace xw {

namespace {
constexpr std::size_t kBlock = Aes256Block::kBlockSize;
}

CbcxCipher::CbcxCipher(const std::uint8_t* key) : aes_(key) {
    std::uint8_t filler[kBlock];
    std::memset(filler, 0xFF, kBlock);
    aes_.Encrypt(filler, feedback_);
}

CbcxCipher::~CbcxCipher() {
    OPENSSL_cleanse(feedback_, sizeof feedback_);
}

void CbcxCipher::CheckOpen(std::size_t size) {
    // An empty chunk is still accepted after the stream has closed.
    cl::Assert(!closed_ || size == 0, u"The cipher accepts no data after a partial block");
    if (size % kBlock != 0) closed_ = true;
}

std::uint8_t CbcxCipher::TailKeyByte() const {
    std::uint8_t keyStream[kBlock];
    // Decryption uses Encrypt here too: CFB XORs the same key stream both ways.
    aes_.Encrypt(feedback_, keyStream);
    const std::uint8_t first = keyStream[0];
    OPENSSL_cleanse(keyStream, sizeof keyStream);
    return first;
}

void CbcxCipher::ShiftIn(std::uint8_t cipherByte) {
    // Drops the oldest byte; memmove is needed because the ranges overlap.
    std::memmove(feedback_, feedback_ + 1, kBlock - 1);
    feedback_[kBlock - 1] = cipherByte;
}

void CbcxCipher::EncryptChunk(const std::uint8_t* in, std::uint8_t* out, std::size_t size) {
    CheckOpen(size);
    // For 20 bytes whole is 16: one block is chained, and the last 4 bytes take the tail path.
    const std::size_t whole = size - size % kBlock;
    std::uint8_t block[kBlock];
    for (std::size_t at = 0; at < whole; at += kBlock) {
        for (std::size_t i = 0; i < kBlock; ++i) block[i] = in[at + i] ^ feedback_[i];
        aes_.Encrypt(block, out + at);
        std::memcpy(feedback_, out + at, kBlock);
    }
    OPENSSL_cleanse(block, sizeof block);
    for (std::size_t at = whole; at < size; ++at) {
        out[at] = in[at] ^ TailKeyByte();
        ShiftIn(out[at]);
    }
}

void CbcxCipher::DecryptChunk(const std::uint8_t* in, std::uint8_t* out, std::size_t size) {
    CheckOpen(size);
    const std::size_t whole = size - size % kBlock;
    std::uint8_t cipherBlock[kBlock];
    for (std::size_t at = 0; at < whole; at += kBlock) {
        // Kept aside first: in and out may be the same buffer.
        std::memcpy(cipherBlock, in + at, kBlock);
        aes_.Decrypt(cipherBlock, out + at);
        for (std::size_t i = 0; i < kBlock; ++i) out[at + i] ^= feedback_[i];
        std::memcpy(feedback_, cipherBlock, kBlock);
    }
    for (std::size_t at = whole; at < size; ++at) {
        // Read before out is written, as the register needs the ciphertext even when both buffers
        // are the same.
        const std::uint8_t cipherByte = in[at];
        out[at] = cipherByte ^ TailKeyByte();
        ShiftIn(cipherByte);
    }
}

} // namespace xw
