#include "engine/Standard.h"
