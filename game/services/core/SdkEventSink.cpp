/*
 * Passes each event straight on, marking those that precede Open.
 */
#include "game/services/core/SdkEventSink.h"

namespace game {

void SdkEventSink::Add(nlohmann::ordered_json event) {
    if (!_open) event["before_start"] = true;
    _recorder.Record(event);
}

}  // namespace game
