#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace NsLexaSDK {

// The stream cipher of the library's enciphered text files, on 32-bit little-endian words.
class CTextCipher
{
public:
    // Key of 2 to 48 bytes.
    bool SetKey(const unsigned char* key, int length);
    bool Encipher(unsigned char* buffer, std::size_t length);
    bool Decipher(unsigned char* buffer, std::size_t length);

private:
    using Block = std::array<std::uint32_t, 4>;

    Block Mix();
    bool Walk(unsigned char* buffer, std::size_t length, bool encipher);
    std::uint32_t& B(std::uint8_t x) { return table[128 + x]; }

    std::array<std::uint32_t, 384> table{};
    std::array<unsigned char, 48> expandedKey{};
    Block mixState{};
    std::uint8_t i = 0;
    std::uint8_t j = 0;
    std::uint8_t k = 0;
};

} // namespace NsLexaSDK
