#pragma once

#include "engine/core/Component.h"
#include "engine/render/ParticleSystem.h"
#include "engine/sequence/Sequence.h"
#include "game/persistence/CurrencyType.h"

#include <cstdint>
#include <string>

namespace game {

class AudioSourceManager;
class CurrencyAnimator;
class GameSaveManager;
class UIFacade;

// A pickup that pays out when the player's character touches its trigger: coins, gems and keys.
// It waits for the level to start; from then on, the first collider of the player's layers that
// enters its trigger collects it. A collected pickup stays in the level, shrunk to nothing.
class CollectedObject : public engine::Component {
public:
    static constexpr float kShrinkSeconds = 0.25f;

    void Construct(GameSaveManager& gameSaveManager, UIFacade& uiFacade, AudioSourceManager& audioSourceManager,
                   CurrencyAnimator& currencyAnimator);

    // CurrencyType::IAP marks a key.
    CurrencyType GetCurrencyType() const { return _currencyType; }
    void SetCurrencyType(CurrencyType currencyType) { _currencyType = currencyType; }
    int Amount() const { return _amount; }
    void SetAmount(int amount) { _amount = amount; }
    uint32_t PlayerMask() const { return _playerMask; }
    void SetPlayerMask(uint32_t layerMask) { _playerMask = layerMask; }
    void SetParticleSystem(engine::ParticleSystem& particleSystem) { _particleSystem = particleSystem; }
    const std::string& PoolName() const { return poolName; }

    // True once collected.
    bool IsActive() const { return _isActive; }
    bool IsAvailableToCollect() const { return _isAvailableToCollect; }
    bool IsKey() const { return _currencyType == CurrencyType::IAP; }

    // The pick-up effect: the burst plays where the pickup was, and the pickup shrinks away.
    engine::Sequence Collected();

    void OnCreated() override;
    void OnTriggerBegin(engine::Collider& other) override;
    void OnDestroyed() override;

protected:
    virtual void SetPoolName() = 0;

    std::string poolName;

private:
    void OnLevelStart();
    void Pay();
    void FlyIconToCounter();

    GameSaveManager* _gameSaveManager = nullptr;
    UIFacade* _uiFacade = nullptr;
    AudioSourceManager* _audioSourceManager = nullptr;
    CurrencyAnimator* _currencyAnimator = nullptr;
    uint32_t _playerMask = 0;
    CurrencyType _currencyType = CurrencyType::Soft;
    int _amount = 1;
    engine::Ref<engine::ParticleSystem> _particleSystem;
    bool _isActive = false;
    bool _isAvailableToCollect = false;
};

}  // namespace game
