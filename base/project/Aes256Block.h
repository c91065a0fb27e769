// One AES-256 block at a time under a fixed key, from the crypto library; the
// project-file cipher does its own chaining on top. Owns the key schedules and
// wipes them when destroyed.
#pragma once

#include <cstdint>
#include <memory>

namespace xw {

class Aes256Block {
public:
    static constexpr int kBlockSize = 16;
    static constexpr int kKeySize = 32;

    // key: kKeySize bytes. Raises cl::Exception when the crypto library refuses it.
    explicit Aes256Block(const std::uint8_t* key);
    ~Aes256Block();
    Aes256Block(const Aes256Block&) = delete;
    Aes256Block& operator=(const Aes256Block&) = delete;

    void Encrypt(const std::uint8_t* in, std::uint8_t* out) const;
    void Decrypt(const std::uint8_t* in, std::uint8_t* out) const;

private:
    struct ContextDeleter {
        void operator()(void* context) const;
    };
    using Context = std::unique_ptr<void, ContextDeleter>;

    static Context NewContext(const std::uint8_t* key, bool encrypt);
    static void Run(void* context, const std::uint8_t* in, std::uint8_t* out);

    Context encrypt_;
    Context decrypt_;
};

} // namespace xw
