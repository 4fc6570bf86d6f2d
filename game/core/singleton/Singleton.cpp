// Singleton is header-only; this file keeps the game library non-empty from the start.
#include "game/core/singleton/Singleton.h"
