#pragma once

#include <string>
#include <string_view>

namespace Qev::Extensions {

// Repeating-key XOR on 16-bit text units; the same call enciphers and deciphers. The result has
// the text's length. An empty key cannot encipher anything: the text comes back unchanged.
// Keep the key's units below 128 so every result unit stays in its plain unit's block of 128
// (surrogate pairs stay pairs and the text stays encodable as UTF-8).
std::u16string XOREncryptOrDecrypt(std::u16string_view text, std::u16string_view key);

}  // namespace Qev::Extensions
