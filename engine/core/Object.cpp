/*
 * Issues each object's id and life token.
 */
#include "engine/core/Object.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<uint64_t> g_nextId{1};
}

Object::Object() : token_(std::make_shared<LifeToken>()), id_(g_nextId++) {}

// A Ref can outlive the object and still reads this token.
Object::~Object() { token_->alive = false; }

}  // namespace engine
