/*
 * Vector rotation is checked against a known quarter turn and against glm's own product, within a
 * small tolerance because float trigonometry is inexact.
 */
#include "foundation/util/Vector3Extensions.h"

#include <gtest/gtest.h>

#include <glm/gtc/constants.hpp>

namespace {

using Qev::Extensions::Vector3Extensions;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST(Vector3ExtensionsTest, QuarterTurnAboutUpTurnsXIntoY) {
    const glm::quat quarter = glm::angleAxis(glm::half_pi<float>(), glm::vec3(0, 0, 1));
    ExpectNear(Vector3Extensions::RotateByQuaternion({1, 0, 0}, quarter), {0, 1, 0});
}

TEST(Vector3ExtensionsTest, MatchesQuaternionTimesVector) {
    // With glm's default constructor w comes first, so w is 0.3. Normalising matters because
    // shortcut rotation formulas agree only for unit quaternions.
    const glm::quat q = glm::normalize(glm::quat(0.3f, -0.5f, 0.7f, 0.2f));
    const glm::vec3 v(1.5f, -2.0f, 0.25f);
    ExpectNear(Vector3Extensions::RotateByQuaternion(v, q), q * v);
}

}  // namespace
