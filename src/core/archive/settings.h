#pragma once
// Kept only while one file waits to be moved over to core/settings/settings_keys.h.
#include "core/settings/settings_keys.h"
