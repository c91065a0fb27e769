// The project-file container: a plain identifier, a random salt, then the script
// enciphered with AES-256 under a key derived from the project type's password
// and the salt. Nothing here owns the streams it is given.
#pragma once

#include "classlib/core/Types.h"
#include "classlib/io/MemoryStream.h"
#include "classlib/io/Stream.h"

#include <cstddef>
#include <cstdint>

namespace xw {

inline constexpr std::size_t kCryptSaltSize = 16;
inline constexpr std::size_t kCryptKeySize = 32;
inline constexpr std::uint32_t kCryptKDFIndex = 1;
inline constexpr std::size_t kCryptChunkSize = 8192;
// The largest project script read: a project over a dictionary of hundreds of
// thousands of long-named variables stays well below it.
inline constexpr std::int64_t kMaxProjectScriptSize = std::int64_t{64} << 20;

// One bound both ways: the save refuses a script the open would refuse.
bool ProjectScriptFits(std::int64_t scriptSize);
// The size of the script a project file of that size holds.
std::int64_t ScriptSizeOfProjectFile(std::int64_t fileSize);

// Writes the 13-byte identifier of AFileID and the enciphered whole of AStream
// into AFileName through a temporary file, so a failed save leaves the old file.
// Returns true; errors (the random generator's included) are raised.
bool EncryptToFile(cl::MemoryStream& AStream, const cl::ustring& AFileName, cl::ustring_view AFileID,
                   cl::ustring_view APassword);
// False when the file does not exist or its identifier differs from AFileID
// (after the identifier box). Otherwise deciphers the rest into AStream, rewinds
// it and returns true; errors while deciphering are raised, and a file of a
// script beyond kMaxProjectScriptSize is refused before it is deciphered.
bool DecryptFromFile(const cl::ustring& AFileName, cl::MemoryStream& AStream, cl::ustring_view APassword,
                     cl::ustring_view AFileID);

// Writes a fresh salt and the ciphertext of ASource from its position to its end.
void Encrypt(cl::Stream& ASource, cl::Stream& ADest, cl::ustring_view APassword);
// Reads the salt (a read error when fewer than 16 bytes remain) and deciphers
// the rest of ASource into ADest.
void Decrypt(cl::Stream& ASource, cl::Stream& ADest, cl::ustring_view APassword);

// The key derivation over Whirlpool-0: byte i is the folded digest of i, the
// bytes made so far, the index, the seed and the data.
cl::astring KDFx(cl::astring_view Data, cl::astring_view Seed, int MaskSize, std::uint32_t Index);

// Fills the buffer with random bytes; false when the generator cannot.
using RandomBytesSource = bool (*)(std::uint8_t* buffer, std::size_t size);
// Replaces the salt's generator (tests); returns the one it replaces.
RandomBytesSource SetRandomBytesSource(RandomBytesSource source);

} // namespace xw
