#pragma once

#include "engine/core/Routine.h"

namespace SL {

/// Waits for `DataStonelay`. When that does not come, it leaves for the main menu and gives false.
engine::Task<bool> WaitForRunData();

}  // namespace SL
