#pragma once
// Kept only while two files wait to be moved over to core/text/text.h.
#include "core/text/text.h"
