/*
 * Checks the guarded JSON reader: parsing from text, with a limit on nesting, and reading from a
 * file. Both return false on failure, fill an error text and leave the output value as it was. The
 * tests look for parts of the error text, such as a position, a depth or a file name.
 */
#include "engine/json/SafeJson.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using engine::ParseJsonSafe;
using engine::ReadJsonFile;

// Gives depth opening brackets and as many closing ones, so Nested(2) is [[]].
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(SafeJson, ParsesNormalInputKeepingKeyOrder) {
    nlohmann::ordered_json out;
    std::string error;
    ASSERT_TRUE(ParseJsonSafe(R"({"zeta":1,"alpha":[true,null,"x\u00e9"],"mid":{"k":2.5}})", out, error)) << error;
    EXPECT_EQ(out.begin().key(), "zeta");
    EXPECT_EQ(out["alpha"][2], "x\xc3\xa9");
    EXPECT_DOUBLE_EQ(out["mid"]["k"].get<double>(), 2.5);
    EXPECT_TRUE(error.empty());
}

TEST(SafeJson, RejectsHugeNestingWithoutTouchingOutput) {
    // Unclosed, well-formed and inside an object: the limit applies to each, whether or not the
    // text is otherwise valid.
    for (const std::string& text : {std::string(100000, '['), Nested(100000), "{\"a\":" + Nested(5000) + "}"}) {
        nlohmann::json out = {{"kept", true}};
        std::string error;
        EXPECT_FALSE(ParseJsonSafe(text, out, error));
        EXPECT_NE(error.find("nesting deeper than 64"), std::string::npos) << error;
        EXPECT_EQ(out, (nlohmann::json{{"kept", true}}));
    }
}

TEST(SafeJson, DepthLimitIsInclusive) {
    struct Case { int depth; int limit; bool ok; };
    for (const Case& c : {Case{64, 64, true}, Case{65, 64, false}, Case{3, 3, true}, Case{4, 3, false}}) {
        nlohmann::ordered_json out;
        std::string error;
        EXPECT_EQ(ParseJsonSafe(Nested(c.depth), out, error, c.limit), c.ok) << c.depth << " " << error;
    }
    nlohmann::ordered_json out;
    std::string error;
    // The object is level 1 and the brackets at bytes 16, 17 and 18 are levels 2, 3 and 4,
    // counting bytes from 0. Level 4 breaks the limit of 3, so byte 18 is reported.
    ASSERT_FALSE(ParseJsonSafe(R"({"s":"[[[[","a":[[[[]]]]})", out, error, 3));
    EXPECT_NE(error.find("at byte 18"), std::string::npos) << error;  // brackets inside strings do not count
}

TEST(SafeJson, MalformedTextGivesPositionedError) {
    struct Case { std::string text; std::string expected; };
    const Case cases[] = {
        {"{\"a\": \"\xff\xfe\"}", "ill-formed UTF-8"},
        {"{\"a\": \xc3}", "line 1, column 7"},
        {"{\"a\": 1,\n \"b\": }", "line 2, column 7"},
        {"", "unexpected end of input"},
        {"[1, 2", "unexpected end of input"},
    };
    for (const Case& c : cases) {
        nlohmann::ordered_json out;
        std::string error;
        EXPECT_FALSE(ParseJsonSafe(c.text, out, error));
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
        // The error must not carry the exception prefix of the library, nor raw bytes of the
        // input.
        EXPECT_EQ(error.find("json.exception"), std::string::npos) << error;
        for (char ch : error) EXPECT_TRUE(ch >= 0x20 && ch < 0x7f) << "the error quotes the input escaped: " << error;
    }
}

TEST(SafeJson, ReadJsonFileNamesTheFile) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("safejson_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The temporary stream closes at the end of the statement, so the text is on disk before it is
    // read.
    std::ofstream(dir / "good.json") << R"({"language":"English"})";
    std::ofstream(dir / "bad.json") << R"({"language":)";

    nlohmann::ordered_json out;
    std::string error;
    ASSERT_TRUE(ReadJsonFile(dir / "good.json", out, error)) << error;
    EXPECT_EQ(out["language"], "English");

    EXPECT_FALSE(ReadJsonFile(dir / "bad.json", out, error));
    EXPECT_NE(error.find("bad.json"), std::string::npos) << error;
    // Still the value of the good file: a failed read does not clear the output.
    EXPECT_EQ(out["language"], "English");

    EXPECT_FALSE(ReadJsonFile(dir / "missing.json", out, error));
    EXPECT_NE(error.find("missing.json: cannot open"), std::string::npos) << error;
    std::filesystem::remove_all(dir);
}

}  // namespace
