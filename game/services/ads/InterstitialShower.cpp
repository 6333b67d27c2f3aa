#include "game/services/ads/InterstitialShower.h"
