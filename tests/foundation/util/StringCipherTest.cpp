/*
 * Checks a text cipher that XORs each UTF-16 unit with a repeating key. Applying it twice with the
 * same key returns the text, so one function serves both ways.
 */
#include "foundation/util/StringCipher.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Qev::Extensions::XOREncryptOrDecrypt;

TEST(StringCipherTest, XorsEachUnitWithTheRepeatingKey) {
    const std::u16string out = XOREncryptOrDecrypt(u"abcd", u"ab");
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[0], 0);  // a ^ a
    EXPECT_EQ(out[1], 0);  // b ^ b
    // The key has two units, so the third letter starts again at its first.
    EXPECT_EQ(out[2], u'c' ^ u'a');
    EXPECT_EQ(out[3], u'd' ^ u'b');
}

TEST(StringCipherTest, SameCallDeciphers) {
    // Includes an accented letter and a character stored as two units.
    const std::u16string text = u"{\"value\":\"caf\u00e9 \U0001F9EA\"}";
    const std::u16string key = u"wuxdamqa";
    const std::u16string once = XOREncryptOrDecrypt(text, key);
    EXPECT_NE(once, text);
    EXPECT_EQ(XOREncryptOrDecrypt(once, key), text);
}

TEST(StringCipherTest, AsciiKeyKeepsSurrogatePairsPaired) {
    // The key changes only the low seven bits, so the bits that mark each half stay: 0xD83E
    // becomes 0xD841 and 0xDDEA becomes 0xDD95.
    const std::u16string once = XOREncryptOrDecrypt(u"\U0001F9EA", u"\x7f\x7f");
    ASSERT_EQ(once.size(), 2u);
    EXPECT_TRUE(once[0] >= 0xD800 && once[0] <= 0xDBFF);
    EXPECT_TRUE(once[1] >= 0xDC00 && once[1] <= 0xDFFF);
}

TEST(StringCipherTest, EmptyKeyOrTextChangesNothing) {
    EXPECT_EQ(XOREncryptOrDecrypt(u"abc", u""), u"abc");
    EXPECT_EQ(XOREncryptOrDecrypt(u"", u"key"), u"");
}

}  // namespace
