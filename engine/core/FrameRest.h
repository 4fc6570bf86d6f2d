#pragma once
// A component whose frame calls have nothing to do until its own state
// changes may rest: the frame loop skips its FixedUpdate, Update and
// LateUpdate, without touching it, until it wakes. The component wakes
// itself wherever that state changes; a wake during a phase still gets the
// call of that phase if its turn has not passed. Start, the enable calls and
// routines are not frame calls and go on as ever.

namespace engine {

class Component;

void SetResting(Component* c, bool resting);

}  // namespace engine
