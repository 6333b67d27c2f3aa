#include "game/services/vexaro/OpenEventScript.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "game/services/core/DateTimeText.h"
#include "game/services/vexaro/VexaroContext.h"

namespace game {

void OpenEventScript::OnEnabled() {
    // A second services root removes itself at creation; its copy of this script reports nothing.
    if (_wasEnabled || !_context || IsDestroyRequested()) return;
    _wasEnabled = true;
    _context->Attribution().TrackEvent(TokenEvent(_context->Build().AppOpenToken));
    engine::Log::Info("[Vexaro SDK] App open event tracked");
    GetWorld().KeepAcrossScenes(GetEntity());
    RetentionEvent();
}

void OpenEventScript::RetentionEvent() {
    VexaroContext* context = VexaroContext::Current();
    if (!context) return;
    engine::Preferences& prefs = context->Preferences();
    const LocalDateTime now = context->Clock().Now();
    if (prefs.GetString(kLaunchDateKey).empty()) prefs.SetString(kLaunchDateKey, FormatGeneralDateTime(now));
    const LocalDateTime launch = ParseGeneralDateTime(prefs.GetString(kLaunchDateKey)).value_or(SmallestDateTime());
    // Whole days, cut towards zero: 24 to 48 hours after the first launch is day 1.
    const auto wholeDays = std::chrono::duration_cast<std::chrono::days>(now - launch).count();
    if (wholeDays != 1) return;
    context->Attribution().TrackEvent(TokenEvent(context->Build().RetentionToken));
    engine::Log::Info("[Vexaro SDK] Retention event tracked");
}

}  // namespace game
