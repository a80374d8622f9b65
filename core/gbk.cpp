#include "core/gbk.h"
