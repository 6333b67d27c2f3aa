#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// Holds the declared module graph to the code: every include of another module's header must be
// declared in the including module's DEPS, every declared game dependency must be used, and no
// include may point up a floor (engine below every game floor; game floors base, support,
// feature, top). The graph comes from the configure step (one line per module:
// "name layer floor folder dep...").
namespace {

namespace fs = std::filesystem;

struct Module {
    std::string Name;
    std::string Layer;
    std::string Floor;
    std::string Folder;
    std::set<std::string> Deps;
};

int FloorRank(const Module& module) {
    if (module.Layer == "engine") return 0;
    static const std::vector<std::string> floors{"base", "support", "feature", "top"};
    const auto found = std::find(floors.begin(), floors.end(), module.Floor);
    return found == floors.end() ? -1 : 1 + static_cast<int>(found - floors.begin());
}

std::vector<Module> ReadGraph() {
    std::vector<Module> modules;
    std::ifstream in(BRIM_MODULE_GRAPH);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        Module module;
        words >> module.Name >> module.Layer >> module.Floor >> module.Folder;
        for (std::string dep; words >> dep;) module.Deps.insert(dep);
        if (!module.Name.empty()) modules.push_back(module);
    }
    return modules;
}

class ModuleGraphTest : public ::testing::Test {
protected:
    void SetUp() override {
        _modules = ReadGraph();
        ASSERT_FALSE(_modules.empty()) << "no module graph at " << BRIM_MODULE_GRAPH;
        for (const Module& module : _modules) _byFolder[module.Folder] = &module;
    }

    // The module that owns a repository path: the one with the longest folder above it.
    const Module* Owner(const std::string& path) const {
        fs::path folder = fs::path(path).parent_path();
        while (!folder.empty()) {
            const auto found = _byFolder.find(folder.generic_string());
            if (found != _byFolder.end()) return found->second;
            folder = folder.parent_path();
        }
        return nullptr;
    }

    struct Include {
        std::string File;
        std::string Target;
    };

    // Every "engine/..." or "game/..." include in a module's own files.
    std::vector<Include> IncludesOf(const Module& module) const {
        static const std::regex includeLine(R"(^\s*#\s*include\s*"((engine|game)/[^"]+)\")");
        std::vector<Include> includes;
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(BRIM_SOURCE_ROOT) / module.Folder)) {
            if (!entry.is_regular_file()) continue;
            const std::string extension = entry.path().extension().string();
            if (extension != ".h" && extension != ".cpp") continue;
            const std::string file = fs::relative(entry.path(), BRIM_SOURCE_ROOT).generic_string();
            if (Owner(file) != &module) continue;
            std::ifstream in(entry.path());
            std::string line;
            std::smatch match;
            while (std::getline(in, line)) {
                if (line.find("include") == std::string::npos) continue;
                if (std::regex_search(line, match, includeLine)) includes.push_back({file, match[1]});
            }
        }
        return includes;
    }

    std::vector<Module> _modules;
    std::map<std::string, const Module*> _byFolder;
};

TEST_F(ModuleGraphTest, EveryGameModuleStandsOnAKnownFloor) {
    for (const Module& module : _modules) {
        EXPECT_GE(FloorRank(module), 0) << module.Name << " names the unknown floor " << module.Floor;
    }
}

TEST_F(ModuleGraphTest, EveryIncludeOfAnotherModuleIsDeclaredAndPointsDownOrAcross) {
    for (const Module& module : _modules) {
        for (const Include& include : IncludesOf(module)) {
            const Module* target = Owner(include.Target);
            if (!target) {
                ADD_FAILURE() << include.File << " includes " << include.Target << ", which belongs to no module";
                continue;
            }
            if (target == &module) continue;
            EXPECT_TRUE(module.Deps.count(target->Name))
                << include.File << " includes " << include.Target << " but " << module.Name
                << " does not declare " << target->Name << " in its DEPS";
            EXPECT_LE(FloorRank(*target), FloorRank(module))
                << include.File << " (" << module.Name << ", floor " << module.Floor << ") includes "
                << include.Target << " from the higher floor " << target->Floor;
        }
    }
}

// A declared dependency that no file uses makes the graph claim more than the code does.
TEST_F(ModuleGraphTest, EveryDeclaredModuleDependencyIsUsed) {
    std::map<std::string, const Module*> byName;
    for (const Module& module : _modules) byName[module.Name] = &module;
    for (const Module& module : _modules) {
        std::set<std::string> used;
        for (const Include& include : IncludesOf(module)) {
            if (const Module* target = Owner(include.Target)) used.insert(target->Name);
        }
        for (const std::string& dep : module.Deps) {
            if (!byName.count(dep)) continue;  // an outside library
            EXPECT_TRUE(used.count(dep)) << module.Name << " declares " << dep << " but includes nothing from it";
        }
    }
}

}  // namespace
