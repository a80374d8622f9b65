#include "core/map_entry.h"
