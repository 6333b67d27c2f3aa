/*
 * Checks the save manager against a real save file, a simulated clock and the event bus. Start
 * makes a manager in a new scene with its level manager and shop bound, and the manager loads
 * whatever the file holds. The tests then change its state, compare the events that EventLog
 * gathered, and flush to compare the file with memory. Changes are otherwise written by passing
 * frames, so a test about timing or events must control both. The fixture's members are declared
 * in the order they depend on each other, with the bus reset first.
 */
#include "engine/core/World.h"
#include "game/base/EventManager.h"
#include "game/core/LevelManager.h"
#include "game/persistence/GameSaveManager.h"
#include "game/persistence/SerializationManager.h"
#include "game/progression/shop/ShopService.h"
#include "tests/game/persistence/SaveFolderFixture.h"

#include <functional>
#include <tuple>

namespace game {
namespace {

using testing_support::LogRecorder;

// IDs run from 0 without gaps, so a skin's ID is also its index in a new game's save lists, which
// several tests rely on.
std::vector<SkinData> Skins(SkinType type, int count) {
    std::vector<SkinData> skins;
    for (int id = 0; id < count; ++id) skins.push_back({.ID = id, .SkinType = type, .Name = "skin", .Price = 900});
    return skins;
}

MetaConfig Furniture(int pieces) {
    std::vector<MetaConfig::BuildingSettings> settings;
    for (int id = 0; id < pieces; ++id) settings.push_back({.ID = id, .PriceInBlocks = 50, .CoinsIncomePerMin = 6});
    return MetaConfig(std::move(settings));
}

// The level rules under test depend on how many tutorial and starting levels there are, so the
// levels of a group can share one key.
LevelSequence Levels(int tutorial, int starting) {
    LevelSequence sequence;
    for (int i = 0; i < tutorial; ++i) sequence.TutorialLevels.push_back({.Key = "Levels/Tutorial"});
    for (int i = 0; i < starting; ++i) sequence.StartingLevels.push_back({.Key = "Levels/Starting"});
    sequence.RandomLevels.push_back({.Key = "Levels/Random"});
    return sequence;
}

using E = EventName;

// Records the save manager's bus events in the order they were raised.
class EventLog {
public:
    EventLog() {
        // Unpacks the tuple and subscribes its watchers one by one. Adding a watcher type to the
        // tuple is enough to have its event recorded.
        std::apply([this](auto&... watchers) { (Watch(watchers), ...); }, _watchers);
    }

    // Hands over the record and leaves it empty, so each call returns only what was raised since
    // the last one.
    std::vector<EventName> Take() { return std::exchange(_raised, {}); }
    // Runs inside each raise, while the listeners see the record.
    std::function<void(EventName)> OnRaise;

private:
    // Raised gets no argument that tells which event called it, so the name is part of the type
    // and each event needs its own watcher.
    template <EventName Name>
    struct Watcher {
        EventLog* log = nullptr;
        void Raised() {
            // The event is recorded before the hook runs, so the order stays right even if the
            // hook raises another event.
            log->_raised.push_back(Name);
            if (log->OnRaise) log->OnRaise(Name);
        }
        static constexpr EventName kName = Name;
    };

    template <typename W>
    void Watch(W& watcher) {
        watcher.log = this;
        // The bus is given the watcher's address, so the log must stay where it was constructed
        // while events can be raised.
        EventManager::Subscribe(W::kName, &watcher, &W::Raised);
    }

    // Events missing from this list, such as LevelComplete, are raised without leaving a record,
    // so an empty result speaks only for the seven listed here.
    std::tuple<Watcher<E::UpdateCurrency>, Watcher<E::BlocksCollected>, Watcher<E::CoinsCollected>,
               Watcher<E::UpdateWeaponSkin>, Watcher<E::UpdateBodyFormSkin>, Watcher<E::BuyNewWeapon>,
               Watcher<E::BuyNewBody>>
        _watchers;
    std::vector<EventName> _raised;
};

// An empty bus for the test, whatever earlier tests subscribed.
struct FreshBus {
    // Shutting down at both ends drops subscriptions left by earlier tests and leaves none behind
    // for later ones.
    FreshBus() { EventManager::Shutdown(); }
    ~FreshBus() { EventManager::Shutdown(); }
};

class GameSaveManagerTest : public SaveFolderFixture {
protected:

    // A manager as the project context makes it at start-up: injected, then created.
    GameSaveManager& Start(MetaConfig furniture = Furniture(2)) {
        // Each call adds a scene under a new name and removes none. A second manager in the same
        // test therefore starts from what an earlier one has written to the file, not from its
        // memory.
        engine::Scene& scene = world.CreateScene("Project" + std::to_string(++_starts));
        // The bindings must be in place before the component is added, since the manager is
        // injected when it is created.
        scene.GetContainer().Bind<LevelManager>(levelManager);
        scene.GetContainer().Bind<ShopService>(*shop);
        return scene.CreateEntity("GameSaveManager").AddComponent<GameSaveManager>(std::move(furniture));
    }

    std::filesystem::path SaveFile() const { return SerializationManager::GameSaveDataPath(); }
    bool FileExists() const { return std::filesystem::exists(SaveFile()); }
    // Once flushed, the file holds the state after the last operation.
    void ExpectFileHolds(GameSaveManager& manager) const {
        // Flush comes first because a change may still be waiting in memory. The comparison covers
        // the whole record, so an unrelated field that was not saved fails too.
        EXPECT_TRUE(manager.Flush());
        EXPECT_EQ(SerializationManager::LoadGameData(), manager.Data());
    }
    // Frames of 1/60 s until `seconds` of real time have passed.
    void Play(double seconds) {
        // Adding 0.5 rounds to the nearest frame. Without it, a product such as 0.9999 for a
        // single frame would be cut down to no frames at all.
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0 + 0.5); ++frame) world.Tick(1.0f / 60.0f);
    }

    // Must stay ahead of the event log: members are constructed in this order, and a shutdown
    // after the log had subscribed would remove its watchers.
    FreshBus bus;
    engine::World world;
    LevelManager levelManager;
    // Held by pointer so that a test can swap in a larger catalogue before starting another
    // manager.
    std::unique_ptr<ShopService> shop =
        std::make_unique<ShopService>(Skins(SkinType::Weapon, 3), Skins(SkinType::Skin, 3));
    EventLog events;

private:
    int _starts = 0;
};

TEST_F(GameSaveManagerTest, FreshGameStartsWithSkinZeroInUseAndEveryPieceNotBuilt) {
    GameSaveManager& manager = Start(Furniture(3));
    // Weapons and body forms start alike, so one expected list serves both.
    const std::vector<SkinDataSave> skins{{0, SkinState::Use}, {1, SkinState::Lock}, {2, SkinState::Lock}};
    EXPECT_EQ(manager.Data().WeaponDataSaves, skins);
    EXPECT_EQ(manager.Data().SkinDataSaves, skins);
    EXPECT_EQ(manager.Data().MetaDataSaves, (std::vector<MetaDataSave>{{0, MetaFurnitureState::NotBuilt},
                                                                       {1, MetaFurnitureState::NotBuilt},
                                                                       {2, MetaFurnitureState::NotBuilt}}));
    EXPECT_TRUE(manager.Data().Currencies.empty());
    EXPECT_EQ(manager.OverallLevel(), 0);
    EXPECT_EQ(manager.GetKeysCount(), 0);
    EXPECT_FALSE(FileExists()) << "the first write comes with the first change";

    // A read makes the entry in memory only; the next write takes it along.
    EXPECT_EQ(manager.GetCurrency(CurrencyType::Soft), 0.0);
    EXPECT_EQ(manager.Data().Currencies, (std::vector<CurrencyData>{{CurrencyType::Soft, 0.0}}));
    EXPECT_FALSE(FileExists());
    // Changing the keys makes the state unsaved, and the flush then has to write the currency
    // entry created by the read as well.
    manager.IncreaseKeysCount();
    ExpectFileHolds(manager);
}

TEST_F(GameSaveManagerTest, CurrencyOperationsStoreTheBalanceAndRaiseTheirEvents) {
    const std::vector<EventName> added{E::UpdateCurrency, E::BlocksCollected, E::CoinsCollected};
    const std::vector<EventName> spent{E::UpdateCurrency};
    struct Case {
        const char* name;
        std::function<double(GameSaveManager&)> operation;
        // What the call returns, which can differ from the stored balance: a read of 10.7 returns
        // 10 and leaves 10.7 stored.
        double expectedResult;
        std::vector<CurrencyData> expectedCurrencies;
        std::vector<EventName> expectedEvents;
        // Text that the file must contain, or null where the comparison with memory is enough. It
        // pins the written form, such as -30.0 and not -30.
        const char* fileHas = nullptr;
    };
    // A first spend stores the negative size of the amount, so spending 30 and spending -30 both
    // give -30 for a currency never held. Coins already held are simply reduced: 10.7 - 20 = -9.3.
    // IAP is no balance: it returns 0, makes no entry and raises nothing.
    const Case cases[] = {
        {"add to 10.7", [](GameSaveManager& m) { return m.AddCurrency(CurrencyType::Soft, 5); }, 15.7,
         {{CurrencyType::Soft, 15.7}}, added, R"("Currencies":[{"CurrencyType":0,"Amount":15.7}])"},
        {"read 10.7", [](GameSaveManager& m) { return m.GetCurrency(CurrencyType::Soft); }, 10.0,
         {{CurrencyType::Soft, 10.7}}, {}},
        {"spend blocks never held", [](GameSaveManager& m) { return m.SpendCurrency(CurrencyType::Hard, 30); }, -30.0,
         {{CurrencyType::Soft, 10.7}, {CurrencyType::Hard, -30.0}}, spent, R"({"CurrencyType":1,"Amount":-30.0})"},
        {"spend a negative amount never held",
         [](GameSaveManager& m) { return m.SpendCurrency(CurrencyType::Hard, -30); }, -30.0,
         {{CurrencyType::Soft, 10.7}, {CurrencyType::Hard, -30.0}}, spent},
        {"spend more coins than held", [](GameSaveManager& m) { return m.SpendCurrency(CurrencyType::Soft, 20); },
         10.7 - 20, {{CurrencyType::Soft, 10.7 - 20}}, spent},
        {"add blocks never held", [](GameSaveManager& m) { return m.AddCurrency(CurrencyType::Hard, 2.5); }, 2.5,
         {{CurrencyType::Soft, 10.7}, {CurrencyType::Hard, 2.5}}, added},
        {"add IAP", [](GameSaveManager& m) { return m.AddCurrency(CurrencyType::IAP, 5); }, 0.0,
         {{CurrencyType::Soft, 10.7}}, {}},
        {"spend IAP", [](GameSaveManager& m) { return m.SpendCurrency(CurrencyType::IAP, 5); }, 0.0,
         {{CurrencyType::Soft, 10.7}}, {}},
        {"read IAP", [](GameSaveManager& m) { return m.GetCurrency(CurrencyType::IAP); }, 0.0,
         {{CurrencyType::Soft, 10.7}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameSaveData stored;
        stored.Currencies = {{CurrencyType::Soft, 10.7}};
        // Each case begins by overwriting the file with the same single balance, so the results of
        // the case before cannot leak in.
        ASSERT_TRUE(SerializationManager::SaveGameData(stored));
        GameSaveManager& manager = Start();
        // Drops whatever was raised during start-up, so the comparison below sees the operation
        // alone.
        events.Take();
        EXPECT_EQ(manager.Data().Currencies, stored.Currencies);

        EXPECT_DOUBLE_EQ(c.operation(manager), c.expectedResult);
        EXPECT_EQ(manager.Data().Currencies, c.expectedCurrencies);
        EXPECT_EQ(events.Take(), c.expectedEvents);
        // A case without events changes no balance, so there is nothing that the file would have
        // to hold.
        if (!c.expectedEvents.empty()) ExpectFileHolds(manager);
        if (c.fileHas) {
            EXPECT_NE(testing_support::ReadText(SaveFile()).find(c.fileHas), std::string::npos);
        }
    }
}

TEST_F(GameSaveManagerTest, BalanceIsReadInSinglePrecisionRoundedDown) {
    GameSaveManager& manager = Start();
    manager.AddCurrency(CurrencyType::Soft, 15.7);
    EXPECT_EQ(manager.GetCurrency(CurrencyType::Soft), 15.0);
    manager.SpendCurrency(CurrencyType::Soft, 16.2);
    // 15.7 - 16.2 is -0.5, which rounds down to -1, where cutting off the fraction would give 0.
    // It also shows that the earlier read left the fraction in place: from 15 the result would
    // have been -1.2, read as -2.
    EXPECT_EQ(manager.GetCurrency(CurrencyType::Soft), -1.0);
    // 16777217 has no single-precision form; it reads as its nearest, 16777216.
    manager.AddCurrency(CurrencyType::Hard, 16777217.0);
    EXPECT_EQ(manager.GetCurrency(CurrencyType::Hard), 16777216.0);
}

TEST_F(GameSaveManagerTest, NonFiniteAmountsAreRefusedAndNothingIsLost) {
    GameSaveManager& manager = Start();
    manager.AddCurrency(CurrencyType::Soft, 100);
    LogRecorder log;
    // A refused amount returns the balance as it stands, here 100, so the caller still gets a
    // usable number.
    EXPECT_EQ(manager.AddCurrency(CurrencyType::Soft, std::nan("")), 100.0);
    // Spending minus infinity would add infinity, so the check has to cover both directions.
    EXPECT_EQ(manager.SpendCurrency(CurrencyType::Soft, -std::numeric_limits<double>::infinity()), 100.0);
    // The 100 already held is far below the precision of a double at this size, so the sum is
    // exactly 1.7e308. Adding the same again would pass the largest double, about 1.8e308, though
    // both amounts are finite.
    EXPECT_EQ(manager.AddCurrency(CurrencyType::Soft, 1.7e308), 1.7e308);
    EXPECT_EQ(manager.AddCurrency(CurrencyType::Soft, 1.7e308), 1.7e308) << "an overflow to infinity is refused";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "finite"));
    ExpectFileHolds(manager);
}

TEST_F(GameSaveManagerTest, AtMostThreeKeysAreHeldAndAFourthWritesNothing) {
    GameSaveManager& manager = Start();
    LogRecorder log;
    for (int expected : {1, 2, 3}) {
        EXPECT_EQ(manager.IncreaseKeysCount(), expected);
        ExpectFileHolds(manager);
    }
    std::filesystem::remove(SaveFile());
    EXPECT_EQ(manager.IncreaseKeysCount(), 3);
    // The count was flushed at 3, so any unsaved change here could come only from the refused key.
    EXPECT_FALSE(manager.HasUnsavedChanges()) << "the lost fourth key writes nothing";
    EXPECT_FALSE(log.Contains(engine::LogLevel::Info, "KeysForChests")) << "per-save lines are debug lines";

    // From 3 the count goes to 2, 1 and 0, and a further decrease stays at 0 instead of going
    // negative.
    for (int expected : {2, 1, 0, 0}) EXPECT_EQ(manager.DecreaseKeysCount(), expected);
    ExpectFileHolds(manager);
    EXPECT_EQ(manager.GetKeysCount(), 0);
}

TEST_F(GameSaveManagerTest, UseSkinRaisesTheBuyEventOnlyForALockedSkin) {
    struct Case {
        const char* name;
        // Unlocks the whole catalogue first, so that the chosen skin is owned but not in use.
        bool ownAll;
        int id;
        SkinType type;
        bool withoutUpdate;
        std::vector<EventName> expectedEvents;
        bool writes;
        // The states after the call, indexed by skin ID.
        std::vector<SkinState> expectedStates;
        int expectedCurrent;
    };
    using S = SkinState;
    // Using locked weapon 2 turns skin 0 from Use to Unlock and skin 2 from Lock to Use, with the
    // buy event before the update event. An unknown ID leaves the states and the current skin
    // alone, yet still raises the update and counts as a change. The variant without update drops
    // the update event only: a locked skin still raises its buy event, and the change is still
    // saved.
    const Case cases[] = {
        {"locked weapon", false, 2, SkinType::Weapon, false, {E::BuyNewWeapon, E::UpdateWeaponSkin}, true,
         {S::Unlock, S::Lock, S::Use}, 2},
        {"locked body form", false, 1, SkinType::Skin, false, {E::BuyNewBody, E::UpdateBodyFormSkin}, true,
         {S::Unlock, S::Use, S::Lock}, 1},
        {"owned weapon", true, 1, SkinType::Weapon, false, {E::UpdateWeaponSkin}, true,
         {S::Unlock, S::Use, S::Unlock}, 1},
        {"skin in use", false, 0, SkinType::Skin, false, {}, false, {S::Use, S::Lock, S::Lock}, 0},
        {"unknown id", false, 9, SkinType::Weapon, false, {E::UpdateWeaponSkin}, true, {S::Use, S::Lock, S::Lock},
         0},
        {"locked, without update", false, 1, SkinType::Weapon, true, {E::BuyNewWeapon}, true,
         {S::Unlock, S::Use, S::Lock}, 1},
        {"owned, without update", true, 2, SkinType::Skin, true, {}, true, {S::Unlock, S::Unlock, S::Use}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without a file the manager starts a new game, so the skin used in the previous case does
        // not carry over.
        std::filesystem::remove(SaveFile());
        GameSaveManager& manager = Start();
        if (c.ownAll) manager.UnlockAllSkins();
        // Clears the unsaved mark left by unlocking, so the mark checked after the call belongs to
        // the call itself.
        manager.Flush();
        std::filesystem::remove(SaveFile());
        events.Take();

        if (c.withoutUpdate) {
            manager.UseSkinWithoutUpdate(c.id, c.type);
        } else {
            manager.UseSkin(c.id, c.type);
        }
        EXPECT_EQ(events.Take(), c.expectedEvents);
        EXPECT_EQ(manager.HasUnsavedChanges(), c.writes);
        const GameSaveData& data = manager.Data();
        const auto& saves = c.type == SkinType::Weapon ? data.WeaponDataSaves : data.SkinDataSaves;
        std::vector<SkinState> states;
        for (const SkinDataSave& save : saves) states.push_back(save.SkinState);
        EXPECT_EQ(states, c.expectedStates);
        // Weapons and body forms keep separate current IDs, so the type decides which one should
        // have moved.
        EXPECT_EQ(c.type == SkinType::Weapon ? data.CurrentWeaponID : data.CurrentSkinID, c.expectedCurrent);
        if (c.writes) ExpectFileHolds(manager);
    }
}

TEST_F(GameSaveManagerTest, TryOnSkinShowsTheSkinAndLeavesEverythingAsItWas) {
    GameSaveManager& manager = Start();
    const GameSaveData before = manager.Data();
    std::vector<std::pair<int, SkinState>> seenDuringEvent;
    // The try-on is over when TryOnSkin returns, so the only way to see the temporary state is
    // from inside the raise.
    events.OnRaise = [&](EventName) {
        seenDuringEvent.emplace_back(manager.Data().CurrentSkinID, manager.Data().SkinDataSaves[2].SkinState);
    };
    manager.TryOnSkin(2, SkinType::Skin);
    EXPECT_EQ(events.Take(), std::vector<EventName>{E::UpdateBodyFormSkin});
    EXPECT_EQ(seenDuringEvent, (std::vector<std::pair<int, SkinState>>{{2, SkinState::Use}}));
    // The skin was Lock before and Use during the event, so equality with the copy shows that both
    // its state and the current ID were put back.
    EXPECT_EQ(manager.Data(), before);
    EXPECT_FALSE(manager.HasUnsavedChanges());

    // Unlike UseSkin, which raises its update event even for an unknown ID, a try-on of one must
    // stay silent.
    manager.TryOnSkin(7, SkinType::Weapon);
    EXPECT_TRUE(events.Take().empty()) << "a skin that does not exist cannot be shown";
    EXPECT_EQ(manager.Data(), before);
}

TEST_F(GameSaveManagerTest, LockedSkinsFollowTheShopOrderAndUnlockAllKeepsTheSkinInUse) {
    GameSaveManager& manager = Start();
    manager.UseSkin(1, SkinType::Weapon);
    // Using weapon 1 takes it out of the locked list, and weapon 0 was never locked, so only 2
    // remains.
    EXPECT_EQ(manager.GetLockedSkins(SkinType::Weapon), (std::vector<SkinDataSave>{{2, SkinState::Lock}}));
    EXPECT_EQ(manager.GetLockedSkins(SkinType::Skin),
              (std::vector<SkinDataSave>{{1, SkinState::Lock}, {2, SkinState::Lock}}));
    // The list query answers an unknown type with an empty list, while the calls that take a skin
    // ID throw for one.
    EXPECT_TRUE(manager.GetLockedSkins(static_cast<SkinType>(7)).empty());
    EXPECT_EQ(manager.GetSkinDataSaveByID(1, SkinType::Weapon), SkinDataSave(1, SkinState::Use));
    EXPECT_FALSE(manager.GetSkinDataSaveByID(5, SkinType::Weapon).has_value());

    manager.UnlockAllSkins();
    ExpectFileHolds(manager);
    // Weapon 1 keeps Use. Had it been set to Unlock like the rest, no weapon would be marked as in
    // use.
    EXPECT_EQ(manager.Data().WeaponDataSaves,
              (std::vector<SkinDataSave>{{0, SkinState::Unlock}, {1, SkinState::Use}, {2, SkinState::Unlock}}));
    EXPECT_TRUE(manager.GetLockedSkins(SkinType::Skin).empty());
}

TEST_F(GameSaveManagerTest, SkinTypesOtherThanWeaponAndSkinAreArgumentErrors) {
    GameSaveManager& manager = Start();
    const auto bad = static_cast<SkinType>(2);
    const std::function<void()> calls[] = {
        [&] { manager.UseSkin(1, bad); },
        [&] { manager.UseSkinWithoutUpdate(1, bad); },
        [&] { manager.TryOnSkin(1, bad); },
        [&] { manager.GetSkinDataSaveByID(1, bad); },
    };
    // The message must be exactly the argument's name, and falling through without an exception is
    // a failure too.
    for (const auto& call : calls) {
        try {
            call();
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "skinType");
        }
    }
    // The type has to be rejected before any event is raised, or listeners would react to a call
    // that failed.
    EXPECT_TRUE(events.Take().empty());
}

TEST_F(GameSaveManagerTest, LevelIndicesFollowTheTutorialAndStartingLevelCounts) {
    // The counts must be known before the first level step, since the tutorial and starting
    // indices are worked out from them.
    levelManager.SetSequence(Levels(3, 5));
    GameSaveManager& manager = Start();
    struct Expected {
        int overall, tutorial, starting;
    };
    std::vector<Expected> seen;
    for (int i = 0; i < 10; ++i) {
        manager.IncreaseLevel();
        seen.push_back({manager.Data().OverallLevel, manager.Data().TutorialLevel, manager.Data().StartingLevel});
    }
    ExpectFileHolds(manager);
    // With 3 tutorial and 5 starting levels, the tutorial index is the overall level up to 3, and
    // the starting index is the overall level less 3, up to 5. Level 1 gives 1 and -2, level 8
    // gives 3 and 5, and level 10 changes neither.
    for (const Expected& e : {Expected{1, 1, -2}, Expected{3, 3, 0}, Expected{8, 3, 5}, Expected{10, 3, 5}}) {
        // The first entry was taken after the first increase, so overall level n is found at index
        // n - 1.
        EXPECT_EQ(seen[e.overall - 1].tutorial, e.tutorial) << e.overall;
        EXPECT_EQ(seen[e.overall - 1].starting, e.starting) << e.overall;
    }
    // Two more decreases than there were increases: the level stops at 0, which puts the starting
    // index back at 0 - 3 = -3.
    for (int i = 0; i < 12; ++i) manager.DecreaseLevel();
    EXPECT_EQ(manager.Data().OverallLevel, 0);
    EXPECT_EQ(manager.Data().TutorialLevel, 0);
    EXPECT_EQ(manager.Data().StartingLevel, -3);
    ExpectFileHolds(manager);
}

TEST_F(GameSaveManagerTest, AChangedFurnitureCountStartsTheMetaRoomsOver) {
    GameSaveManager& first = Start(Furniture(2));
    first.SetMetaBuildingState(1, MetaFurnitureState::PremiumBuilding);
    ExpectFileHolds(first);
    EXPECT_EQ(first.GetMetaDataSaveByID(1)._metaFurnitureState, MetaFurnitureState::PremiumBuilding);
    // With two pieces the IDs are 0 and 1, so 2 is the first that does not exist, and asking for
    // it throws.
    EXPECT_THROW(first.GetMetaDataSaveByID(2), std::invalid_argument);

    GameSaveManager& sameCount = Start(Furniture(2));
    EXPECT_EQ(sameCount.GetMetaDataSaveByID(1)._metaFurnitureState, MetaFurnitureState::PremiumBuilding);

    // Going from two pieces to three resets all of them, even piece 1, whose premium building had
    // been saved.
    GameSaveManager& moreFurniture = Start(Furniture(3));
    EXPECT_EQ(moreFurniture.Data().MetaDataSaves, (std::vector<MetaDataSave>{{0, MetaFurnitureState::NotBuilt},
                                                                             {1, MetaFurnitureState::NotBuilt},
                                                                             {2, MetaFurnitureState::NotBuilt}}));
}

TEST_F(GameSaveManagerTest, SkinsAddedToTheCatalogueJoinAnOldSaveLocked) {
    GameSaveManager& first = Start();
    first.UseSkin(2, SkinType::Weapon);
    first.Flush();
    // A manager is given the shop that is current when Start runs, so the swap has to come before
    // the second start.
    shop = std::make_unique<ShopService>(Skins(SkinType::Weapon, 5), Skins(SkinType::Skin, 3));
    GameSaveManager& later = Start();
    // The saved states stay: 2 is in use, and 0 was released when 2 replaced it. IDs 3 and 4 have
    // no saved entry and join as locked, which with 1 makes three locked weapons.
    EXPECT_EQ(later.Data().WeaponDataSaves,
              (std::vector<SkinDataSave>{{0, SkinState::Unlock},
                                         {1, SkinState::Lock},
                                         {2, SkinState::Use},
                                         {3, SkinState::Lock},
                                         {4, SkinState::Lock}}));
    EXPECT_EQ(later.GetLockedSkins(SkinType::Weapon).size(), 3u);
}

TEST_F(GameSaveManagerTest, ResetWritesANewGame) {
    GameSaveManager& manager = Start();
    manager.AddCurrency(CurrencyType::Soft, 50);
    manager.UseSkin(2, SkinType::Weapon);
    manager.IncreaseLevel();
    manager.SetMetaBuildingState(0, MetaFurnitureState::BaseBuilding);
    // Currency, skin, level and furniture were all changed first, so a field that the reset misses
    // shows up below.
    manager.Reset();
    ExpectFileHolds(manager);
    EXPECT_TRUE(manager.Data().Currencies.empty());
    EXPECT_EQ(manager.Data().OverallLevel, 0);
    EXPECT_EQ(manager.Data().CurrentWeaponID, 0);
    EXPECT_EQ(manager.Data().WeaponDataSaves[0].SkinState, SkinState::Use);
    EXPECT_EQ(manager.GetMetaDataSaveByID(0)._metaFurnitureState, MetaFurnitureState::NotBuilt);
}

TEST_F(GameSaveManagerTest, AnUnusableSaveStartsANewGameWithoutDestroyingTheOldFile) {
    // The text breaks off after a key, so it is not valid JSON although the level before it could
    // be read.
    testing_support::WriteText(SaveFile(), R"({"OverallLevel":12,"KeysForChests":)");
    LogRecorder log;
    GameSaveManager& manager = Start();
    EXPECT_EQ(manager.OverallLevel(), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "was invalid!"));
    // A level step writes at once, so this puts a new file where the broken one was. The old text
    // must still exist, unchanged, under its .bad- name.
    manager.IncreaseLevel();
    const auto kept = folder.FilesStartingWith("SaveData.json.bad-");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(testing_support::ReadText(FileInFolder(kept[0])), R"({"OverallLevel":12,"KeysForChests":)");
}

TEST_F(GameSaveManagerTest, ChangesAreWrittenAtMostOnceASecond) {
    GameSaveManager& manager = Start();
    // There has been no earlier write to wait for, so this change is due on the very next frame.
    manager.AddCurrency(CurrencyType::Soft, 10);
    EXPECT_FALSE(FileExists()) << "a change alone writes nothing";
    Play(1.0 / 60.0);
    ASSERT_TRUE(FileExists()) << "the first change is written on the next frame";
    // The 50 frames take about 0.83 s, less than the second that must pass since the first write,
    // so the file keeps 10 while memory climbs to 60.
    for (int pickup = 0; pickup < 50; ++pickup) {
        manager.AddCurrency(CurrencyType::Soft, 1);
        Play(1.0 / 60.0);
    }
    EXPECT_EQ(SerializationManager::LoadGameData().Currencies[0].Amount, 10.0) << "50 pickups in 0.85 s write nothing";
    Play(0.25);
    EXPECT_EQ(SerializationManager::LoadGameData().Currencies[0].Amount, 60.0) << "a second after the first write";
    // The last write was less than a tenth of a second ago, so this change is still waiting after
    // half a second and is written within the next half.
    manager.AddCurrency(CurrencyType::Soft, 1);
    Play(0.5);
    EXPECT_TRUE(manager.HasUnsavedChanges());
    Play(0.5);
    EXPECT_EQ(SerializationManager::LoadGameData(), manager.Data());
    EXPECT_FALSE(manager.HasUnsavedChanges());
}

TEST_F(GameSaveManagerTest, LevelEndPauseQuitAndLevelStepWriteAtOnce) {
    struct Case {
        const char* name;
        // Has to write the pending change by itself, before it returns.
        std::function<void(GameSaveManager&, engine::World&)> moment;
    };
    const Case cases[] = {
        {"level complete", [](GameSaveManager&, engine::World&) { EventManager::Raise(EventName::LevelComplete); }},
        {"level failed", [](GameSaveManager&, engine::World&) { EventManager::Raise(EventName::LevelFail); }},
        {"next level", [](GameSaveManager& m, engine::World&) { m.IncreaseLevel(); }},
        {"pause", [](GameSaveManager&, engine::World& w) { w.SetApplicationPaused(true); }},
        {"flush before a purchase finishes", [](GameSaveManager& m, engine::World&) { m.Flush(); }},
        {"the manager goes away",
         [](GameSaveManager& m, engine::World& w) {
             // The manager is destroyed and one frame of zero length is run, so the write cannot
             // be put down to elapsed time. The manager must not be used after this.
             m.GetEntity().Destroy();
             w.Tick(0.0f);
         }},
        // Last: a world quits once.
        {"quit", [](GameSaveManager&, engine::World& w) { w.Quit(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(SaveFile());
        GameSaveManager& manager = Start();
        manager.AddCurrency(CurrencyType::Soft, 25);
        // This frame writes the first change and starts the one-second wait, so the next change
        // stays pending and only the moment under test can write it.
        Play(1.0 / 60.0);
        manager.AddCurrency(CurrencyType::Soft, 5);
        ASSERT_TRUE(manager.HasUnsavedChanges());
        // Copied beforehand, because one of the cases destroys the manager.
        const GameSaveData expected = manager.Data();
        c.moment(manager, world);
        // Only the currencies are compared, since the level step also changes the level after the
        // copy was taken.
        EXPECT_EQ(SerializationManager::LoadGameData().Currencies, expected.Currencies);
        // Undoes the pause case, so the following cases run in a world that is not paused.
        world.SetApplicationPaused(false);
        world.Tick(0.0f);
    }
}

TEST_F(GameSaveManagerTest, AFailedWriteIsRetriedAndToldOnce) {
    GameSaveManager& manager = Start();
    // Something that is not a file sits where the save goes through: every write fails.
    const auto blocker = FileInFolder("SaveData.json.tmp");
    // A directory with something in it can be neither opened for writing as a file nor removed
    // like one, so the block holds through repeated attempts.
    std::filesystem::create_directories(blocker / "inside");
    manager.AddCurrency(CurrencyType::Soft, 25);
    EXPECT_FALSE(manager.Flush());
    // A failed write must leave the change marked as unsaved, or nothing would try it again.
    EXPECT_TRUE(manager.HasUnsavedChanges());
    // Taking the message also clears it, which is why the second call below finds nothing.
    const auto told = manager.TakeFailureToTell();
    ASSERT_TRUE(told.has_value());
    EXPECT_NE(told->find("SaveData.json.tmp"), std::string::npos) << *told;
    EXPECT_FALSE(manager.TakeFailureToTell().has_value()) << "told once";
    // Longer than the one-second wait between writes, so at least one retry falls into this
    // stretch.
    Play(1.5);
    EXPECT_FALSE(manager.TakeFailureToTell().has_value()) << "the retries fail too, but are not told again";

    std::filesystem::remove_all(blocker);
    // No new change is made after the block is removed, so only the manager's own retry can bring
    // the file up to date.
    Play(1.0);
    EXPECT_FALSE(manager.HasUnsavedChanges()) << "a later retry succeeds";
    EXPECT_EQ(SerializationManager::LoadGameData(), manager.Data());
}

}  // namespace
}  // namespace game
