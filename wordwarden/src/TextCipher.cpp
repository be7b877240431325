/*
 * Enciphers and deciphers buffers in place by adding or subtracting a stream of 32-bit key words.
 * SetKey must succeed first: it stretches the key, runs Mix to fill the table and sets the three
 * start indices. Walk then draws one key word per four bytes and rewrites the table as it goes, so
 * deciphering needs the table as it was when enciphering began, which a new SetKey with the same
 * key restores.
 */
#include "TextCipher.h"

#include <cstring>

namespace NsLexaSDK {

namespace {

// Horner's rule gives the same value modulo 2^32 as the sum of powers.
std::uint32_t Polynomial(const unsigned char* c, std::uint32_t x)
{
    // Bytes 1, 2, 3, 4 with x = 10 give 12341: the bytes are the coefficients of x^4 down to x,
    // and the constant term is 1.
    std::uint32_t value = c[0];
    for (int n = 1; n < 4; ++n) {
        value = value * x + c[n];
    }
    return value * x + 1u;
}

} // namespace

bool CTextCipher::SetKey(const unsigned char* key, int length)
{
    // The stretching below reads two neighbouring earlier bytes, so it needs a length of at least
    // 2; 48 is the size of expandedKey.
    if (!key || length < 2 || length > 48) {
        return false;
    }
    const auto size = static_cast<std::size_t>(length);
    std::memcpy(expandedKey.data(), key, size);
    for (std::size_t n = size; n < expandedKey.size(); ++n) {
        // Sums wrap at 256. A key of 1, 2 grows into 1, 2, 3, 5, 8 and so on.
        expandedKey[n] = static_cast<unsigned char>(expandedKey[n - size] + expandedKey[n - size + 1]);
    }
    unsigned char counter = 0;
    for (std::size_t n = 0; n < 32; ++n) {
        if (expandedKey[n] == 0) {
            expandedKey[n] = counter++;
        }
    }
    // The first 32 bytes serve Mix as coefficients, and the last 16 become its starting state, low
    // byte first.
    for (std::size_t m = 0; m < 4; ++m) {
        const unsigned char* s = &expandedKey[32 + 4 * m];
        mixState[m] = std::uint32_t(s[0]) | std::uint32_t(s[1]) << 8 | std::uint32_t(s[2]) << 16 |
                      std::uint32_t(s[3]) << 24;
    }
    for (int n = 0; n < 8; ++n) {
        Mix();
    }
    std::size_t filled = 0;
    // 12 rounds of 8 blocks of 4 words fill exactly the 384 words of the table; the block after
    // each round is discarded.
    for (int round = 0; round < 12; ++round) {
        for (int n = 0; n < 8; ++n) {
            const Block out = Mix();
            for (std::uint32_t word : out) {
                table[filled++] = word;
            }
        }
        Mix();
    }
    const std::uint32_t v = Mix()[3];
    i = static_cast<std::uint8_t>(v >> 24);
    j = static_cast<std::uint8_t>(v >> 16);
    k = static_cast<std::uint8_t>(v >> 8);
    // Walk writes only from index 128 up, so this word among the first 128 stays odd.
    table[v % 128] |= 1u;
    return true;
}

CTextCipher::Block CTextCipher::Mix()
{
    Block out{};
    Block t{};
    for (std::size_t m = 0; m < 4; ++m) {
        const std::uint32_t hi = mixState[m] >> 16;
        const std::uint32_t lo = mixState[m] & 0xFFFFu;
        const std::uint32_t a = Polynomial(&expandedKey[8 * m], hi);
        const std::uint32_t b = Polynomial(&expandedKey[8 * m + 4], lo);
        // The low halves of both results go out, while the high halves stay in t for the next
        // state.
        out[m] = (a << 16) | (b & 0xFFFFu);
        t[m] = (a & 0xFFFF0000u) | (b >> 16);
    }
    // Moves t along by one 16-bit half across all four words, so each new word joins halves from
    // two neighbours.
    mixState[0] = (t[3] << 16) | (t[0] >> 16);
    mixState[1] = (t[0] << 16) | (t[1] >> 16);
    mixState[2] = (t[1] << 16) | (t[2] >> 16);
    mixState[3] = (t[2] << 16) | (t[3] >> 16);
    return out;
}

bool CTextCipher::Encipher(unsigned char* buffer, std::size_t length)
{
    return Walk(buffer, length, true);
}

bool CTextCipher::Decipher(unsigned char* buffer, std::size_t length)
{
    return Walk(buffer, length, false);
}

bool CTextCipher::Walk(unsigned char* buffer, std::size_t length, bool encipher)
{
    if (length == 0) {
        return true;
    }
    if (!buffer) {
        return false;
    }
    // Working copies: each call starts from the indices SetKey chose, while its changes to the
    // table remain.
    std::uint8_t wi = i;
    std::uint8_t wj = j;
    std::uint8_t wk = k;
    for (std::size_t at = 0; at < length; at += 4) {
        // The last step may cover 1 to 3 bytes. The low bytes of a sum or difference do not depend
        // on higher ones, so a short tail still deciphers correctly.
        const std::size_t bytes = length - at < 4 ? length - at : 4;
        std::uint32_t word = 0;
        for (std::size_t n = 0; n < bytes; ++n) {
            word |= std::uint32_t(buffer[at + n]) << (8 * n);
        }
        const std::uint32_t a = B(wj);
        const std::uint8_t m = static_cast<std::uint8_t>(wj + wk);
        const std::uint32_t b = table[wi];
        const std::uint32_t c = B(m);
        const std::uint32_t keyWord = a + c;
        // a, b and c are copies taken before this write, since table[wi] and B(m) can be the same
        // cell.
        B(m) = b + c;
        word = encipher ? word + keyWord : word - keyWord;
        for (std::size_t n = 0; n < bytes; ++n) {
            buffer[at + n] = static_cast<unsigned char>(word >> (8 * n));
        }
        ++wi;
        wj = static_cast<std::uint8_t>(m + c);
        wk = static_cast<std::uint8_t>(b + c);
    }
    return true;
}

} // namespace NsLexaSDK
