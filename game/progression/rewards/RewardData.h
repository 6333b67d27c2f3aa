#pragma once

namespace game {

// Base of the reward records the daily rewards hand out. It carries nothing itself: a consumer tells
// a currency record from a skin record by its class.
class RewardData {
public:
    virtual ~RewardData() = 0;

protected:
    RewardData() = default;
    RewardData(const RewardData&) = default;
    RewardData& operator=(const RewardData&) = default;
};

inline RewardData::~RewardData() = default;

}  // namespace game
