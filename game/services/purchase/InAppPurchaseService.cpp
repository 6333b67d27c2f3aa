#include "game/services/purchase/InAppPurchaseService.h"
