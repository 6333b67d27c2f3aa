/*
 * Stands between the store and the player in a run with a window: it registers as the store's
 * presenter and holds one request's callback until Buy, Cancel, a newer request or destruction
 * answers it.
 */
#include "game/ui/screens/StoreConfirmDialog.h"

#include "game/ui/framework/UiFactory.h"
#include "game/services/vexaro/VexaroContext.h"

namespace game {

void StoreConfirmDialog::SetTexts(engine::Text& product, engine::Text& price) {
    _product = product;
    _price = price;
}

void StoreConfirmDialog::OnCreated() {
    BaseMenuScreen::OnCreated();
    // Headless runs have nobody to ask: the store's settings answer there.
    VexaroContext* context = VexaroContext::Current();
    if (context && !context->Headless()) context->Store().SetPresenter(this);
}

void StoreConfirmDialog::OnDestroyed() {
    VexaroContext* context = VexaroContext::Current();
    if (context && !context->Headless()) context->Store().SetPresenter(nullptr);
    Answer(false, false);
}

void StoreConfirmDialog::ConfirmPurchase(const StoreProduct& product, std::function<void(bool buy)> answer) {
    // A request still waiting is refused before the new one takes its slot.
    Answer(false);
    _answer = std::move(answer);
    if (_product) _product->Value = UiFactory::Translate(GetWorld(), "Product " + product.Id);
    if (_price) _price->Value = product.LocalizedPriceString;
    Open();
}

void StoreConfirmDialog::Answer(bool buy, bool close) {
    if (!_answer) return;
    auto answer = std::move(_answer);
    // The slot is emptied and the window closed before the call, so an answer that asks for
    // another purchase keeps its new callback and its open window.
    _answer = nullptr;
    if (close && Opened()) Close();
    answer(buy);
}

}  // namespace game
