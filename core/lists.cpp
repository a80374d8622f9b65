#include "core/lists.h"
