#pragma once
#include <cstdint>

namespace Korvel {

// What a clerk or forger is doing.
enum class WorkerState : int32_t { idle = 0, Reception = 1, carry = 2, carry_return = 3, Forging = 4, faill = 5 };

// Where a clerk is in a carry.
enum class CarryState : int32_t { idle = 0, Reception = 1, beginCarry = 2, carry_return = 3 };

}  // namespace Korvel
