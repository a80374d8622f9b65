#include "core/map_grid.h"
