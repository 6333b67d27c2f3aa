#pragma once

#include "engine/sequence/Sequence.h"
#include "game/ui/framework/BaseMenuScreen.h"

namespace game {

class LoadingCanvas;
class UIFacade;

// The meta room. Leaving it goes back behind the loading overlay: the room's light goes off, the
// level's comes back on and the main menu opens.
class MetaScreen : public BaseMenuScreen {
public:
    void Construct(UIFacade& uiFacade, LoadingCanvas& loadingCanvas);

    using BaseMenuScreen::Close;
    void Close() override;

private:
    engine::Sequence LeaveRoomSequence();

    UIFacade* _uiFacade = nullptr;
    LoadingCanvas* _loadingCanvas = nullptr;
};

}  // namespace game
