#include "game/ui/loading/LoadingCanvas.h"
