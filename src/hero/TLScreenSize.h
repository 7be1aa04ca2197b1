#pragma once

// The screen-size helper now lives with the other shared pieces.
#include "common/TLScreenSize.h"
