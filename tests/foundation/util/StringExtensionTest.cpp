/*
 * Literal input and output pairs pin down substring removal, scanned once from the left, and an
 * upper-casing that changes ASCII letters alone.
 */
#include "foundation/util/StringExtension.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Qev::Extensions::StringExtension;

struct RemoveCase {
    std::string text;
    std::string toRemove;
    std::string expected;
};

TEST(StringExtensionTest, RemoveTakesOutEveryOccurrenceFromTheLeft) {
    // In "aaa" the scan takes "aa" and resumes after it, leaving "a". Text joined up by a removal
    // is not searched again, and an empty toRemove must return the text unchanged instead of
    // matching forever.
    const RemoveCase cases[] = {
        {"CELL_Stem", "CELL_", "Stem"},
        {"Stem", "CELL_", "Stem"},
        {"GA_FEED_GA_", "GA_", "FEED_"},
        {"aaa", "aa", "a"},
        {"abcabc", "abc", ""},
        {"", "x", ""},
        {"VAR_", "VAR_VAR_", "VAR_"},
        {"CELL_Stem", "", "CELL_Stem"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringExtension::Remove(c.text, c.toRemove), c.expected) << c.text << " - " << c.toRemove;
}

TEST(StringExtension, ToUpperRaisesOnlyAsciiLetters) {
    EXPECT_EQ(StringExtension::ToUpper("Stem cell 2b"), "STEM CELL 2B");
    EXPECT_EQ(StringExtension::ToUpper("DIFFERENTIATE_Neuron"), "DIFFERENTIATE_NEURON");
    EXPECT_EQ(StringExtension::ToUpper(""), "");
    // Bytes of other scripts pass through untouched, so names keep their accents' encoding.
    EXPECT_EQ(StringExtension::ToUpper("jos\xc3\xa9"), "JOS\xc3\xa9");
}

}  // namespace
