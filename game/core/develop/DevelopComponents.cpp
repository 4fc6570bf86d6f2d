// The developer console's components with the fields its template sets.
#include "engine/templates/ComponentRegistry.h"
#include "game/core/develop/DevelopBtnPanel.h"
#include "game/core/develop/DevelopConsolePanel.h"
#include "game/core/develop/DevelopPanelBase.h"
#include "game/core/develop/DevelopPanelMgr.h"
#include "game/core/develop/DevelopUIDrag.h"
#include "game/core/templates/GameComponents.h"

namespace Korvel::GameComponents {

using engine::ComponentRegistry;
using engine::FieldIO;

namespace {
// The fields both plain pages take from DevelopPanelBase. A field added here reaches
// DevelopOtherPanel and DevelopProfilerPanel alike.
void PageFields(DevelopPanelBase& p, FieldIO& io) {
  io("topBtnParent", p.topBtnParent);
  io("topBtnTemplate", p.topBtnTemplate);
  io("itemParentTrans", p.itemParentTrans);
  io("itemTemplate", p.itemTemplate);
}
}  // namespace

// Each registration ties a component name to a function that pairs field names with members. A new
// field that a template should set needs its io line here, or the member keeps its default.
void RegisterDevelop() {
  // The quoted names are the keys, odd spellings such as "OherInfoBtn" and "topWindosList"
  // included. Changing one means changing the templates that use it, while a member can be renamed
  // freely.
  ComponentRegistry::Register<DevelopPanelMgr>("DevelopPanelMgr", [](DevelopPanelMgr& m, FieldIO& io) {
    io("ConsoleBtn", m.ConsoleBtn);
    io("DevelopBtn", m.DevelopBtn);
    io("ProfilerBtn", m.ProfilerBtn);
    io("OherInfoBtn", m.OherInfoBtn);
    io("CloseBtn", m.CloseBtn);
    io("topWindosList", m.topWindosList);
    io("FullPanel", m.FullPanel);
    io("SmallPanel", m.SmallPanel);
    io("fpsCountText", m.fpsCountText);
    io("warningCountText", m.warningCountText);
    io("errorCountText", m.errorCountText);
    io("autoMachCanvas", m.autoMachCanvas);
  });
  ComponentRegistry::Register<DevelopConsolePanel>("DevelopConsolePanel", [](DevelopConsolePanel& p, FieldIO& io) {
    io("ClearLogBtn", p.ClearLogBtn);
    io("lockToggle", p.lockToggle);
    io("NormalLogToggle", p.NormalLogToggle);
    io("WarningLogToggle", p.WarningLogToggle);
    io("ErrorLogToggle", p.ErrorLogToggle);
    io("filterInput", p.filterInput);
    io("scrollRect", p.scrollRect);
    io("logTextParent", p.logTextParent);
    io("logItemTemplate", p.logItemTemplate);
    io("detailText", p.detailText);
  });
  ComponentRegistry::Register<DevelopLogID>("DevelopLogID", [](DevelopLogID& l, FieldIO& io) { io("logText", l.logText); });
  ComponentRegistry::Register<DevelopOtherPanel>("DevelopOtherPanel", [](DevelopOtherPanel& p, FieldIO& io) { PageFields(p, io); });
  ComponentRegistry::Register<DevelopProfilerPanel>("DevelopProfilerPanel",
                                                    [](DevelopProfilerPanel& p, FieldIO& io) { PageFields(p, io); });
  // DevelopBtnPanel::Awake reads both of these; with btnTemplate unset it makes no buttons at all.
  ComponentRegistry::Register<DevelopBtnPanel>("DevelopBtnPanel", [](DevelopBtnPanel& p, FieldIO& io) {
    io("btnParentTrans", p.btnParentTrans);
    io("btnTemplate", p.btnTemplate);
  });
  // The only registration here that passes a third argument; keep it when editing the field list.
  ComponentRegistry::Register<DevelopUIDrag>("DevelopUIDrag", [](DevelopUIDrag& d, FieldIO& io) {
    io("m_isPrecision", d.m_isPrecision);
  }, true);
}

}  // namespace Korvel::GameComponents
