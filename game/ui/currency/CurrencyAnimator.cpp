#include "game/ui/currency/CurrencyAnimator.h"
