#include "game/ui/screens/MetaScreen.h"

#include "engine/core/Entity.h"
#include "game/ui/UIFacade.h"
#include "game/ui/loading/LoadingCanvas.h"

namespace game {

void MetaScreen::Construct(UIFacade& uiFacade, LoadingCanvas& loadingCanvas) {
    _uiFacade = &uiFacade;
    _loadingCanvas = &loadingCanvas;
}

void MetaScreen::Close() {
    if (GetEntity().ActiveSelf()) StartSequence(LeaveRoomSequence());
}

engine::Sequence MetaScreen::LeaveRoomSequence() {
    _loadingCanvas->Show();
    co_await engine::Wait(_loadingCanvas->ShowDuration());
    BaseMenuScreen::Close();
    _uiFacade->SetMetaLighting(false);
    _loadingCanvas->Hide();
    _uiFacade->OpenMainMenuScreen();
}

}  // namespace game
