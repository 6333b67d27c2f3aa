/*
 * Reads values out of JSON through ContentNode and checks both the typed results and the errors.
 * The tests wrap the JSON together with a file name, and a node reached from that root knows its
 * path, such as items[1], so an error can name both file and field. A table of bad reads drives
 * one parameterised test: each row supplies JSON that parses, a read that must throw, and the
 * field and problem the error must carry.
 */
#include "engine/content/ContentNode.h"
#include "engine/json/SafeJson.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace engine {
namespace {

ContentNode::Json Parse(const std::string& text) {
    ContentNode::Json json;
    std::string error;
    // EXPECT rather than ASSERT, because a fatal assertion can't be used in a function that
    // returns a value.
    EXPECT_TRUE(ParseJsonSafe(text, json, error)) << error;
    return json;
}

TEST(ContentNodeTest, ReadsTypedValuesAndFallbacks) {
    const auto json = Parse(R"({"name": "Forest", "count": 3, "scale": 1.5, "on": true,
        "position": [1, 2, 3], "colour": [0.5, 0.25, 1], "items": [{"id": 1}, {"id": 2}]})");
    const ContentNode root(json, "forest.json");
    EXPECT_EQ(root.String("name"), "Forest");
    EXPECT_EQ(root.Int("count"), 3);
    EXPECT_FLOAT_EQ(root.Number("scale"), 1.5f);
    EXPECT_TRUE(root.Bool("on", false));
    EXPECT_EQ(root.Vec3("position"), glm::vec3(1, 2, 3));
    // Three numbers are enough for a colour; the alpha is then 1.
    EXPECT_EQ(root.Colour("colour"), glm::vec4(0.5f, 0.25f, 1.0f, 1.0f));
    EXPECT_EQ(root.String("missing", "none"), "none");
    EXPECT_FLOAT_EQ(root.Number("missing", 7.0f), 7.0f);
    const std::vector<ContentNode> items = root.Member("items").Elements();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1].Int("id"), 2);
    EXPECT_EQ(items[1].Field(), "items[1]");
}

TEST(ContentNodeTest, RejectsNonFiniteNumbersBuiltInMemory) {
    // The parser refuses 1e999 itself; values made by code can still carry infinities and NaN.
    const ContentNode::Json json = {{"speed", std::numeric_limits<double>::infinity()},
                                    {"size", std::numeric_limits<double>::quiet_NaN()}};
    const ContentNode root(json, "made.json");
    EXPECT_THROW(root.Number("speed"), ContentError);
    // The fallback stands in for a missing field only. A value that is present but not finite
    // still throws.
    EXPECT_THROW(root.Number("size", 1.0f), ContentError);
}

struct BadRead {
    // Used in the failure message and, with other characters turned into underscores, as the
    // test's name, so it must stay unique after that change.
    const char* name;
    const char* json;
    std::function<void(const ContentNode&)> read;
    const char* field;
    const char* problem;
};

class ContentNodeErrorTest : public ::testing::TestWithParam<BadRead> {};

TEST_P(ContentNodeErrorTest, NamesFileAndField) {
    const BadRead& bad = GetParam();
    const auto json = Parse(bad.json);
    const ContentNode root(json, "levels/Level_01.json");
    try {
        bad.read(root);
        FAIL() << "no error for " << bad.name;
    } catch (const ContentError& error) {
        EXPECT_EQ(error.File(), "levels/Level_01.json");
        EXPECT_EQ(error.Field(), bad.field);
        EXPECT_NE(error.Problem().find(bad.problem), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find(std::string("levels/Level_01.json: ") + bad.field), std::string::npos);
    }
}

// The expected field shows how deep the error points. A vector of the wrong length is blamed as a
// whole, "p", while one bad element gives its zero-based index, "p[1]". The number 1e300 fits a
// double, so it parses, but it is far above the largest float, about 3.4e38, and fails when read.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContentNodeErrorTest,
    ::testing::Values(
        BadRead{"missing", R"({"a": {}})", [](const ContentNode& n) { n.Member("a").String("key"); }, "a.key",
                "missing required field"},
        BadRead{"wrong kind", R"({"a": [1, "x"]})", [](const ContentNode& n) { n.Member("a").Elements()[1].AsNumber(); },
                "a[1]", "expected a number, found a string"},
        BadRead{"beyond float", R"({"speed": 1e300})", [](const ContentNode& n) { n.Number("speed"); }, "speed",
                "out of range"},
        BadRead{"fraction for int", R"({"count": 2.5})", [](const ContentNode& n) { n.Int("count"); }, "count",
                "whole number"},
        BadRead{"short vector", R"({"p": [1, 2]})", [](const ContentNode& n) { n.Vec3("p"); }, "p",
                "array of 3 numbers"},
        BadRead{"vector element", R"({"p": [1, null, 3]})", [](const ContentNode& n) { n.Vec3("p"); }, "p[1]",
                "expected a number, found null"},
        BadRead{"negative colour", R"({"c": [1, -1, 0]})", [](const ContentNode& n) { n.Colour("c"); }, "c[1]",
                "negative"},
        BadRead{"unknown field", R"({"o": {"name": "x", "nmae": "y"}})",
                [](const ContentNode& n) { n.Member("o").RequireOnly({"name"}); }, "o.nmae", "unknown field"},
        BadRead{"member of array", R"({"list": []})", [](const ContentNode& n) { n.Member("list").Has("x"); }, "list",
                "expected an object, found an array"}),
    [](const ::testing::TestParamInfo<BadRead>& info) {
        std::string name = info.param.name;
        // GoogleTest allows only letters, digits and underscores here, so "wrong kind" becomes
        // "wrong_kind". The cast matters because isalnum is undefined for negative char values.
        for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

}  // namespace
}  // namespace engine
