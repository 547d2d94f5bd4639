/*
 * Converts byte strings to and from Base64, AES and gzip, and escapes text for URLs. OpenSSL does
 * the first two and zlib the third; both AES directions share `RunAes`, and both gzip directions
 * share `Pump`. These helpers return none on failure. The decoders hand that on to the caller,
 * while the encoders unwrap it with `value()`, so a failure there throws
 * `std::bad_optional_access`.
 */
#include "engine/data/Codec.h"

#include "engine/base/Failure.h"

#include <openssl/evp.h>
#define ZLIB_CONST
#include <zlib.h>

namespace engine {
namespace {

constexpr std::size_t AES_BLOCK_SIZE = 16;
/// The largest window, in a gzip frame.
constexpr int GZIP_WINDOW_BITS = MAX_WBITS + 16;

const unsigned char* In(std::string_view bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes)
{
    return reinterpret_cast<unsigned char*>(bytes.data());
}

// Compares ASCII ranges, so the result does not depend on the locale, and bytes above 127 are
// simply not alphanumeric.
bool IsAlphanumeric(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

std::optional<std::string> RunAes(std::string_view bytes, std::string_view key, bool encrypt)
{
    // OpenSSL gets only a pointer to the key and reads 32 bytes from it, whatever the view's size.
    if (key.size() != AES_KEY_SIZE)
        throw Failure("an AES-256 key has 32 bytes");
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes when encrypting: 5 bytes become 16, and 32 become 48.
    std::string result(bytes.size() + AES_BLOCK_SIZE, '\0');
    int length = 0;
    int tail = 0;
    // When decrypting, the final step fails if the input is not whole blocks or the padding is
    // malformed, as a wrong key usually makes it.
    if (!EVP_CipherInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, In(key), nullptr, encrypt) ||
        !EVP_CipherUpdate(context.get(), Out(result), &length, In(bytes), static_cast<int>(bytes.size())) ||
        !EVP_CipherFinal_ex(context.get(), Out(result) + length, &tail))
        return std::nullopt;
    result.resize(length + tail);
    return result;
}

/// Pumps all of `bytes` through a zlib stream. None unless the stream comes to its end.
std::optional<std::string> Pump(z_stream& stream, std::string_view bytes, int (*step)(z_streamp, int), int flush)
{
    stream.next_in = In(bytes);
    stream.avail_in = static_cast<uInt>(bytes.size());
    std::string result;
    std::string chunk(1 << 16, '\0');
    int status = Z_OK;
    // Each round offers an empty 64 KiB chunk and keeps the part that was filled. A truncated gzip
    // text ends the loop too: with no input left the step makes no progress and returns
    // Z_BUF_ERROR, so the result is none.
    while (status == Z_OK) {
        stream.next_out = Out(chunk);
        stream.avail_out = static_cast<uInt>(chunk.size());
        status = step(&stream, flush);
        result.append(chunk, 0, chunk.size() - stream.avail_out);
    }
    return status == Z_STREAM_END ? std::optional(std::move(result)) : std::nullopt;
}

} // namespace

std::string ToBase64(std::string_view bytes)
{
    // Every 3 bytes or part of them give 4 digits, and EVP_EncodeBlock also writes a closing NUL:
    // 4 bytes need 8 + 1. The resize drops the NUL.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text)
{
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    // For a text of nothing but `=`, or an empty one, npos + 1 wraps to 0.
    const std::size_t length = digits.find_last_not_of('=') + 1;
    const std::size_t padding = digits.size() - length;
    const auto isDigit = [](char c) { return IsAlphanumeric(c) || c == '+' || c == '/'; };
    if (digits.size() % 4 != 0 || padding > 2 ||
        !std::ranges::all_of(std::string_view(digits).substr(0, length), isDigit))
        return std::nullopt;
    // EVP_DecodeBlock decodes padding as zero bytes, which are cut off afterwards: "QUI=" gives 3
    // bytes, less 1 for the padding, so "AB".
    std::string bytes(digits.size() / 4 * 3, '\0');
    EVP_DecodeBlock(Out(bytes), In(digits), static_cast<int>(digits.size()));
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string AesEncrypt(std::string_view bytes, std::string_view key)
{
    return RunAes(bytes, key, true).value();
}

std::optional<std::string> AesDecrypt(std::string_view bytes, std::string_view key)
{
    return RunAes(bytes, key, false);
}

std::string Gzip(std::string_view bytes)
{
    constexpr int MEMORY_LEVEL = 8;
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GZIP_WINDOW_BITS, MEMORY_LEVEL, Z_DEFAULT_STRATEGY);
    auto packed = Pump(stream, bytes, deflate, Z_FINISH);
    deflateEnd(&stream);
    return std::move(packed).value();
}

std::optional<std::string> Gunzip(std::string_view bytes)
{
    z_stream stream{};
    inflateInit2(&stream, GZIP_WINDOW_BITS);
    auto unpacked = Pump(stream, bytes, inflate, Z_NO_FLUSH);
    inflateEnd(&stream);
    return unpacked;
}

std::string PercentEncode(std::string_view text)
{
    std::string encoded;
    for (const char c : text) {
        if (IsAlphanumeric(c) || std::string_view("-._~").find(c) != std::string_view::npos)
            encoded += c;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

} // namespace engine
