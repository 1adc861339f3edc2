/*
 * XORs unit i with key unit i modulo the key length, so a second pass cancels the first.
 */
#include "foundation/util/StringCipher.h"

namespace Qev::Extensions {

std::u16string XOREncryptOrDecrypt(std::u16string_view text, std::u16string_view key) {
    std::u16string result(text);
    // Also keeps the modulo below from dividing by zero.
    if (key.empty()) return result;
    const std::size_t keyLength = key.size();
    for (std::size_t i = 0; i < result.size(); ++i)
        result[i] = static_cast<char16_t>(result[i] ^ key[i % keyLength]);
    return result;
}

}  // namespace Qev::Extensions
