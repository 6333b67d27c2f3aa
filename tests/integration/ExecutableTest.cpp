/*
 * Starts the built program through the shell and judges it from outside, by its exit code, its
 * standard output and its error text. RunIn does this for every command: it sends both streams to
 * files in the working folder and reads them back once the command has ended. One test installs
 * the game and plays a level from an unrelated folder, the other spoils a copy of the content and
 * expects a refusal.
 */
#include "engine/content/ContentRoot.h"
#include "tests/engine/content/TempContentFolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// The real executable as a player or a designer starts it: installed and started from another
// folder, and refusing to start on bad content.
namespace {

struct Outcome {
    // Stays at -1 when there is no normal exit code to report, which no expected code equals.
    int exitCode = -1;
    std::string out;
    std::string err;
};

// A file that is missing or empty gives an empty string.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs a shell command in `folder`, keeping its standard output and error apart.
Outcome RunIn(const std::filesystem::path& folder, const std::string& command) {
    const std::filesystem::path out = folder / "out.txt";
    const std::filesystem::path err = folder / "err.txt";
    // The variable is set for this one command only and turns off the leak check of an
    // AddressSanitizer build, whose report would change the exit code and the error text. Paths
    // are wrapped in single quotes, so they may hold spaces but no single quote.
    const std::string line = "cd '" + folder.string() + "' && ASAN_OPTIONS=detect_leaks=0 " + command + " > '" +
                             out.string() + "' 2> '" + err.string() + "'";
    const int status = std::system(line.c_str());
    Outcome outcome;
    // std::system returns a wait status and not the exit code itself, so the code has to be
    // unpacked with these macros.
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    outcome.out = ReadAll(out);
    outcome.err = ReadAll(err);
    return outcome;
}

TEST(ExecutableTest, AnInstalledGameRunsFromAnotherFolder) {
    testing_support::TempContentFolder prefix;
    // The commands run here and not in the install folder, so the game cannot find its content by
    // way of the working folder.
    testing_support::TempContentFolder elsewhere;
    const Outcome install = RunIn(elsewhere.Path(), std::string("'") + BRIM_CMAKE + "' --install '" + BRIM_BUILD_DIR +
                                                      "' --prefix '" + prefix.Path().string() + "'");
    // Nothing below means anything without a finished install, so the test ends here and shows
    // what the install printed.
    ASSERT_EQ(install.exitCode, 0) << install.out << install.err;
    EXPECT_TRUE(std::filesystem::exists(prefix.Path() / "share/brimwarden/content/levels/LevelSequence.json"));
    EXPECT_TRUE(std::filesystem::exists(prefix.Path() / "share/applications/brimwarden.desktop"));
    EXPECT_TRUE(std::filesystem::exists(prefix.Path() / "share/icons/hicolor/scalable/apps/brimwarden.svg"));
    // The desktop hands every brimwarden:// link to the game, as its one argument.
    const std::string entry = ReadAll(prefix.Path() / "share/applications/brimwarden.desktop");
    // The line breaks on both sides make this match a complete line, so a longer entry that merely
    // contains the text does not pass.
    EXPECT_NE(entry.find("\nMimeType=x-scheme-handler/brimwarden;\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nExec=brimwarden %u\n"), std::string::npos) << entry;

    const Outcome run = RunIn(elsewhere.Path(), "'" + (prefix.Path() / "bin/brimwarden").string() +
                                                  "' --headless --autoplay --levels 1 --seed 1 --data-dir data");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("\"levels_completed\":1"), std::string::npos) << run.out;
}

// A file the game reads strictly and one a service reads leniently: either stops the start.
TEST(ExecutableTest, BadContentStopsTheStartWithOneLineAndCheckContentReportsIt) {
    // The first text is JSON that breaks off in the middle. The second is well formed but holds a
    // negative latency, so it has to be caught by its value.
    const struct {
        const char* file;
        const char* text;
    } kSpoilt[] = {
        {"characters/Hero.json", "{\"movement\": "},
        {"Vexaro/Store.json", "{\"latencySeconds\": -1}"},
    };
    const std::string game = std::string("'") + BRIM_EXECUTABLE + "'";
    for (const auto& spoilt : kSpoilt) {
        SCOPED_TRACE(spoilt.file);
        testing_support::TempContentFolder folder;
        // Each case spoils its own copy, so the real content stays as it is and the cases do not
        // affect each other.
        std::filesystem::copy(engine::ContentRoot::Path(), folder.Path() / "content",
                              std::filesystem::copy_options::recursive);
        // Checked before anything is spoilt, so that a later failure can only come from the
        // replaced file.
        const Outcome good = RunIn(folder.Path(), game + " --check-content content");
        EXPECT_EQ(good.exitCode, 0) << good.err;

        folder.Write(std::string("content/") + spoilt.file, spoilt.text);
        // Only the last part, such as Hero.json, is looked for, so the message may give the path
        // in any form.
        const std::string name = std::filesystem::path(spoilt.file).filename();
        const Outcome start = RunIn(folder.Path(), game + " --headless --seconds 1 --data-dir data --content content");
        EXPECT_EQ(start.exitCode, 1);
        EXPECT_NE(start.err.find(name), std::string::npos) << start.err;
        // The first line break must be the last character, which means exactly one line. Empty
        // text would pass too, as both sides are then npos, but the name check above rules that
        // out.
        EXPECT_EQ(start.err.find('\n'), start.err.size() - 1) << start.err;
        EXPECT_TRUE(start.out.empty()) << start.out;

        const Outcome check = RunIn(folder.Path(), game + " --check-content content");
        EXPECT_EQ(check.exitCode, 1);
        EXPECT_NE(check.err.find(name), std::string::npos) << check.err;
    }
}

}  // namespace
