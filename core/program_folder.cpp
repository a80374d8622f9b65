#include "core/program_folder.h"
