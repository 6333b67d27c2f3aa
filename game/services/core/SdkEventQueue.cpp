/*
 * Holds events until Open, then records them oldest first and passes later ones straight to the
 * recorder.
 */
#include "game/services/core/SdkEventQueue.h"

#include "engine/log/Log.h"

namespace game {

void SdkEventQueue::Add(nlohmann::ordered_json event) {
    if (_open) {
        _recorder.Record(event);
        return;
    }
    // Stamped on arrival, because Record keeps an existing time; otherwise held events would all
    // carry the time of opening.
    event["time"] = _recorder.Now();
    if (_held.size() >= _cap) {
        _held.pop_front();
        if (!_dropLogged) {
            _dropLogged = true;
            engine::Log::Warning("[Vexaro SDK] {} is not started; its oldest waiting events are dropped", _recorder.SdkName());
        }
    }
    _held.push_back(std::move(event));
}

void SdkEventQueue::Open() {
    if (_open) return;
    _open = true;
    while (!_held.empty()) {
        _recorder.Record(_held.front());
        _held.pop_front();
    }
}

}  // namespace game
