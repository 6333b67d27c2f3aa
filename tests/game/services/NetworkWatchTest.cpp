/*
 * Runs the internet probe, and the ad requests that follow a regained network, against an HTTP
 * server on this machine. Start builds a world with the probe address and finds the checker and
 * the requester that come with the root; RunProbe carries it through one probe. Frames advance
 * simulated time while a probe is a real request, so the two must be brought together before a
 * result is checked.
 */
#include "HttpTestServer.h"
#include "ServicesTestWorld.h"

#include "game/services/ads/AdsManager.h"
#include "game/services/ads/DisconnectionAdRequester.h"
#include "game/services/ads/InternetChecker.h"
#include "game/services/vexaro/VexaroRoot.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

class NetworkWatchTest : public ::testing::Test {
protected:
    void Start(const std::string& probeAddress, bool realProbe = true) {
        _world = std::make_unique<ServicesTestWorld>(WorldOptions().WithFillRate(1.0).WithLatency(0.5));
        // Both settings go in before the root exists, so the checker never runs with the empty
        // address that the shared test world starts with.
        _world->Context().MutableBuild().InternetProbeAddress = probeAddress;
        _world->Context().MutableBuild().HeadlessInternetProbe = realProbe;
        VexaroRoot::Create(_world->World().CreateScene("Start"));
        checker = _world->World().FindFirstOfType<InternetChecker>();
        requester = _world->World().FindFirstOfType<DisconnectionAdRequester>();
        ASSERT_TRUE(checker && requester);
    }
    // Runs to the next probe, lets it finish and takes its answer.
    void RunProbe() {
        // Probes are five seconds apart, so six simulated seconds must reach the next one.
        ASSERT_TRUE(_world->AdvanceUntil([&] { return checker->IsProbing(); }, 6.0));
        // Ticking does not hurry a real request: wait for it here, then let two frames pass on the
        // answer.
        checker->WaitForProbe();
        _world->Frames(2);
    }
    int AllAdRequests() { return _world->Logs().Count("Ads was requested after network connect"); }

    std::unique_ptr<ServicesTestWorld> _world;
    InternetChecker* checker = nullptr;
    DisconnectionAdRequester* requester = nullptr;
};

TEST_F(NetworkWatchTest, ProbesEveryFiveSecondsAndReadsAnErrorAsNoNetwork) {
    HttpTestServer server(3);
    Start(server.Address());
    EXPECT_FALSE(checker->IsInternetAvilable());
    _world->Advance(4.9);
    EXPECT_FALSE(checker->IsProbing()) << "the first probe waits its five seconds";
    RunProbe();
    EXPECT_TRUE(checker->IsInternetAvilable());
    RunProbe();
    EXPECT_EQ(server.Served(), 2);

    server.Stop();
    // The last answer was yes, and the failed probe must replace it.
    RunProbe();
    EXPECT_FALSE(checker->IsInternetAvilable()) << "a refused connection is no network";
}

TEST_F(NetworkWatchTest, AnHttpErrorStatusIsNoNetwork) {
    HttpTestServer server(1, 503);
    Start(server.Address());
    RunProbe();
    // The server did answer, so it is the status 503 and not a failed connection that counts as no
    // network.
    EXPECT_EQ(server.Served(), 1);
    EXPECT_FALSE(checker->IsInternetAvilable());
}

TEST_F(NetworkWatchTest, AdsAreRequestedOnceWhenTheNetworkComesBack) {
    HttpTestServer server(4);
    Start(server.Address());
    // Ads must be up before the loads are counted, so that the rise after the probe can be put
    // down to the reconnection.
    ASSERT_TRUE(_world->AdvanceUntil([] { return AdsManager::Instance() && AdsManager::Instance()->AdsInit(); }, 5.0));
    // At start the network has not been seen yet, which counts as missing.
    _world->Frames(2);
    EXPECT_FALSE(requester->IsAdWasRequestedAfterDisconnect());
    const size_t loadsBefore = _world->Recorder("ad_mediation").EventsNamed("load").size();
    RunProbe();
    EXPECT_EQ(AllAdRequests(), 1);
    EXPECT_TRUE(requester->IsAdWasRequestedAfterDisconnect());
    EXPECT_GT(_world->Recorder("ad_mediation").EventsNamed("load").size(), loadsBefore);
    RunProbe();
    RunProbe();
    EXPECT_EQ(AllAdRequests(), 1) << "a network that stays up asks for nothing more";
}

TEST_F(NetworkWatchTest, HeadlessWithoutTheRealProbeTheNetworkIsMissingAndNeverAsked) {
    HttpTestServer server(1);
    Start(server.Address(), false);
    // The checker still goes through its probing state, which RunProbe waits for, but no request
    // reaches the server.
    RunProbe();
    RunProbe();
    EXPECT_FALSE(checker->IsInternetAvilable());
    EXPECT_EQ(server.Served(), 0);
    EXPECT_EQ(AllAdRequests(), 0);
}

TEST_F(NetworkWatchTest, WithoutAProbeAddressTheNetworkCountsAsMissing) {
    Start("");
    // Twelve seconds would hold two probes; the missing address is still logged only once.
    _world->Advance(12.0);
    EXPECT_FALSE(checker->IsProbing());
    EXPECT_FALSE(checker->IsInternetAvilable());
    EXPECT_EQ(_world->Logs().Count("No internet probe address is set"), 1);
}

}  // namespace
}  // namespace game::test
