/*
 * Runs single blocks through two OpenSSL contexts, one per direction, set up once from the key and
 * reused for each block. ECB mode keeps no chaining state between calls, so blocks are independent
 * of one another.
 */
#include "base/project/Aes256Block.h"

#include "classlib/core/Exception.h"

#include <openssl/evp.h>

namespace xw {

void Aes256Block::ContextDeleter::operator()(void* context) const {
    // Freeing a context cleanses its key schedule.
    EVP_CIPHER_CTX_free(static_cast<EVP_CIPHER_CTX*>(context));
}

Aes256Block::Context Aes256Block::NewContext(const std::uint8_t* key, bool encrypt) {
    // Owned from here on, so the throw below frees it too.
    Context context(EVP_CIPHER_CTX_new());
    auto* ctx = static_cast<EVP_CIPHER_CTX*>(context.get());
    // With padding left on, decryption would hold back the last full block, and Run would find 0
    // bytes written instead of 16.
    if (ctx == nullptr || EVP_CipherInit_ex(ctx, EVP_aes_256_ecb(), nullptr, key, nullptr, encrypt ? 1 : 0) != 1 ||
        EVP_CIPHER_CTX_set_padding(ctx, 0) != 1) {
        throw cl::Exception(u"The AES cipher cannot be set up");
    }
    return context;
}

Aes256Block::Aes256Block(const std::uint8_t* key) : encrypt_(NewContext(key, true)), decrypt_(NewContext(key, false)) {}

Aes256Block::~Aes256Block() = default;

void Aes256Block::Run(void* context, const std::uint8_t* in, std::uint8_t* out) {
    int written = 0;
    if (EVP_CipherUpdate(static_cast<EVP_CIPHER_CTX*>(context), out, &written, in, kBlockSize) != 1 ||
        written != kBlockSize) {
        throw cl::Exception(u"The AES cipher failed");
    }
}

void Aes256Block::Encrypt(const std::uint8_t* in, std::uint8_t* out) const {
    Run(encrypt_.get(), in, out);
}

void Aes256Block::Decrypt(const std::uint8_t* in, std::uint8_t* out) const {
    Run(decrypt_.get(), in, out);
}

} // namespace xw
