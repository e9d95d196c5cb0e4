#pragma once

#include <string>

// Each of these throws on input that it cannot take.
namespace engine::Cipher {

// AES-256 in ECB mode with PKCS7 padding. The key is 32 bytes.
std::string Encrypt(std::string_view plain, std::string_view key);
std::string Decrypt(std::string_view encrypted, std::string_view key);

std::string ToBase64(std::string_view bytes);
std::string FromBase64(std::string_view text);

}  // namespace engine::Cipher
