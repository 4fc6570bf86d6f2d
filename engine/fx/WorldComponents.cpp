// Agents, sound sources and particle effects as templates name them.
#include "engine/audio/AudioSource.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/templates/ComponentRegistry.h"

namespace engine::detail {

// Gives four component types their template names, each with a function that hands its fields to a
// FieldIO one by one. The same function serves reading and writing, so a field is listed once for
// both directions.
void RegisterWorldComponents() {
  using R = ComponentRegistry;
  R::Register<NavMeshAgent>("NavMeshAgent", [](NavMeshAgent& a, FieldIO& io) {
    io("speed", a.speed);
    io("angularSpeed", a.angularSpeed);
    io("acceleration", a.acceleration);
    io("stoppingDistance", a.stoppingDistance);
    io("autoBraking", a.autoBraking);
    io("radius", a.radius);
    io("height", a.height);
    io("avoidancePriority", a.avoidancePriority);
  });
  R::Register<NavMeshObstacle>("NavMeshObstacle", [](NavMeshObstacle& o, FieldIO& io) {
    io("carving", o.carving);
    io("size", o.size);
  });
  R::Register<AudioSource>("AudioSource", [](AudioSource& s, FieldIO& io) {
    io("clip", s.clip);
    io("loop", s.loop);
    io("mute", s.mute);
    io("playOnAwake", s.playOnAwake);
    io("pitch", s.pitch);
    // The volume is reached only through its getter and setter, so it passes through a local.
    // setVolume runs only on reading; writing leaves the source untouched.
    float v = s.volume();
    io("volume", v);
    if (io.reading()) s.setVolume(v);
  });
  R::Register<ParticleSystem>("ParticleSystem", [](ParticleSystem& p, FieldIO& io) {
    // The fields of main are listed flat, next to rateOverTime, which belongs to the component
    // itself.
    io("duration", p.main.duration);
    io("loop", p.main.loop);
    io("startLifetime", p.main.startLifetime);
    io("simulationSpeed", p.main.simulationSpeed);
    io("playOnAwake", p.main.playOnAwake);
    io("startColor", p.main.startColor);
    io("useUnscaledTime", p.main.useUnscaledTime);
    io("rateOverTime", p.rateOverTime);
  });
}

}  // namespace engine::detail
