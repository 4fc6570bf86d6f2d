#pragma once
// The scenes the game is built with, each a packaged template under
// "Scenes/": the first scene "Loading" (the loading canvases with their
// SceneLoadingMgr, then the entry that runs the start-up) and the chapter
// scenes "Chapter_1", "Chapter_2", ... as far as their templates go.
namespace Korvel::GameScenes {

inline constexpr const char* kFirstScene = "Loading";
inline constexpr const char* kJumpScene = "Jump";
inline constexpr const char* kSceneFolder = "Scenes";
// The packaged template of the first scene's loading canvases.
inline constexpr const char* kLoadingTemplate = "Scenes/Loading";

void RegisterAll();
void RegisterChapterScenes();

}  // namespace Korvel::GameScenes
