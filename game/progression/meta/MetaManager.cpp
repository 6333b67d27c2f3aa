#include "game/progression/meta/MetaManager.h"
