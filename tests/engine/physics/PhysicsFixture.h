/*
 * Gives physics tests a world that moves on when a test steps it, with helpers that build a ground
 * slab, balls and boxes and read back their bodies and positions. Steps feeds the world frames
 * exactly as long as its fixed step, so a test can count physics steps. ContactLog is a component
 * that a test adds to an entity to keep its contact and trigger callbacks in arrival order for
 * later checks.
 */
#pragma once

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace engine::testing {

// A headless world with physics and a few ways to make bodies in it; time runs one physics step
// per frame unless a test changes the clock.
class PhysicsFixture : public ::testing::Test {
protected:
    PhysicsFixture() { world.AddSystem(physics); }
    // physics is declared after world and so is destroyed first; taking it out here keeps the
    // world from holding a system that is gone.
    ~PhysicsFixture() override { world.RemoveSystem(physics); }

    // A static slab whose top face is at the given height.
    Entity& Ground(float top = 0.0f, int layer = 0) {
        Entity& ground = scene.CreateEntity("Ground");
        ground.SetLayer(layer);
        // The slab is 1 high, so its centre sits half a unit below the top: top = 0 gives a centre
        // at -0.5. Having no RigidBody, it stays static.
        ground.GetTransform().SetPosition({0.0f, top - 0.5f, 0.0f});
        ground.AddComponent<BoxCollider>(glm::vec3(40.0f, 1.0f, 40.0f));
        return ground;
    }

    Entity& Ball(const std::string& name, const glm::vec3& position, float radius = 0.5f, float mass = 1.0f) {
        Entity& ball = scene.CreateEntity(name);
        ball.GetTransform().SetPosition(position);
        ball.AddComponent<RigidBody>().SetMass(mass);
        ball.AddComponent<SphereCollider>(radius);
        return ball;
    }

    Entity& Box(const std::string& name, const glm::vec3& position, const glm::vec3& size, float mass = 1.0f) {
        Entity& box = scene.CreateEntity(name);
        box.GetTransform().SetPosition(position);
        box.AddComponent<RigidBody>().SetMass(mass);
        box.AddComponent<BoxCollider>(size);
        return box;
    }

    static RigidBody& BodyOf(Entity& entity) { return *entity.GetComponent<RigidBody>(); }
    static glm::vec3 PositionOf(Entity& entity) { return entity.GetTransform().Position(); }

    float Step() const { return world.GetTime().FixedDeltaTime(); }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) world.Tick(Step());
    }
    // Rounds because the float division is inexact: 0.5 s at a step of 0.02 s must give 25 steps,
    // and truncating 24.999 would lose one.
    void Seconds(float seconds) { Steps(int(std::lround(seconds / Step()))); }

    World world;
    PhysicsWorld physics;
    Scene& scene = world.CreateScene("Physics");
};

// Records the contact and trigger reports its entity receives.
class ContactLog : public Component {
public:
    struct Entry {
        std::string kind;
        std::string other;
        float impulse = 0.0f;
        size_t points = 0;
    };

    void OnContactBegin(const Contact& contact) override { Record("begin", contact); }
    void OnContactStay(const Contact& contact) override { Record("stay", contact); }
    void OnContactEnd(const Contact& contact) override { Record("end", contact); }
    void OnTriggerBegin(Collider& other) override { entries.push_back({"trigger-begin", other.GetEntity().Name()}); }
    void OnTriggerEnd(Collider& other) override { entries.push_back({"trigger-end", other.GetEntity().Name()}); }

    // The kinds in order, with runs of "stay" folded into one.
    std::vector<std::string> Kinds() const {
        std::vector<std::string> kinds;
        for (const Entry& entry : entries) {
            // Just a repeated stay is dropped: begin, stay, stay, end becomes begin, stay, end,
            // while two begins in a row both remain.
            if (kinds.empty() || kinds.back() != entry.kind || entry.kind != "stay") kinds.push_back(entry.kind);
        }
        return kinds;
    }
    // The pointer leads into entries, so the next recorded report may invalidate it. Null means
    // that no report of this kind has come.
    const Entry* First(const std::string& kind) const {
        for (const Entry& entry : entries) {
            if (entry.kind == kind) return &entry;
        }
        return nullptr;
    }

    std::vector<Entry> entries;
    Contact firstContact;
    Contact lastContact;

private:
    void Record(const char* kind, const Contact& contact) {
        // The other entity can be null here; its name is then recorded as empty.
        Entity* other = contact.OtherEntity.Get();
        entries.push_back({kind, other ? other->Name() : "", contact.ImpulseMagnitude(), contact.Points.size()});
        if (entries.size() == 1) firstContact = contact;
        lastContact = contact;
    }
};

}  // namespace engine::testing
