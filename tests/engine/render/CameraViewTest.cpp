/*
 * Checks the mapping between world points and screen points of a CameraView, in both directions
 * and for both projections. The parameterised tests use one turned and tilted view, so that a
 * mix-up of axes or signs shows; the last test uses a default view and works out by hand where
 * points on the screen's edges must land. Screen points have their origin at the top left and
 * carry the depth in z.
 */
#include "engine/render/CameraView.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// A portrait screen, so width and height cannot be swapped unnoticed; the aspect is 540 / 960 =
// 0.5625.
constexpr glm::vec2 kScreen(540, 960);

struct LensCase {
    std::string Name;
    ProjectionMode Projection;
};

class CameraViewTest : public ::testing::TestWithParam<LensCase> {
protected:
    CameraView View() const {
        CameraView view;
        view.Projection = GetParam().Projection;
        view.Position = {1, 2, 3};
        // Turned a quarter to look along +X (right is then -Z) and tipped down a little.
        view.Rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)) * glm::angleAxis(glm::radians(10.0f), glm::vec3(1, 0, 0));
        view.Aspect = kScreen.x / kScreen.y;
        return view;
    }
};

TEST_P(CameraViewTest, ScreenPointsKeepRightRightAndUpUp) {
    const CameraView view = View();
    const glm::vec3 ahead = view.Position + view.Forward() * 10.0f;
    const glm::vec3 centre = view.WorldToScreenPoint(ahead, kScreen);
    EXPECT_NEAR(centre.x, kScreen.x / 2, 1e-2f);
    EXPECT_NEAR(centre.y, kScreen.y / 2, 1e-2f);
    // z is the distance along the view direction in world units, not a normalised depth.
    EXPECT_NEAR(centre.z, 10.0f, 1e-4f);
    const glm::vec3 right = view.WorldToScreenPoint(ahead + view.Rotation * glm::vec3(1, 0, 0), kScreen);
    const glm::vec3 up = view.WorldToScreenPoint(ahead + view.Rotation * glm::vec3(0, 1, 0), kScreen);
    EXPECT_GT(right.x, centre.x);
    EXPECT_NEAR(right.y, centre.y, 1e-2f);
    EXPECT_LT(up.y, centre.y) << "screen y runs down";
    // A point behind the camera is told apart by its negative z.
    EXPECT_LT(view.WorldToScreenPoint(view.Position - view.Forward(), kScreen).z, 0.0f);
}

TEST_P(CameraViewTest, RayThroughAProjectedPointMeetsThePoint) {
    const CameraView view = View();
    for (const glm::vec3 point : {glm::vec3(12, 0, 3), glm::vec3(8, 4, -1), glm::vec3(20, -3, 6)}) {
        const glm::vec3 screen = view.WorldToScreenPoint(point, kScreen);
        const Ray ray = view.ScreenPointToRay(glm::vec2(screen), kScreen);
        EXPECT_NEAR(glm::length(ray.Direction), 1.0f, 1e-4f);
        // Measured from the ray's own origin, because orthographic rays are parallel and start at
        // different points.
        const glm::vec3 toPoint = point - ray.Origin;
        const float along = glm::dot(toPoint, ray.Direction);
        EXPECT_GT(along, 0.0f);
        // Taking away the part along the ray leaves the perpendicular offset, whose length is the
        // distance from the point to the ray.
        EXPECT_NEAR(glm::length(toPoint - ray.Direction * along), 0.0f, 1e-2f) << GetParam().Name;
    }
}

INSTANTIATE_TEST_SUITE_P(Lenses, CameraViewTest,
                         ::testing::Values(LensCase{"Perspective", ProjectionMode::Perspective},
                                           LensCase{"Orthographic", ProjectionMode::Orthographic}),
                         [](const auto& info) { return info.param.Name; });

TEST(CameraViewLensTest, FieldOfViewAndOrthographicSizeSpanTheScreenHeight) {
    CameraView view;
    view.Aspect = kScreen.x / kScreen.y;
    view.FieldOfView = 90.0f;
    // At distance d a 90 degree lens sees d above the axis: that point lands on the top edge.
    EXPECT_NEAR(view.WorldToScreenPoint({0, 5, 5}, kScreen).y, 0.0f, 1e-2f);
    view.Projection = ProjectionMode::Orthographic;
    view.OrthographicSize = 4.0f;
    // An orthographic size of 4 is half the visible height, so y = -4 lands on the bottom edge,
    // 960, whatever its depth.
    EXPECT_NEAR(view.WorldToScreenPoint({0, -4, 50}, kScreen).y, kScreen.y, 1e-2f);
    // Half the width is 4 * 0.5625 = 2.25 units, which lands on the right edge, 540.
    EXPECT_NEAR(view.WorldToScreenPoint({4 * view.Aspect, 0, 2}, kScreen).x, kScreen.x, 1e-2f);
    // Nonsense lenses still give finite matrices.
    view.OrthographicSize = 0.0f;
    // The far plane now lies in front of the near one, while the zero size and zero aspect would
    // each put a zero divisor in a plain orthographic matrix.
    view.NearClip = 5.0f;
    view.FarClip = 1.0f;
    view.Aspect = 0.0f;
    const glm::mat4 projection = view.ProjectionMatrix();
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) EXPECT_TRUE(std::isfinite(projection[i][j]));
}

}  // namespace
}  // namespace engine
