#include "game/services/analytics/DateTimeExtensions.h"

#include "game/services/core/DateTimeText.h"

namespace game {

double DateTimeExtensions::TotalSeconds(LocalDateTime dateTime) {
    return static_cast<double>((dateTime - SmallestDateTime()).count());
}

}  // namespace game
