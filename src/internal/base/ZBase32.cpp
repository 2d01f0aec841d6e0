#include "ZBase32.h"

#include "SoftAssert.h"

#include <array>
#include <cstdint>

namespace ZBase32 {
namespace {

constexpr char ALPHABET[] = "ybndrfg8ejkmcpqxot1uwisza345h769";
constexpr int BITS_PER_CHAR = 5;
constexpr int BITS_PER_BYTE = 8;
constexpr std::uint8_t NOT_IN_ALPHABET = 0xFF;

constexpr std::array<std::uint8_t, 256> makeDecodeTable()
{
    std::array<std::uint8_t, 256> table{};
    for (auto &value : table)
        value = NOT_IN_ALPHABET;
    for (std::uint8_t value = 0; value < 32; ++value)
        table[static_cast<unsigned char>(ALPHABET[value])] = value;
    return table;
}

constexpr std::array<std::uint8_t, 256> DECODE_TABLE = makeDecodeTable();

// Collects bits, most significant first, and hands them out in fixed-size pieces.
class BitQueue
{
public:
    void push(std::uint32_t value, int width)
    {
        m_bits = (m_bits << width) | value;
        m_count += width;
    }

    bool has(int width) const { return m_count >= width; }

    std::uint32_t take(int width)
    {
        m_count -= width;
        return (m_bits >> m_count) & ((1u << width) - 1);
    }

    // Left-aligns the remaining bits in a piece of the given width, low bits zero.
    std::uint32_t takeRest(int width)
    {
        const std::uint32_t rest = (m_bits & ((1u << m_count) - 1)) << (width - m_count);
        m_count = 0;
        return rest;
    }

    bool isEmpty() const { return m_count == 0; }

private:
    std::uint32_t m_bits = 0; // only the low m_count bits matter; never more than 12 are kept
    int m_count = 0;
};

} // namespace

QByteArray Encode(const QByteArray &data)
{
    QByteArray text;
    text.reserve((data.size() * BITS_PER_BYTE + BITS_PER_CHAR - 1) / BITS_PER_CHAR);
    BitQueue bits;
    for (const char byte : data) {
        bits.push(static_cast<unsigned char>(byte), BITS_PER_BYTE);
        while (bits.has(BITS_PER_CHAR))
            text.append(ALPHABET[bits.take(BITS_PER_CHAR)]);
    }
    if (!bits.isEmpty())
        text.append(ALPHABET[bits.takeRest(BITS_PER_CHAR)]);
    return text;
}

// A stream of 5-bit values read 8 bits at a time gives exactly what decoding each group of 8
// characters on its own would: 5 bytes per full group, floor(5k / 8) for a last group of k
// characters, nothing for a lone character.
QByteArray Decode(QByteArray text)
{
    const auto size = text.size();
    BASE_ASSERT(size, return {});

    text = text.toLower();
    QByteArray data;
    data.reserve(size * BITS_PER_CHAR / BITS_PER_BYTE);
    BitQueue bits;
    for (const char character : qAsConst(text)) {
        const std::uint8_t value = DECODE_TABLE[static_cast<unsigned char>(character)];
        if (value == NOT_IN_ALPHABET)
            continue;
        bits.push(value, BITS_PER_CHAR);
        if (bits.has(BITS_PER_BYTE))
            data.append(static_cast<char>(bits.take(BITS_PER_BYTE)));
    }
    return data;
}

} // namespace ZBase32
