#include "game/progression/shop/ShopService.h"
