/*
 * Checks the project file encryption from its primitives up to whole files. The hash, the block
 * cipher and the key derivation are compared with known vectors first, then the chained cipher,
 * then the containers that Encrypt and EncryptToFile produce. An encrypted stream is a 16-byte
 * salt followed by cipher text as long as the script, and a project file puts a 13-byte identifier
 * in front of that. The salt comes from a process-wide random source, which some tests swap for a
 * fixed or failing one to get repeatable output or a refused save. Dialogs are captured by a
 * scripted host, so tests can also assert that no message appeared.
 */
#include "base/project/Aes256Block.h"
#include "base/project/CbcxCipher.h"
#include "base/project/Whirlpool0.h"
#include "base/project/XWCrypt.h"
#include "base/project/XWFilesID.h"
#include "classlib/core/Exception.h"
#include "classlib/io/MemoryStream.h"
#include "classlib/io/Paths.h"
#include "classlib/text/Utf8.h"
#include "tests/support/TestSupport.h"
#include "tests/support/dialogs/ScriptedDialogHost.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string_view>

using namespace xw;

namespace {

#include "tests/base/project/CipherOracleVectors.inc"

// The loop variable is unsigned because a plain char may be negative above 0x7f and would then
// index outside the digit table. Byte 0xb3 gives "b3".
std::string Hex(std::string_view bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char b : bytes) {
        hex += digits[b >> 4];
        hex += digits[b & 15];
    }
    return hex;
}

// Reads two digits at a time, so "00ff" becomes the bytes 0 and 255. A single digit left at the
// end is ignored, and a pair that does not start with a hex digit makes std::stoi throw.
std::string Unhex(std::string_view hex) {
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    return bytes;
}

// Gives the same bytes on every run: 3, 10, 17 and so on, wrapping at 251, so index 35 holds 248
// and index 36 holds 4. The oracle cipher texts are compared against encryptions of this sequence,
// so changing the formula invalidates them.
std::string PlainText(int size) {
    std::string text;
    for (int i = 0; i < size; ++i) text += static_cast<char>((i * 7 + 3) % 251);
    return text;
}

// Stands in for the random source with a known salt. The size asked for must not exceed the length
// of kOracleSalt, since it is copied without a check.
bool OracleSalt(std::uint8_t* buffer, std::size_t size) {
    std::memcpy(buffer, kOracleSalt, size);
    return true;
}

// Reports failure through its result and leaves the buffer untouched.
bool BrokenGenerator(std::uint8_t*, std::size_t) {
    return false;
}

// SetRandomBytesSource hands back the source it replaces, and the destructor reinstalls that one.
// The swap therefore ends with the scope, even when an ASSERT returns early or an exception leaves
// the test.
class ScopedRandomSource {
public:
    explicit ScopedRandomSource(RandomBytesSource source) : previous_(SetRandomBytesSource(source)) {}
    ~ScopedRandomSource() { SetRandomBytesSource(previous_); }

private:
    RandomBytesSource previous_;
};

// The size is passed explicitly, minus the array's last byte, so a zero byte inside the password
// would not cut it short.
const cl::ustring kPassword = cl::Utf8Decode(std::string_view(kOraclePassword, sizeof kOraclePassword - 1));
const cl::ustring kFileID = u"UVRO Zyr 1.55";

cl::ustring TempFile(const char* name) {
    return cl::Utf8Decode(testing_support::TempDir() + "/" + name);
}

// The stream is a temporary, so it is flushed and closed when the statement ends and the file can
// be read straight afterwards. Binary mode keeps line ends and cipher bytes unchanged.
void WriteFile(const cl::ustring& path, std::string_view bytes) {
    std::ofstream(cl::Utf8Encode(path), std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadFile(const cl::ustring& path) {
    return testing_support::ReadFileBytes(cl::Utf8Encode(path));
}

// The result starts with the salt, so two calls with the same text differ unless the random source
// is fixed.
std::string EncryptBytes(std::string_view plain) {
    cl::MemoryStream source(plain);
    cl::MemoryStream dest;
    Encrypt(source, dest, kPassword);
    return dest.Bytes();
}

std::string DecryptBytes(std::string_view container) {
    cl::MemoryStream source(container);
    cl::MemoryStream dest;
    Decrypt(source, dest, kPassword);
    return dest.Bytes();
}

TEST(Whirlpool0Test, MatchesThePublishedVectorsOfTheFirstVersion) {
    const struct {
        std::string message;
        const char* digest;
    } cases[] = {
        {"", "b3e1ab6eaf640a34f784593f2074416accd3b8e62c620175fca0997b1ba2347339aa0d79e754c308209ea36811dfa40c1c32f1a2b"
             "9004725d987d3635165d3c8"},
        {"a", "f4b620445ae62431dbd6dbcec64d2a3031cd2f48df5e755f30b3d069929ed4b4eda0ae65441bc86746021fb7f2167f84d67566ef"
              "aba003f0abb67a42a2ce5b13"},
        {"abc", "54ee18b0bbd4dd38a211699f2829793156e5842df502a2a25995c6c541f28cc050ff57d4af772dee7cedcc4c34c3b8ec06446c"
                "6657f2f36c2c06464399879b86"},
        {"message digest", "29e158ba336ce7f930115178a6c86019f0f413adb283d8f0798af06ca0a06d6d6f295a333b1c24bda2f429ac918"
                           "a3748aef90f7a2c8bfb084d5f979cf4e7b2b5"},
        {"abcdefghijklmnopqrstuvwxyz", "5ac9757e1407432daf348a972b8ad4a65c1123cf1f9b779c1ae7ee2d540f30b3cefa8f98dca5fbb"
                                       "42084c5c2f161a7b40eb6b4a1fc7f9aaab92a4bb6002edc5e"},
        {"The quick brown fox jumps over the lazy dog",
         "4f8f5cb531e3d49a61cf417cd133792ccfa501fd8da53ee368fed20e5fe0248c3a0b64f98a6533cee1da614c3a8ddec791ff05fee6d97"
         "1d57c1348320f4eb42d"},
        {std::string(80, ' ').replace(
             0, 80, "12345678901234567890123456789012345678901234567890123456789012345678901234567890"),
         "e5965b4565b041a0d459610e5e48e944c4830cd16feba02d9d263e7da8de6a6b88966709bf28a5328d928312e7a172da4cff72fe6de02"
         "277dae4b1dba49689a2"},
    };
    for (const auto& c : cases) {
        // The digest is raw bytes and may contain zeros, so it is passed to Hex with its size and
        // not as a C string.
        const Whirlpool0::Digest digest = Whirlpool0::Hash(c.message);
        EXPECT_EQ(Hex(std::string_view(reinterpret_cast<const char*>(digest.data()), digest.size())), c.digest)
            << '"' << c.message << '"';
    }
}

TEST(Whirlpool0Test, PiecewiseFeedingGivesTheSameDigest) {
    const std::string message = PlainText(200);
    Whirlpool0 hash;
    // Pieces of 7 bytes do not line up with the hash's 64-byte blocks, so Update has to carry
    // partial blocks over. The 200 bytes make 28 full pieces, and substr shortens the last one to
    // 4.
    for (std::size_t at = 0; at < message.size(); at += 7) hash.Update(std::string_view(message).substr(at, 7));
    EXPECT_EQ(hash.Finish(), Whirlpool0::Hash(message));
    // Finish starts the hash over.
    EXPECT_EQ(hash.Finish(), Whirlpool0::Hash(""));
}

TEST(Aes256BlockTest, MatchesTheStandardsExample) {
    const std::string key = Unhex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
    const std::string plain = Unhex("00112233445566778899aabbccddeeff");
    Aes256Block aes(reinterpret_cast<const std::uint8_t*>(key.data()));
    std::uint8_t cipher[16];
    aes.Encrypt(reinterpret_cast<const std::uint8_t*>(plain.data()), cipher);
    EXPECT_EQ(Hex(std::string_view(reinterpret_cast<char*>(cipher), 16)), "8ea2b7ca516745bfeafc49904b496089");
    std::uint8_t back[16];
    aes.Decrypt(cipher, back);
    // The length 16 is needed because the plain text begins with a zero byte, which would end a C
    // string at once.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(back), 16), plain);
}

TEST(CipherOracleTest, KeyDerivationAndInitialVectorAgree) {
    const std::string_view salt(kOracleSalt, kCryptSaltSize);
    const std::string key = KDFx(std::string_view(kOraclePassword, sizeof kOraclePassword - 1), salt, 32, 1);
    EXPECT_EQ(Hex(key), Hex(std::string_view(kOracleKey, 32)));
    // Feedback is read before any chunk is processed, so it still holds the initial vector derived
    // from the key. Encrypting first would advance it.
    CbcxCipher cipher(reinterpret_cast<const std::uint8_t*>(key.data()));
    EXPECT_EQ(Hex(std::string_view(reinterpret_cast<const char*>(cipher.Feedback()), 16)),
              Hex(std::string_view(kOracleIV, 16)));
}

TEST(CipherOracleTest, CipherTextAgreesForEveryChunkShape) {
    // Without the fixed salt the key, and with it the cipher text, would change on every run and
    // could not match stored vectors.
    ScopedRandomSource fixedSalt(&OracleSalt);
    for (const OracleCase& c : kOracleCases) {
        const std::string plain = PlainText(c.size);
        const std::string container = EncryptBytes(plain);
        // The cipher text is exactly as long as the plain text, also when the size is not a
        // multiple of 16: no padding is added. The assertion stops the test before the pieces are
        // cut out.
        ASSERT_EQ(container.size(), kCryptSaltSize + plain.size()) << c.size;
        EXPECT_EQ(container.substr(0, kCryptSaltSize), std::string_view(kOracleSalt, kCryptSaltSize));
        EXPECT_TRUE(container.substr(kCryptSaltSize) == c.cipher) << "size " << c.size;
        EXPECT_TRUE(DecryptBytes(container) == plain) << "size " << c.size;
    }
}

TEST(CipherTest, ScriptsRoundTripThroughProjectFiles) {
    ScopedScriptedHost host;
    // The sizes cover an empty script, one whole block, a block plus 4 bytes, and 512 blocks plus
    // 5 bytes.
    for (int size : {0, 16, 20, 8197}) {
        const cl::ustring path = TempFile("roundtrip.zyr");
        const std::string plain = PlainText(size);
        cl::MemoryStream script(plain);
        ASSERT_TRUE(EncryptToFile(script, path, kFileID, kPassword));
        const std::string file = ReadFile(path);
        // The 29 bytes are the 13-byte identifier plus the 16-byte salt, so an empty script still
        // makes a 29-byte file.
        ASSERT_EQ(file.size(), 29u + static_cast<std::size_t>(size));
        EXPECT_EQ(file.substr(0, 13), "UVRO Zyr 1.55");
        cl::MemoryStream back;
        ASSERT_TRUE(DecryptFromFile(path, back, kPassword, kFileID));
        // The destination is rewound after loading, so a caller can read the script from its start
        // without seeking.
        EXPECT_EQ(back.Position(), 0);
        EXPECT_TRUE(back.Bytes() == plain) << size;
    }
    EXPECT_TRUE(host->Messages.empty());
}

// The save and the open hold a script to one bound, measured alike: the save
// never writes a file the open refuses as too large.
TEST(CipherTest, TheSaveAndTheOpenShareOneBound) {
    // The limit is inclusive: a script of exactly kMaxProjectScriptSize bytes still fits and one
    // byte more does not.
    const struct {
        std::int64_t size;
        bool fits;
    } bounds[] = {{0, true},
                  {kMaxProjectScriptSize - 1, true},
                  {kMaxProjectScriptSize, true},
                  {kMaxProjectScriptSize + 1, false}};
    for (const auto& b : bounds) EXPECT_EQ(ProjectScriptFits(b.size), b.fits) << b.size;
    ScopedScriptedHost host;
    for (int size : {0, 20, 8197}) {
        const cl::ustring path = TempFile("measure.zyr");
        cl::MemoryStream script(PlainText(size));
        ASSERT_TRUE(EncryptToFile(script, path, kFileID, kPassword));
        // Takes the fixed overhead off the file length: a file of 8226 bytes holds a script of
        // 8197.
        EXPECT_EQ(ScriptSizeOfProjectFile(static_cast<std::int64_t>(ReadFile(path).size())), size);
    }
}

TEST(CipherTest, TwoSavesGiveDifferentSaltsAndTheSameScript) {
    const std::string plain = "Project \"x\"\r\nEnd;\r\n";
    const std::string first = EncryptBytes(plain);
    const std::string second = EncryptBytes(plain);
    // No fixed source is installed here, so each save draws its own salt. As the key depends on
    // the salt, the cipher text after it differs too, although the script is the same.
    EXPECT_NE(first.substr(0, 16), second.substr(0, 16));
    EXPECT_NE(first.substr(16), second.substr(16));
    EXPECT_EQ(DecryptBytes(first), plain);
    EXPECT_EQ(DecryptBytes(second), plain);
}

TEST(CipherTest, ShortFilesFailToReadAndTheBareHeaderIsAnEmptyScript) {
    ScopedScriptedHost host;
    const cl::ustring path = TempFile("short.zyr");
    const std::string header = "UVRO Zyr 1.55" + std::string(16, '\x5a');
    // From 13 to 28 bytes the identifier is complete but the salt has between 0 and 15 of its 16
    // bytes. That raises a read error and is not taken for an empty script.
    for (std::size_t size = 13; size <= 28; ++size) {
        WriteFile(path, header.substr(0, size));
        cl::MemoryStream back;
        EXPECT_THROW(DecryptFromFile(path, back, kPassword, kFileID), cl::EReadError) << size;
    }
    // With all 29 bytes present there is nothing left to decrypt, so any salt value gives an empty
    // script.
    WriteFile(path, header);
    cl::MemoryStream back;
    EXPECT_TRUE(DecryptFromFile(path, back, kPassword, kFileID));
    EXPECT_EQ(back.Size(), 0);
    EXPECT_TRUE(host->Messages.empty());
}

TEST(CipherTest, IdentifierIsComparedOnMakerAndTypeWordsOnly) {
    const struct {
        const char* header;
        bool loads;
    } cases[] = {
        {"UVRO Zyr 1.55", true}, {"uvro zyr 0.01", true}, // another version, other letter case
        {"UVRO Zyr     ", true}, {"UVRO Abc 1.55", false}, {"XXXX Zyr 1.55", false},
    };
    ScopedRandomSource fixedSalt(&OracleSalt);
    // One encrypted body serves all the cases, so only the 13 header bytes decide whether a file
    // loads.
    const std::string body = EncryptBytes("Zyr;");
    for (const auto& c : cases) {
        // A new host for each case starts with an empty message list, so the count below belongs
        // to this load alone.
        ScopedScriptedHost host;
        const cl::ustring path = TempFile("id.zyr");
        WriteFile(path, std::string(c.header) + body);
        cl::MemoryStream back;
        EXPECT_EQ(DecryptFromFile(path, back, kPassword, kFileID), c.loads) << c.header;
        if (c.loads) {
            EXPECT_EQ(back.Bytes(), "Zyr;");
            EXPECT_TRUE(host->Messages.empty());
        } else {
            // Must be an assertion, because the lines below index the first message.
            ASSERT_EQ(host->Messages.size(), 1u) << c.header;
            EXPECT_EQ(host->Messages[0].Text, u"Invalid file identifier!\r\n\r\nFile cannot be loaded.");
            EXPECT_EQ(host->Messages[0].Type, mtError);
            EXPECT_TRUE(host->Messages[0].Buttons == TMsgDlgButtons{mbOK});
        }
    }
}

TEST(CipherTest, AMissingFileIsFalseWithoutAMessage) {
    ScopedScriptedHost host;
    cl::MemoryStream back;
    // Here false comes back silently, unlike the identifier mismatch, which also returns false but
    // shows an error. A caller that wants to report a missing file has to do so itself.
    EXPECT_FALSE(DecryptFromFile(TempFile("none.zyr"), back, kPassword, kFileID));
    EXPECT_TRUE(host->Messages.empty());
}

// A shorter identifier is filled up with spaces and a longer one is cut: "UVRO Zyr 1" has 10
// characters and gets 3 spaces, while "UVRO Zyr 1.55.1234" loses its last 5. The fixed width lets
// the reader find the salt at offset 13.
TEST(CipherTest, TheIdentifierIsAlwaysThirteenBytes) {
    const struct {
        cl::ustring id;
        std::string written;
    } cases[] = {
        {u"UVRO Zyr 1.55", "UVRO Zyr 1.55"},
        {u"UVRO Zyr 1", "UVRO Zyr 1   "},
        {u"UVRO Zyr 1.55.1234", "UVRO Zyr 1.55"},
    };
    for (const auto& c : cases) {
        const cl::ustring path = TempFile("idsize.zyr");
        cl::MemoryStream script(std::string_view("abc"));
        EncryptToFile(script, path, c.id, kPassword);
        const std::string file = ReadFile(path);
        ASSERT_EQ(file.size(), 13u + 16u + 3u);
        EXPECT_EQ(file.substr(0, 13), c.written);
        cl::MemoryStream back;
        // The identifier is passed as given, not in its padded or cut form, and must still match
        // what was written.
        EXPECT_TRUE(DecryptFromFile(path, back, kPassword, c.id));
        EXPECT_EQ(back.Bytes(), "abc");
    }
}

TEST(CipherTest, AFailingRandomGeneratorRefusesTheSaveAndKeepsTheOldFile) {
    const cl::ustring path = TempFile("keep.zyr");
    WriteFile(path, "previous project");
    ScopedRandomSource broken(&BrokenGenerator);
    cl::MemoryStream script(std::string_view("new script"));
    try {
        EncryptToFile(script, path, kFileID, kPassword);
        // Reached only if no exception was thrown, so a save that goes through unnoticed fails the
        // test.
        ADD_FAILURE() << "saved with a failing generator";
    } catch (const cl::Exception& error) {
        EXPECT_EQ(error.Message(), u"The random number generator failed. The project file was not saved.");
    }
    // The salt has to be obtained before the target file is opened for writing. Opening it first
    // would truncate the old project and then leave nothing in its place.
    EXPECT_EQ(ReadFile(path), "previous project");
    cl::MemoryStream dest;
    EXPECT_THROW(Encrypt(script, dest, kPassword), cl::Exception);
    // The stream version keeps the same order: nothing reaches the destination until the salt has
    // been drawn.
    EXPECT_EQ(dest.Size(), 0);
}

TEST(CipherTest, SourceAndDestinationMustDiffer) {
    // The 19 bytes are enough for a 16-byte salt and 3 bytes of data, so Decrypt cannot be failing
    // here merely because its input is too short.
    cl::MemoryStream stream(std::string_view("0123456789abcdefXYZ"));
    try {
        Encrypt(stream, stream, kPassword);
        ADD_FAILURE();
    } catch (const cl::EAssertionFailed& error) {
        EXPECT_EQ(error.Message(), u"Encrypt(), ASource must be distinct to ADest");
    }
    try {
        Decrypt(stream, stream, kPassword);
        ADD_FAILURE();
    } catch (const cl::EAssertionFailed& error) {
        EXPECT_EQ(error.Message(), u"Decrypt(), ASource must be distinct to ADest");
    }
}

// Whole blocks may follow one another, but a chunk that ends in a partial block closes the stream.
// Here 16 bytes are accepted, then 5, and the next 16 are refused. Callers that split a script
// must therefore use multiples of 16 for every chunk but the last.
TEST(CipherTest, NoDataIsAcceptedAfterAPartialBlock) {
    const std::string key(32, '\x01');
    CbcxCipher cipher(reinterpret_cast<const std::uint8_t*>(key.data()));
    std::uint8_t buffer[32] = {};
    // Source and destination are the same buffer, so the cipher is used in place here.
    cipher.EncryptChunk(buffer, buffer, 16);
    cipher.EncryptChunk(buffer, buffer, 5);
    EXPECT_THROW(cipher.EncryptChunk(buffer, buffer, 16), cl::EAssertionFailed);
}

} // namespace
