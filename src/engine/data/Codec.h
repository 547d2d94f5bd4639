#pragma once

#include <optional>
#include <string>
#include <string_view>

// Bytes are held in strings. What cannot be decoded gives none.
namespace engine {

std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

inline constexpr std::size_t AES_KEY_SIZE = 32;
/// AES-256 in ECB mode with PKCS#7 padding. A key of another size throws.
std::string AesEncrypt(std::string_view bytes, std::string_view key);
std::optional<std::string> AesDecrypt(std::string_view bytes, std::string_view key);

std::string Gzip(std::string_view bytes);
std::optional<std::string> Gunzip(std::string_view bytes);

/// Escapes everything but letters, digits and "-._~".
std::string PercentEncode(std::string_view text);

} // namespace engine
