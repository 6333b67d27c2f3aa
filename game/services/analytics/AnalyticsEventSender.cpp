#include "game/services/analytics/AnalyticsEventSender.h"

namespace game {

void AnalyticsEventSender::SendProgressionEvent(ProgressionStatus, const std::string&, const std::string&) {}

}  // namespace game
