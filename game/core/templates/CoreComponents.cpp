// The framework's components with the fields their templates set.
#include "engine/templates/ComponentRegistry.h"
#include "game/core/quality/AutoMachCanvasScaler.h"
#include "game/core/quality/IphoneXCutRact.h"
#include "game/core/quality/IphoneXSetting.h"
#include "game/core/quality/SelfRotate.h"
#include "game/core/scene/SceneLoadBase.h"
#include "game/core/scene/SceneLoadingMgr.h"
#include "game/core/scene/SceneLoadingParm.h"
#include "game/core/templates/GameComponents.h"
#include "game/core/ui/TestPanel.h"
#include "game/core/ui/UIMgr.h"

namespace Korvel::GameComponents {

using engine::ComponentRegistry;
using engine::FieldIO;

// Each registration pairs a component's type name with a function that lists its fields by name.
// The functions capture nothing and get the object by reference, so one function serves every
// instance of its type. A member left out here keeps its C++ default until other code sets it.
void RegisterCore() {
  ComponentRegistry::Register<UIMgr>("UIMgr", [](UIMgr& m, FieldIO& io) {
    io("PreLoadPanelName", m.PreLoadPanelName);
    io("WorldToScreenTrans", m.WorldToScreenTrans);
    io("BottomTrans", m.BottomTrans);
    io("ViewTrans", m.ViewTrans);
    io("DialogTrans", m.DialogTrans);
    io("FrontTrans", m.FrontTrans);
    io("GuideTrans", m.GuideTrans);
    io("TipsTrans", m.TipsTrans);
    io("DesignObj", m.DesignObj);
    io("uiCamera", m.uiCamera);
    io("uiCameraTrans", m.uiCameraTrans);
  });
  ComponentRegistry::Register<AutoMachCanvasScaler>("AutoMachCanvasScaler", [](AutoMachCanvasScaler& s, FieldIO& io) {
    io("BaseResolution", s.BaseResolution);
    io("MatchWidth", s.MatchWidth);
    io("MatchHeight", s.MatchHeight);
  });
  // This type and IphoneXCutRact use the same two field names but are separate classes, so a field
  // added to one must be added to the other by hand if both need it.
  ComponentRegistry::Register<IphoneXSetting>("IphoneXSetting", [](IphoneXSetting& s, FieldIO& io) {
    io("Hight", s.Hight);
    io("ExtraHigt", s.ExtraHigt);
  });
  ComponentRegistry::Register<IphoneXCutRact>("IphoneXCutRact", [](IphoneXCutRact& s, FieldIO& io) {
    io("Hight", s.Hight);
    io("ExtraHigt", s.ExtraHigt);
  });
  ComponentRegistry::Register<SelfRotate>("SelfRotate", [](SelfRotate& s, FieldIO& io) {
    io("DirVector3", s.DirVector3);
    io("RoateSpeed", s.RoateSpeed);
  });
  // Only the two canvases are listed. loadingParm, the progress values and the particle's position
  // and distance are left to the running code.
  ComponentRegistry::Register<SceneLoadingMgr>("SceneLoadingMgr", [](SceneLoadingMgr& m, FieldIO& io) {
    io("normalCanvasObj", m.normalCanvasObj);
    io("hightCanvasObj", m.hightCanvasObj);
  });
  // The private loginListener_ is not a field here: it has to start at 0, or ShowName would never
  // attach the login handler.
  ComponentRegistry::Register<SceneLoadingParm>("SceneLoadingParm", [](SceneLoadingParm& p, FieldIO& io) {
    io("ProgramBG", p.ProgramBG);
    io("LoginBtn", p.LoginBtn);
    io("autoMachCanvasScaler", p.autoMachCanvasScaler);
    io("LoadFillImage", p.LoadFillImage);
    io("PrecenText", p.PrecenText);
    io("ParticTrans", p.ParticTrans);
  });
  ComponentRegistry::Register<SceneLoader>("SceneLoader", [](SceneLoader& l, FieldIO& io) {
    // The enum is listed as pairs of name and value, so a new LoadType member needs its own pair
    // here before it can be given by name.
    io.Enum("loadType", l.loadType,
            {{"Immediate", LoadType::Immediate}, {"Simulate", LoadType::Simulate}, {"Async", LoadType::Async}});
    io("programFillImg", l.programFillImg);
    io("programText", l.programText);
  });
  // TestPanel goes through RegisterScreen instead and lists no fields at this place.
  RegisterScreen<TestPanel>();
}

}  // namespace Korvel::GameComponents
