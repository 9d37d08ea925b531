/*
 * Encrypts a text into a file and recovers it again. Write finds or creates the key, draws a fresh
 * nonce and stores nonce, tag and cipher text together; Read cuts the same layout apart and hands
 * out the text only once the tag has matched. A Cipher serves one message: construct it, call
 * Apply once, then end with MakeTag or MatchesTag, whichever fits its direction.
 */
#include "platform/SealedFile.h"

#include "platform/Files.h"

#include <memory>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <stdexcept>

namespace Com::Brenmoor {
namespace {

// A sealed file is the nonce, the authentication tag and the cipher text, in that order.
constexpr std::size_t KeySize = 32;
// This is OpenSSL's default nonce length for GCM, which is why Cipher never sets one.
constexpr std::size_t NonceSize = 12;
constexpr std::size_t TagSize = 16;

unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

void Require(bool succeeded) {
    if (!succeeded) {
        throw std::runtime_error("The encryption library failed");
    }
}

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    Require(RAND_bytes(Bytes(bytes), static_cast<int>(count)) == 1);
    return bytes;
}

class Cipher {
public:
    enum Direction { Decrypt = 0, Encrypt = 1 };

    Cipher(Direction direction, std::string_view key, std::string_view nonce) {
        Require(context &&
                EVP_CipherInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, Bytes(key), Bytes(nonce), direction) == 1);
    }

    std::string Apply(std::string_view input) {
        std::string output(input.size(), '\0');
        int written = 0;
        Require(EVP_CipherUpdate(context.get(), Bytes(output), &written, Bytes(input),
                                 static_cast<int>(input.size())) == 1);
        return output;
    }

    /// Ends an encryption.
    std::string MakeTag() {
        std::string tag(TagSize, '\0');
        Require(Finish() && EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, TagSize, tag.data()) == 1);
        return tag;
    }

    /// Ends a decryption.
    bool MatchesTag(std::string tag) {
        // The tag has to be set before finishing, because finishing a decryption is what compares
        // it.
        return EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, TagSize, tag.data()) == 1 && Finish();
    }

private:
    bool Finish() {
        unsigned char rest[EVP_MAX_BLOCK_LENGTH];
        int written = 0;
        return EVP_CipherFinal_ex(context.get(), rest, &written) == 1;
    }

    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context{EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free};
};

} // namespace

// The key's path is built from the member because the parameter has been moved from; this needs
// file declared before keyFile.
SealedFile::SealedFile(std::filesystem::path path) : file(std::move(path)), keyFile(file.string() + ".key") {}

std::optional<std::string> SealedFile::Read() const {
    const std::string sealed = ReadFile(file);
    const std::optional<std::string> key = ReadKey();
    // Nonce and tag alone take 12 + 16 = 28 bytes, which is also the size of a sealed empty text.
    if (!key || sealed.size() < NonceSize + TagSize) {
        return std::nullopt;
    }
    Cipher cipher(Cipher::Decrypt, *key, sealed.substr(0, NonceSize));
    std::string content = cipher.Apply(sealed.substr(NonceSize + TagSize));
    if (!cipher.MatchesTag(sealed.substr(NonceSize, TagSize))) {
        return std::nullopt;
    }
    return content;
}

void SealedFile::Write(std::string_view content) const {
    std::optional<std::string> key = ReadKey();
    if (!key) {
        key = RandomBytes(KeySize);
        // Stored before the content, so that a failure in between leaves no file sealed under a
        // key that was never kept.
        ReplaceFile(keyFile, *key);
    }
    const std::string nonce = RandomBytes(NonceSize);
    Cipher cipher(Cipher::Encrypt, *key, nonce);
    // Encrypted in a statement of its own: the tag exists only after all the text has passed
    // through the cipher.
    const std::string cipherText = cipher.Apply(content);
    ReplaceFile(file, nonce + cipher.MakeTag() + cipherText);
}

std::optional<std::string> SealedFile::ReadKey() const {
    if (!std::filesystem::exists(keyFile)) {
        return std::nullopt;
    }
    const std::string key = ReadFile(keyFile);
    // The cipher reads 32 bytes whatever the string's length, so a key of another size counts as
    // missing.
    return key.size() == KeySize ? std::optional(key) : std::nullopt;
}

} // namespace Com::Brenmoor
