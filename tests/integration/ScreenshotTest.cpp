#include "tests/engine/render/VirtualDisplay.h"

#include <gtest/gtest.h>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;
};

bool Load(const std::filesystem::path& path, Picture& picture) {
    int channels = 0;
    unsigned char* pixels = stbi_load(path.c_str(), &picture.width, &picture.height, &channels, 3);
    if (!pixels) return false;
    picture.rgb.assign(pixels, pixels + static_cast<size_t>(picture.width) * picture.height * 3);
    stbi_image_free(pixels);
    return true;
}

size_t DistinctColours(const Picture& picture) {
    std::set<unsigned> colours;
    for (size_t i = 0; i + 2 < picture.rgb.size(); i += 3 * 7) {
        colours.insert(picture.rgb[i] << 16 | picture.rgb[i + 1] << 8 | picture.rgb[i + 2]);
    }
    return colours.size();
}

double MeanDifference(const Picture& a, const Picture& b) {
    double sum = 0.0;
    for (size_t i = 0; i < a.rgb.size(); ++i) sum += std::abs(int(a.rgb[i]) - int(b.rgb[i]));
    return sum / static_cast<double>(a.rgb.size());
}

// A command that plays the game in a window on the display and takes one screenshot; its data
// folder is its own, beside the picture.
std::string ShotCommand(const testing_support::VirtualDisplay& display, double atSecond,
                        const std::filesystem::path& picture) {
    const std::filesystem::path data = picture.parent_path() / (picture.stem().string() + "-data");
    return "DISPLAY=" + display.Name() + " ASAN_OPTIONS=detect_leaks=0 " + std::string(BRIM_EXECUTABLE) +
           " --autoplay --seed 1 --seconds " + std::to_string(atSecond + 0.5) + " --data-dir " + data.string() +
           " --screenshot " + picture.string() + " --screenshot-at " + std::to_string(atSecond) + " > " +
           (picture.parent_path() / (picture.stem().string() + ".log")).string() + " 2>&1";
}

// The bot's screenshot run goes by the game's own clock, one 1/60 s step a frame, so how loaded
// the machine is changes how long it takes, never what the picture shows.
TEST(ScreenshotTest, TwoMomentsOfPlayAreNeitherBlankNorEqualAndAMomentLooksTheSameEveryRun) {
    if (!testing_support::VirtualDisplay::Available()) GTEST_SKIP() << "Xvfb is not installed";
    // A folder of this run's own: two runs of the suite at once must not share pictures.
    std::string pattern = (std::filesystem::temp_directory_path() / "brim-screenshots-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path folder = pattern;
    const auto early = folder / "early.png";
    const auto again = folder / "again.png";
    const auto late = folder / "late.png";
    {
        // Two displays and two games at once, as parallel test runs start them.
        testing_support::VirtualDisplay first("1280x1024x24"), second("1280x1024x24");
        ASSERT_TRUE(first.Ready() && second.Ready()) << "Xvfb did not start";
        ASSERT_NE(first.Name(), second.Name());
        // (Appended piece by piece: g++ 12 at -O3 sees an overlap in "(" + a temporary that is not there.)
        std::string both = "(";
        both += ShotCommand(first, 4.0, early);
        both += ") & first=$!; ";
        both += ShotCommand(second, 4.0, again);
        both += "; second=$?; wait $first && [ $second = 0 ]";
        ASSERT_EQ(std::system(both.c_str()), 0) << "see the logs in " << folder;
        ASSERT_EQ(std::system(ShotCommand(first, 12.0, late).c_str()), 0) << "see " << (folder / "late.log");
    }
    Picture first, repeated, second;
    ASSERT_TRUE(Load(early, first));
    ASSERT_TRUE(Load(again, repeated));
    ASSERT_TRUE(Load(late, second));
    ASSERT_EQ(first.width, second.width);
    ASSERT_EQ(first.height, second.height);
    ASSERT_EQ(first.rgb.size(), repeated.rgb.size());
    // A drawn level, characters and HUD have many colours; a blank or cleared frame has one or two.
    // (A close fight fills much of the frame with flat-lit ground, so a few dozen is plenty.)
    EXPECT_GT(DistinctColours(first), 20u);
    EXPECT_GT(DistinctColours(second), 20u);
    EXPECT_GT(MeanDifference(first, second), 1.0);
    EXPECT_EQ(MeanDifference(first, repeated), 0.0) << "the same second of the same seed, drawn twice";
    std::filesystem::remove_all(folder);
}

}  // namespace
