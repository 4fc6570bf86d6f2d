#pragma once
// A frame-rate counter over windows of half a second, shared by the quality
// manager and the developer console. It counts whatever frame times it is fed.
namespace Korvel {

class FPSDisplay {
 public:
  float fpsMeasuringDelta = 0.5f;
  float timePassed = 0;
  int m_FrameCount = 0;
  float m_FPS = 0;  // whole frames per second; 0 until the first window ends

  // Counts one frame; a window closes once its time exceeds fpsMeasuringDelta.
  void Update(float deltaTime);
  float GetFPS() const { return m_FPS; }
};

}  // namespace Korvel
