#pragma once
// Whether two values hold the same bits: +0 and -0 differ, a NaN matches only
// its own bits. The kept poses and shapes take "same bits" as "nothing
// changed". Compared in registers: a byte compare would read a value just
// stored back in wider pieces than it was written in and wait for the stores.
#include <bit>
#include <cstdint>

#include "engine/math/Vector.h"

namespace engine {

inline uint32_t Bits(float f) { return std::bit_cast<uint32_t>(f); }
inline bool SameBits(float a, float b) { return Bits(a) == Bits(b); }
inline bool SameBits(Vector2 a, Vector2 b) { return ((Bits(a.x) ^ Bits(b.x)) | (Bits(a.y) ^ Bits(b.y))) == 0; }
inline bool SameBits(const Vector3& a, const Vector3& b) {
  return ((Bits(a.x) ^ Bits(b.x)) | (Bits(a.y) ^ Bits(b.y)) | (Bits(a.z) ^ Bits(b.z))) == 0;
}

}  // namespace engine
