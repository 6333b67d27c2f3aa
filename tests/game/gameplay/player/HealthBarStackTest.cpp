/*
 * Feeds piles of health bars to HealthBarUI::Stack, which moves them in place, and compares the
 * result with the untouched copy in the test parameter: size and x must survive, y may only
 * shrink, and no pair may still overlap.
 */
#include "game/gameplay/player/HealthBarUI.h"

#include <gtest/gtest.h>

#include <vector>

namespace game {
namespace {

engine::UiRect Bar(float x, float y) { return {{x - 30.0f, y - 4.0f}, {x + 30.0f, y + 4.0f}}; }

bool Overlap(const engine::UiRect& a, const engine::UiRect& b) {
    // The comparisons are strict, so bars that merely share an edge don't count as overlapping.
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

struct Pile {
    const char* what;
    std::vector<engine::UiRect> bars;
    std::vector<bool> stays;  // which bars keep their place
};

class HealthBarStack : public ::testing::TestWithParam<Pile> {};

TEST_P(HealthBarStack, NoTwoBarsOverlapAndTheLowestStays) {
    std::vector<engine::UiRect> bars = GetParam().bars;
    HealthBarUI::Stack(bars, HealthBarUI::kStackGap);
    for (size_t i = 0; i < bars.size(); ++i) {
        EXPECT_EQ(bars[i].Size(), GetParam().bars[i].Size()) << GetParam().what;
        EXPECT_EQ(bars[i].min.x, GetParam().bars[i].min.x) << GetParam().what << ": bars move only up";
        EXPECT_LE(bars[i].min.y, GetParam().bars[i].min.y) << GetParam().what << ": bars move only up";
        EXPECT_EQ(bars[i] == GetParam().bars[i], GetParam().stays[i]) << GetParam().what << " bar " << i;
        for (size_t j = i + 1; j < bars.size(); ++j) EXPECT_FALSE(Overlap(bars[i], bars[j])) << GetParam().what << " " << i << "/" << j;
    }
}

// In the chain the outer bars span x 70 to 130 and 170 to 230 and don't meet, but the middle one
// (120 to 180) has to rise clear of the last, and the first then has to rise clear of the middle
// one.
INSTANTIATE_TEST_SUITE_P(
    Piles, HealthBarStack,
    ::testing::Values(Pile{"apart", {Bar(100, 300), Bar(300, 300)}, {true, true}},
                      Pile{"melee", {Bar(100, 300), Bar(110, 302)}, {false, true}},
                      Pile{"three in a heap", {Bar(100, 300), Bar(105, 300), Bar(95, 301)}, {false, false, true}},
                      Pile{"a chain", {Bar(100, 300), Bar(150, 303), Bar(200, 306)}, {false, false, true}},
                      Pile{"above each other already", {Bar(100, 300), Bar(100, 320)}, {true, true}}));

}  // namespace
}  // namespace game
