#include "core/ini.h"
