/*
 * Handles a pickup from the first touch to its disappearance. A level-start event opens it for
 * collecting; a trigger contact from a player layer then starts the shrink effect and pays at
 * once, without waiting for the effect. Paying updates the save, then gives vibration, sound and
 * an icon flying to the counter. The services come from Construct and are tested before use, so a
 * missing one drops just its own part.
 */
#include "game/gameplay/level/CollectedObject.h"

#include "engine/core/Entity.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "game/base/EventManager.h"
#include "game/base/GameSystems.h"
#include "game/common/audio/AudioSourceManager.h"
#include "game/common/haptics/VibrationService.h"
#include "game/persistence/GameSaveManager.h"
#include "game/ui/UIFacade.h"
#include "game/ui/currency/CurrencyAnimator.h"
#include "game/ui/screens/ConstantScreen.h"

namespace game {

namespace {

// Goes through the whole hierarchy, since a tween on a child would otherwise go on moving it while
// the pickup shrinks.
void KillTweensBelow(engine::Entity& entity) {
    engine::Tweens::KillAll(entity);
    for (engine::Transform* child : entity.GetTransform().Children()) KillTweensBelow(child->GetEntity());
}

}  // namespace

void CollectedObject::Construct(GameSaveManager& gameSaveManager, UIFacade& uiFacade,
                                AudioSourceManager& audioSourceManager, CurrencyAnimator& currencyAnimator) {
    _gameSaveManager = &gameSaveManager;
    _uiFacade = &uiFacade;
    _audioSourceManager = &audioSourceManager;
    _currencyAnimator = &currencyAnimator;
}

void CollectedObject::OnCreated() {
    SetPoolName();
    EventManager::Subscribe(EventName::LevelStart, this, &CollectedObject::OnLevelStart);
}

void CollectedObject::OnDestroyed() {
    EventManager::Unsubscribe(EventName::LevelStart, this, &CollectedObject::OnLevelStart);
}

void CollectedObject::OnLevelStart() { _isAvailableToCollect = true; }

void CollectedObject::OnTriggerBegin(engine::Collider& other) {
    // The mask holds one bit per layer. Its default of 0 matches no layer, so SetPlayerMask has to
    // be called before the pickup can be collected.
    if ((_playerMask & engine::LayerBit(other.GetEntity().Layer())) == 0) return;
    if (!_isAvailableToCollect || _isActive) return;
    // Set before anything else happens, so that a second collider of the same character entering
    // the trigger cannot pay again.
    _isActive = true;
    StartSequence(Collected());
    Pay();
}

void CollectedObject::Pay() {
    if (IsKey()) {
        // The key's flight to the bar runs on the shared host, so it outlives the pickup.
        if (_uiFacade && _uiFacade->GetConstantScreen()) _uiFacade->GetConstantScreen()->StartCollectKeyAnim();
        if (_gameSaveManager) _gameSaveManager->IncreaseKeysCount();
    } else if (_gameSaveManager) {
        _gameSaveManager->AddCurrency(_currencyType, _amount);
    }
    VibrationService::CollectSomething();
    if (_audioSourceManager) {
        switch (_currencyType) {
            case CurrencyType::Soft: _audioSourceManager->CoinCollectedSound(); break;
            case CurrencyType::Hard: _audioSourceManager->GemCollectedSound(); break;
            case CurrencyType::IAP: _audioSourceManager->KeyCollectedSound(); break;
        }
    }
    FlyIconToCounter();
}

void CollectedObject::FlyIconToCounter() {
    if (!_currencyAnimator) return;
    auto* systems = GameSystems::Of(GetWorld());
    if (!systems) return;
    // Without a screen point there is no icon, but the currency has already been added by then.
    if (auto screenPoint = systems->Render().WorldToScreenPoint(GetTransform().Position())) {
        _currencyAnimator->AnimateCollected(glm::vec2(*screenPoint), 1, _currencyType);
    }
}

engine::Sequence CollectedObject::Collected() {
    engine::Transform& transform = GetTransform();
    if (engine::ParticleSystem* burst = _particleSystem.Get()) {
        // The burst moves up to the pickup's parent, because as a child it would be scaled down
        // along with the pickup.
        burst->GetTransform().SetParent(transform.Parent());
        burst->Play();
    }
    if (auto* collider = GetComponent<engine::Collider>()) collider->SetEnabled(false);
    // Must come before DoScale: it kills the tweens on this entity, and would end the shrink too
    // if it ran after it.
    KillTweensBelow(GetEntity());
    engine::Tweens::DoScale(transform, 0.0f, kShrinkSeconds);
    co_await engine::Wait(kShrinkSeconds);
}

}  // namespace game
