/*
 * Checks how components get their dependencies from containers: through the arguments of
 * Construct, with OnCreated called afterwards. Alpha and Beta need each other and write each step
 * to the shared gOrder, which shows the order of injection and creation. Needy asks for a Service,
 * which is found in the project container or reported as missing.
 */
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Shared by the components of this file and alive across tests, so a test that reads it has to
// clear it first.
std::vector<std::string> gOrder;

class Beta;

class Alpha : public Component {
public:
    void Construct(Beta& beta) {
        this->beta = &beta;
        gOrder.push_back("Alpha injected");
    }
    void OnCreated() override { gOrder.push_back("Alpha created"); }
    Beta* beta = nullptr;
};

class Beta : public Component {
public:
    void Construct(Alpha& alpha) {
        this->alpha = &alpha;
        gOrder.push_back("Beta injected");
    }
    void OnCreated() override { gOrder.push_back("Beta created"); }
    Alpha* alpha = nullptr;
};

class Service : public Component {};

class Needy : public Component {
public:
    void Construct(Service& service) { this->service = &service; }
    Service* service = nullptr;
};

TEST(ContainerTest, ABatchBindsAllBeforeInjectingSoCyclesResolveInInstallOrder) {
    gOrder.clear();
    World world;
    Scene& scene = world.PersistentScene();
    scene.BeginBatch();
    Alpha& alpha = scene.CreateEntity("A").AddComponent<Alpha>();
    // Alpha is bound while Beta does not exist yet. Injecting at this point would fail, which is
    // why the batch holds injection back.
    world.ProjectContainer().Bind<Alpha>(alpha);
    Beta& beta = scene.CreateEntity("B").AddComponent<Beta>();
    world.ProjectContainer().Bind<Beta>(beta);
    EXPECT_TRUE(gOrder.empty()) << "nothing is injected before the batch ends";
    scene.EndBatch();
    // Two passes, each in install order: both are injected before either OnCreated runs, so
    // OnCreated may rely on the injected pointers.
    EXPECT_EQ(gOrder, (std::vector<std::string>{"Alpha injected", "Beta injected", "Alpha created", "Beta created"}));
    EXPECT_EQ(alpha.beta, &beta);
    EXPECT_EQ(beta.alpha, &alpha);
}

TEST(ContainerTest, ASceneContextFallsBackToTheProjectContext) {
    World world;
    Service& service = world.PersistentScene().CreateEntity("S").AddComponent<Service>();
    world.ProjectContainer().Bind<Service>(service);
    Scene& scene = world.CreateScene("Game");
    // No batch is open here, so injection is done by the time AddComponent returns and the pointer
    // can be read at once.
    EXPECT_EQ(scene.CreateEntity("N").AddComponent<Needy>().service, &service);
}

TEST(ContainerTest, AMissingBindingNamesTheTypeAndTheComponent) {
    World world;
    Scene& scene = world.CreateScene("Game");
    try {
        scene.CreateEntity("N").AddComponent<Needy>();
        // Reached only if AddComponent did not throw.
        FAIL() << "expected a configuration error";
    } catch (const ConfigurationError& error) {
        EXPECT_STREQ(error.what(), "no binding for Service, needed by Needy");
    }
}

}  // namespace
}  // namespace engine
