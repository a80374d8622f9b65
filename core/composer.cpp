#include "core/composer.h"
