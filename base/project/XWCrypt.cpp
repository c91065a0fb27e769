/*
 * Writes and reads a project file as identifier, salt and ciphertext. EncryptToFile and
 * DecryptFromFile deal with the file and its identifier, then pass the open stream to Encrypt or
 * Decrypt, which put or take the salt and share CodeStream for the rest. CodeStream derives the
 * key through KDFx and runs one cipher object over the source chunk by chunk. Each step goes on
 * from where the last one left the stream, so the order of the calls is the file's layout.
 */
#include "base/project/XWCrypt.h"

#include "base/RegularFile.h"
#include "base/XWLang.h"
#include "base/project/CbcxCipher.h"
#include "base/project/Whirlpool0.h"
#include "base/project/XWFilesID.h"
#include "classlib/core/Exception.h"
#include "classlib/io/FileStream.h"
#include "classlib/io/Paths.h"
#include "classlib/io/SafeFileWriter.h"
#include "classlib/text/CodePage.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <vector>

namespace xw {

namespace {

bool CryptoRandomBytes(std::uint8_t* buffer, std::size_t size) {
    return RAND_bytes(buffer, static_cast<int>(size)) == 1;
}

// Never null, since SetRandomBytesSource turns null into the default; Encrypt calls it without a
// test.
RandomBytesSource randomSource = &CryptoRandomBytes;

// Bytes that held a key or a salt are overwritten before they are released.
class SecretBytes {
public:
    explicit SecretBytes(std::size_t size) : bytes_(size) {}
    // A plain memset on memory about to be freed may be dropped by the optimiser; OPENSSL_cleanse
    // is not.
    ~SecretBytes() { OPENSSL_cleanse(bytes_.data(), bytes_.size()); }
    SecretBytes(const SecretBytes&) = delete;
    SecretBytes& operator=(const SecretBytes&) = delete;

    std::uint8_t* Data() { return bytes_.data(); }
    std::size_t Size() const { return bytes_.size(); }
    cl::astring_view View() const { return {reinterpret_cast<const char*>(bytes_.data()), bytes_.size()}; }

private:
    // Sized once in the constructor and never grown, so no reallocation leaves an uncleared copy
    // behind.
    std::vector<std::uint8_t> bytes_;
};

// Feeds the most significant byte first, so the digest does not depend on the machine's byte
// order: 1 goes in as 00 00 00 01.
void FeedBE32(Whirlpool0& hash, std::uint32_t value) {
    const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(value >> 24), static_cast<std::uint8_t>(value >> 16),
                                   static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)};
    hash.Update(bytes, sizeof bytes);
}

void DeriveKey(cl::ustring_view password, cl::astring_view salt, SecretBytes& key) {
    cl::astring data = cl::CodePage::System().FromUnicode(password);
    cl::astring derived = KDFx(data, salt, static_cast<int>(key.Size()), kCryptKDFIndex);
    // KDFx returns exactly the number of bytes asked for, so the copy fills the key and cannot run
    // past it.
    std::copy(derived.begin(), derived.end(), key.Data());
    OPENSSL_cleanse(derived.data(), derived.size());
    OPENSSL_cleanse(data.data(), data.size());
}

enum class Direction { Encipher, Decipher };

// A chunk is filled completely unless the source ends: only the last chunk
// may hold a partial block.
std::size_t ReadChunk(cl::Stream& source, SecretBytes& chunk) {
    std::size_t filled = 0;
    // A stream may hand over fewer bytes than asked for; only a read of 0 counts as the end.
    // Without the loop CodeStream would take a short read for the last chunk and drop the rest.
    while (filled < chunk.Size()) {
        const std::size_t got = source.Read(chunk.Data() + filled, chunk.Size() - filled);
        if (got == 0) break;
        filled += got;
    }
    return filled;
}

// Codes from the source's current position to its end: 20000 bytes pass as chunks of 8192, 8192
// and 3616. An empty source writes nothing.
void CodeStream(cl::Stream& source, cl::Stream& dest, cl::ustring_view password, cl::astring_view salt,
                Direction direction) {
    SecretBytes key(kCryptKeySize);
    DeriveKey(password, salt, key);
    CbcxCipher cipher(key.Data());
    SecretBytes chunk(kCryptChunkSize);
    for (;;) {
        const std::size_t got = ReadChunk(source, chunk);
        if (got == 0) break;
        if (direction == Direction::Encipher) {
            cipher.EncryptChunk(chunk.Data(), chunk.Data(), got);
        } else {
            cipher.DecryptChunk(chunk.Data(), chunk.Data(), got);
        }
        dest.WriteBuffer(chunk.Data(), got);
        // A partial chunk means the source has ended. A source of exactly 8192 bytes does not stop
        // here but at the empty read of the next round.
        if (got < chunk.Size()) break;
    }
}

} // namespace

// Null brings back the default generator, and passing the returned pointer in again restores the
// earlier one.
RandomBytesSource SetRandomBytesSource(RandomBytesSource source) {
    RandomBytesSource previous = randomSource;
    randomSource = source != nullptr ? source : &CryptoRandomBytes;
    return previous;
}

// Each output byte costs a full hash over the bytes before it, so they must be made in order: a
// 32-byte key takes 32 digests. A MaskSize of zero or less gives an empty string.
cl::astring KDFx(cl::astring_view Data, cl::astring_view Seed, int MaskSize, std::uint32_t Index) {
    cl::astring mask(static_cast<std::size_t>(std::max(MaskSize, 0)), '\0');
    Whirlpool0 hash;
    for (std::size_t i = 0; i < mask.size(); ++i) {
        FeedBE32(hash, static_cast<std::uint32_t>(i));
        hash.Update(mask.data(), i);
        FeedBE32(hash, Index);
        // The lengths keep the border between seed and data in the hash: "ab" with "c" and "a"
        // with "bc" give different input.
        FeedBE32(hash, static_cast<std::uint32_t>(Seed.size()));
        hash.Update(Seed);
        FeedBE32(hash, static_cast<std::uint32_t>(Data.size()));
        hash.Update(Data);
        // Finish also resets the hash, so one object serves all rounds.
        Whirlpool0::Digest digest = hash.Finish();
        std::uint8_t folded = 0;
        // XOR folds the 64 digest bytes into one, as 0x5A and 0x0F give 0x55.
        for (std::uint8_t b : digest) folded ^= b;
        OPENSSL_cleanse(digest.data(), digest.size());
        mask[i] = static_cast<char>(folded);
    }
    return mask;
}

void Encrypt(cl::Stream& ASource, cl::Stream& ADest, cl::ustring_view APassword) {
    cl::Assert(&ASource != &ADest, u"Encrypt(), ASource must be distinct to ADest");
    SecretBytes salt(kCryptSaltSize);
    // A predictable salt would give every save of a project the same key.
    if (!randomSource(salt.Data(), salt.Size())) {
        throw cl::Exception(PickLang(u"Generator liczb losowych zawiódł. Plik projektu nie został zapisany.",
                                     u"The random number generator failed. The project file was not saved."));
    }
    // Written only after the generator succeeded, so its failure leaves ADest untouched. The salt
    // stays unenciphered because Decrypt needs it to derive the key.
    ADest.WriteBuffer(salt.Data(), salt.Size());
    CodeStream(ASource, ADest, APassword, salt.View(), Direction::Encipher);
}

void Decrypt(cl::Stream& ASource, cl::Stream& ADest, cl::ustring_view APassword) {
    cl::Assert(&ASource != &ADest, u"Decrypt(), ASource must be distinct to ADest");
    SecretBytes salt(kCryptSaltSize);
    ASource.ReadBuffer(salt.Data(), salt.Size());
    CodeStream(ASource, ADest, APassword, salt.View(), Direction::Decipher);
}

// The limit itself still fits: 67108864 bytes pass, one more does not.
bool ProjectScriptFits(std::int64_t scriptSize) {
    return scriptSize <= kMaxProjectScriptSize;
}

// The cipher writes as many bytes as it reads, after the identifier and the salt.
std::int64_t ScriptSizeOfProjectFile(std::int64_t fileSize) {
    // A file of 1029 bytes holds a script of 1000. Below 29 bytes the result is negative and
    // passes ProjectScriptFits; Decrypt then raises when it reads the salt.
    return fileSize - kFileIDSize - static_cast<std::int64_t>(kCryptSaltSize);
}

bool EncryptToFile(cl::MemoryStream& AStream, const cl::ustring& AFileName, cl::ustring_view AFileID,
                   cl::ustring_view APassword) {
    cl::SafeFileWriter file(AFileName);
    file.GetStream().WriteBytes(FileIDBytes(AFileID));
    // Encrypt starts at the current position, so without the rewind a stream just written would
    // give an empty script.
    AStream.SetPosition(0);
    Encrypt(AStream, file.GetStream(), APassword);
    // An exception from Encrypt skips this call, so an incomplete file is not put in place.
    file.Commit();
    return true;
}

bool DecryptFromFile(const cl::ustring& AFileName, cl::MemoryStream& AStream, cl::ustring_view APassword,
                     cl::ustring_view AFileID) {
    if (!cl::FileExists(AFileName)) return false;
    RequireRegularFile(AFileName);
    cl::FileStream file(AFileName, cl::fmOpenRead | cl::fmShareDenyNone);
    // A file too short for the identifier is a damaged file, told once by the
    // caller, not also as a wrong identifier.
    if (file.Size() < kFileIDSize) throw cl::EReadError(u"Stream read error");
    // Leaves the stream at byte 13, where the salt starts, so Decrypt can follow without a seek.
    if (!CheckFileID(file, AFileID, true)) return false;
    // The script is deciphered whole before a line of it is read: a file far
    // beyond any project's size (another file, damaged) is refused before
    // seconds and hundreds of megabytes go into deciphering it.
    if (!ProjectScriptFits(ScriptSizeOfProjectFile(file.Size())))
        throw cl::Exception(
            PickLang(u"Plik jest za duży jak na plik projektu.", u"The file is too large for a project file."));
    Decrypt(file, AStream, APassword);
    AStream.SetPosition(0);
    return true;
}

} // namespace xw
