/*
 * Turns bytes into AES-256 ciphertext or Base64 text and back, through OpenSSL. `Encrypt` and
 * `Decrypt` are one routine, `Run`, with the direction as a flag. The Base64 pair stands apart
 * from it, and nothing is kept between calls.
 */
#include "engine/platform/Cipher.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace engine::Cipher {
namespace {

constexpr std::size_t kKeySize = 32;
constexpr std::size_t kBlockSize = 16;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Room(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string Run(std::string_view input, std::string_view key, bool encrypts) {
    // OpenSSL takes 32 bytes from the pointer whatever the length, so a shorter key would be read
    // past its end.
    if (key.size() != kKeySize) throw std::runtime_error("The cipher key is not 32 bytes long");
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(),
                                                                             EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes: 5 bytes encrypt to 16, and 16 to 32.
    std::string output(input.size() + kBlockSize, '\0');
    int body = 0, tail = 0;
    // The final step writes after the `body` bytes already there; when decrypting, it also checks
    // the padding.
    const bool isDone =
        EVP_CipherInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, Bytes(key), nullptr, encrypts) &&
        EVP_CipherUpdate(context.get(), Room(output), &body, Bytes(input), static_cast<int>(input.size())) &&
        EVP_CipherFinal_ex(context.get(), Room(output) + body, &tail);
    if (!isDone) throw std::runtime_error("The text does not decrypt");
    output.resize(body + tail);
    return output;
}

}  // namespace

std::string Encrypt(std::string_view plain, std::string_view key) {
    return Run(plain, key, true);
}

std::string Decrypt(std::string_view encrypted, std::string_view key) {
    return Run(encrypted, key, false);
}

std::string ToBase64(std::string_view bytes) {
    // Four characters for every three bytes begun, and one for the library's closing zero: 4 bytes
    // need 9, cut to 8 below.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Room(text), Bytes(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::string FromBase64(std::string_view text) {
    // For text that is all white space the search gives `npos`, and adding 1 wraps to 0, which
    // leaves it empty.
    text = text.substr(0, text.find_last_not_of(" \t\r\n") + 1);
    std::string bytes(text.size(), '\0');
    const int size = EVP_DecodeBlock(Room(bytes), Bytes(text), static_cast<int>(text.size()));
    // The library counts the padding as data.
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=');
    // Bad input gives -1, which is below any padding. "TQ==" gives 3, less 2, so one byte.
    if (size < padding) throw std::runtime_error("The text is not Base64");
    bytes.resize(size - padding);
    return bytes;
}

}  // namespace engine::Cipher
