/*
 * Picks the living titled enemy to show and mirrors its title and health into the bar. OnFrame
 * drives it: FindBoss keeps or replaces the held boss, and its result decides whether the content
 * is visible before name and fill are written. SetParts must come first, since OnFrame stops when
 * there is no content.
 */
#include "game/gameplay/enemy/BossHealthHud.h"

#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/gameplay/enemy/EnemyFacade.h"
#include "game/gameplay/enemy/EnemyHealthController.h"
#include "game/ui/framework/UiFactory.h"

#include <algorithm>

namespace game {

namespace {

bool Alive(const EnemyHealthController& boss) {
    const EnemyFacade* facade = boss.GetEntity().GetComponent<EnemyFacade>();
    return boss.IsActiveAndEnabled() && boss.CurrentHealth() > 0.0f && !(facade && facade->IsDead());
}

}  // namespace

void BossHealthHud::SetParts(engine::Entity& content, engine::Image& fill, engine::Text& name) {
    _content = content;
    _fill = fill;
    _nameText = name;
    content.SetActive(false);
}

// Stays with the held boss until it is no longer alive, then scans again in the same call, so a
// second titled enemy can take over the bar without a gap.
EnemyHealthController* BossHealthHud::FindBoss() {
    if (EnemyHealthController* boss = _boss.Get(); boss && Alive(*boss)) return boss;
    _boss.Reset();
    for (EnemyHealthController* enemy : GetWorld().FindAllOfType<EnemyHealthController>()) {
        if (!enemy->Title.empty() && Alive(*enemy)) {
            _boss = enemy;
            break;
        }
    }
    return _boss.Get();
}

bool BossHealthHud::IsShown() const {
    const engine::Entity* content = _content.Get();
    return content && content->ActiveSelf();
}

void BossHealthHud::OnFrame() {
    // Looked for a few times a second: a level's boss is there from its start.
    if (!_boss && GetTime().FrameCount() % 10 != 0) return;
    EnemyHealthController* boss = FindBoss();
    engine::Entity* content = _content.Get();
    if (!content) return;
    if (content->ActiveSelf() != (boss != nullptr)) content->SetActive(boss != nullptr);
    if (!boss) return;
    if (_name.empty() || _name != boss->Title) {
        // Kept untranslated for the comparison above, so the translation runs when the title
        // changes and not on each frame.
        _name = boss->Title;
        if (engine::Text* text = _nameText.Get()) text->Value = UiFactory::Translate(GetWorld(), _name);
    }
    if (engine::Image* fill = _fill.Get()) {
        // 150 of 200 health fills 0.75 of the bar; a maximum of zero gives an empty bar instead of
        // a division by zero.
        fill->FillAmount = boss->MaxHealth() > 0.0f ? std::clamp(boss->CurrentHealth() / boss->MaxHealth(), 0.0f, 1.0f) : 0.0f;
    }
}

}  // namespace game
