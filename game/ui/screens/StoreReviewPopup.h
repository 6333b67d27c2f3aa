#pragma once

#include "engine/core/Object.h"
#include "game/ui/framework/BaseMenuScreen.h"

namespace game {

class StoreReviewManager;

// "Do you like Brimwarden?": yes opens the store's review sheet, no ends the question for good, not
// now asks again some levels later. Each answer closes the popup.
class StoreReviewPopup : public BaseMenuScreen {
public:
    void Yes();
    void No();
    void NotNow();

private:
    StoreReviewManager* Manager() const;
};

}  // namespace game
