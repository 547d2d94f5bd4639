/*
 * Estimates the size of a paragraph without a font. Each character gets a width from its first
 * UTF-8 byte, and a greedy pass over all spans breaks lines at feeds and at the wrap width.
 */
#include "engine/devices/TextDevice.h"

namespace engine {
namespace {

struct Guess {
    /// As a share of the font size.
    float width;
    bool mayBreakAfter;
};

/// From the first byte of a character in UTF-8.
Guess GuessCharacter(unsigned char first)
{
    constexpr unsigned char THAI = 0xE0;
    // Lead bytes from 0xE3 up start the characters from U+3000 on, such as kana and Chinese
    // characters, which may break anywhere.
    constexpr unsigned char FIRST_EAST_ASIAN = 0xE3;
    if (first == ' ')
        return {0.28f, true};
    if (first == THAI)
        return {0.45f, true};
    if (first >= FIRST_EAST_ASIAN)
        return {1, true};
    if (std::string_view("fijlrtI1.,:;!'").find(static_cast<char>(first)) != std::string_view::npos)
        return {0.32f, false};
    return {first >= 'A' && first <= 'Z' ? 0.68f : 0.59f, false};
}

bool ContinuesCharacter(unsigned char byte)
{
    // The later bytes of a UTF-8 character have the form 10xxxxxx; skipping them counts each
    // character once.
    return (byte & 0xC0) == 0x80;
}

} // namespace

TextMetrics TextDevice::Measure(const Paragraph& paragraph)
{
    float widest = 0;
    float line = 0;
    float word = 0;
    int lineCount = 1;
    // `carried` is the width of the unfinished word that moves down to the new line, so it is
    // taken off the old one.
    const auto breakLine = [&](float carried) {
        widest = std::max(widest, line - carried);
        line = word = carried;
        ++lineCount;
    };
    for (const TextSpan& span : paragraph.spans) {
        for (const unsigned char byte : span.text) {
            if (byte == '\n')
                breakLine(0);
            if (byte == '\n' || ContinuesCharacter(byte))
                continue;
            const Guess guess = GuessCharacter(byte);
            const float width = guess.width * paragraph.fontSize;
            const bool overflows = paragraph.wrapWidth > 0 && line + width > paragraph.wrapWidth;
            // A space that does not fit ends the line and is dropped, so the next line does not
            // begin with it.
            if (overflows && byte == ' ') {
                breakLine(0);
                continue;
            }
            // When the word fills the line from its start, breaking would gain nothing, so it
            // sticks out. With size 10 and wrap width 25, "aa bb" reaches 20.5 at the first b; the
            // second would make 26.4, so 5.9 is carried over and the first line measures 14.6.
            if (overflows && word < line)
                breakLine(word);
            line += width;
            word = guess.mayBreakAfter ? 0 : word + width;
        }
    }
    return {{std::max(widest, line), static_cast<float>(lineCount) * LINE_HEIGHT * paragraph.fontSize}};
}

} // namespace engine
