#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
namespace detail {
struct Access;
}

enum class LoadSceneMode { Single, Additive };

class Scene {
 public:
  const std::string& name() const { return name_; }
  int handle() const { return handle_; }
  bool isLoaded() const { return loaded_; }
  std::vector<GameObject*> GetRootGameObjects() const;
  int rootCount() const;

 private:
  friend struct detail::Access;
  std::string name_;
  int handle_ = 0;
  bool loaded_ = true;
};

// Progress of a background scene load. The load finishes at the end of a frame
// once allowSceneActivation is set.
struct AsyncOperation {
  float progress = 0;
  bool isDone = false;
  bool allowSceneActivation = true;
};

// Scenes are built by registered builders (scene content as code or from data).
namespace SceneManager {
using Builder = std::function<void(Scene&)>;
using LoadedListener = std::function<void(Scene&, LoadSceneMode)>;

void RegisterScene(const std::string& name, Builder builder);
bool HasScene(const std::string& name);
// Loads at the end of the current frame (at once when no frame runs).
void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
Scene* GetActiveScene();
Scene* GetSceneByName(const std::string& name);
std::vector<Scene*> LoadedScenes();
int AddSceneLoadedListener(LoadedListener fn);
void RemoveSceneLoadedListener(int id);
}  // namespace SceneManager

}  // namespace engine
