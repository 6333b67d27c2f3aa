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

// Plays the game in a window on a virtual display and takes one screenshot.
bool ShootOnce(const std::filesystem::path& folder, double atSecond, const std::filesystem::path& picture) {
    const std::string command = "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 1280x1024x24' " +
                                std::string(BRIM_EXECUTABLE) + " --autoplay --seed 1 --seconds " +
                                std::to_string(atSecond + 0.5) + " --data-dir " + (folder / "data").string() +
                                " --screenshot " + picture.string() + " --screenshot-at " + std::to_string(atSecond) +
                                " > " + (folder / "run.log").string() + " 2>&1";
    return std::system(command.c_str()) == 0;
}

// A virtual display that two runs start at the same moment may fail to come up: try again once.
bool Shoot(const std::filesystem::path& folder, double atSecond, const std::filesystem::path& picture) {
    return ShootOnce(folder, atSecond, picture) || ShootOnce(folder, atSecond, picture);
}

TEST(ScreenshotTest, TwoMomentsOfPlayAreNeitherBlankNorEqual) {
    if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    // A folder of this run's own: two runs of the suite at once must not share pictures.
    std::string pattern = (std::filesystem::temp_directory_path() / "brim-screenshots-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path folder = pattern;
    const auto early = folder / "early.png";
    const auto late = folder / "late.png";
    ASSERT_TRUE(Shoot(folder, 4.0, early)) << "see " << (folder / "run.log");
    ASSERT_TRUE(Shoot(folder, 12.0, late)) << "see " << (folder / "run.log");
    Picture first, second;
    ASSERT_TRUE(Load(early, first));
    ASSERT_TRUE(Load(late, second));
    ASSERT_EQ(first.width, second.width);
    ASSERT_EQ(first.height, second.height);
    // A drawn level, characters and HUD have many colours; a blank or cleared frame has one or two.
    // (A close fight fills much of the frame with flat-lit ground, so a few dozen is plenty.)
    EXPECT_GT(DistinctColours(first), 20u);
    EXPECT_GT(DistinctColours(second), 20u);
    EXPECT_GT(MeanDifference(first, second), 1.0);
    std::filesystem::remove_all(folder);
}

}  // namespace
