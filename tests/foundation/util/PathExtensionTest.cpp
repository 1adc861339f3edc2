/*
 * Checks the joining of path parts, through a table of part lists and once through a braced list.
 */
#include "foundation/util/PathExtension.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Qev::Extensions::PathExtension;

struct CombineCase {
    std::vector<std::string> parts;
    std::string expected;
};

class CombineTest : public ::testing::TestWithParam<CombineCase> {};

TEST_P(CombineTest, JoinsParts) { EXPECT_EQ(PathExtension::Combine(GetParam().parts), GetParam().expected); }

// Each joint ends up with a single separator, however many the two sides bring. Empty parts add
// none, and a part after an empty first one loses its leading slash, so the result is relative.
// Backslashes are kept as they are.
INSTANTIATE_TEST_SUITE_P(
    Cases, CombineTest,
    ::testing::Values(
        // The save root and the cross-slot folder: Const lands under the root, not at "/Const/".
        CombineCase{{"/data/saveData/", "/Const/"}, "/data/saveData/Const/"},
        CombineCase{{"a", "b"}, "a/b"}, CombineCase{{"a/", "b"}, "a/b"}, CombineCase{{"a", "//b"}, "a/b"},
        CombineCase{{"/root", "x"}, "/root/x"}, CombineCase{{"/a", "b", "/c/"}, "/a/b/c/"},
        CombineCase{{"/a", ""}, "/a"}, CombineCase{{"", "b"}, "b"}, CombineCase{{"", "/b"}, "b"},
        CombineCase{{"a\\", "\\b"}, "a\\b"}, CombineCase{{"a"}, "a"}, CombineCase{{}, ""}));

TEST(CombineListTest, InitializerListMatchesVector) {
    EXPECT_EQ(PathExtension::Combine({"/x/", "/y", "z.data"}), "/x/y/z.data");
}

}  // namespace
