// The UI controls as templates name them, with their fields.
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Outline.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine::detail {

namespace {

// Shared by Image and Text. The same code serves reading and writing: io gets each field by
// reference, and reading() tells the two apart where more has to be done.
void GraphicFields(Graphic& g, FieldIO& io) {
  io("color", g.color);
  io("raycastTarget", g.raycastTarget);
  // A material of the control's own, made from the named shader.
  std::string shader = g.material && g.material->shader() ? g.material->shader()->name() : std::string();
  io("shader", shader);
  // Writing, a failed read or an empty name leaves the material alone. Otherwise a new Material
  // replaces the old one, whose settings are not carried over.
  if (io.reading() && !io.failed() && !shader.empty()) g.material = std::make_shared<Material>(Shader::Register(shader));
}

// Shared by Button, Toggle, Slider and InputField, which call it before their own fields.
void SelectableFields(Selectable& s, FieldIO& io) {
  io("interactable", s.interactable);
  io("targetGraphic", s.targetGraphic);
}

// One table for the text alignment and the layout groups' childAlignment. An initializer_list only
// refers to its array, which lives as long as this namespace-scope variable; a list returned from
// a function would dangle.
const std::initializer_list<std::pair<const char*, TextAnchor>> kAnchors{
    {"UpperLeft", TextAnchor::UpperLeft},     {"UpperCenter", TextAnchor::UpperCenter},
    {"UpperRight", TextAnchor::UpperRight},   {"MiddleLeft", TextAnchor::MiddleLeft},
    {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
    {"LowerLeft", TextAnchor::LowerLeft},     {"LowerCenter", TextAnchor::LowerCenter},
    {"LowerRight", TextAnchor::LowerRight}};

void LayoutFields(LayoutGroup& g, FieldIO& io) {
  std::vector<float> pad{g.padding.left, g.padding.right, g.padding.top, g.padding.bottom};
  io("padding", pad);  // left, right, top, bottom
  if (io.reading()) {
    // The size is checked before indexing. A wrong count fails the read and returns, leaving
    // padding and childAlignment unchanged.
    if (pad.size() != 4) return io.Fail("field \"padding\": expected [left, right, top, bottom]");
    g.padding = {pad[0], pad[1], pad[2], pad[3]};
  }
  io.Enum("childAlignment", g.childAlignment, kAnchors);
}

// For values behind a getter and setter, which io cannot reach by reference. The value is a copy
// that io fills; set runs only after a good read, so writing never triggers a setter's side
// effects. Callers spell out T, since deducing it through std::function fails for a lambda.
template <class T>
void Setter(FieldIO& io, const char* key, T value, const std::function<void(T)>& set) {
  io(key, value);
  if (io.reading() && !io.failed()) set(value);
}

}  // namespace

// Ties each template name to the code that carries its fields. The order of the io calls matters
// where a setter depends on fields set earlier, as in Toggle and Slider.
void RegisterUiComponents() {
  using R = ComponentRegistry;
  R::Register<Canvas>("Canvas", [](Canvas& c, FieldIO& io) {
    io.Enum("renderMode", c.renderMode,
            {{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
             {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera},
             {"WorldSpace", RenderMode::WorldSpace}});
    io("worldCamera", c.worldCamera);
    io("planeDistance", c.planeDistance);
    io("sortingOrder", c.sortingOrder);
    io("overrideSorting", c.overrideSorting);
    io("referenceResolution", c.referenceResolution);
    io("matchWidthOrHeight", c.matchWidthOrHeight);
  }, true);
  R::Register<CanvasGroup>("CanvasGroup", [](CanvasGroup& g, FieldIO& io) {
    io("alpha", g.alpha);
    // Selectable::IsInteractable reads this and ignoreParentGroups on its way up the parents.
    io("interactable", g.interactable);
    io("blocksRaycasts", g.blocksRaycasts);
    io("ignoreParentGroups", g.ignoreParentGroups);
  }, true);
  R::Register<Image>("Image", [](Image& i, FieldIO& io) {
    GraphicFields(i, io);
    io("sprite", i.sprite);
    io.Enum("imageType", i.type,
            {{"Simple", Image::Type::Simple}, {"Sliced", Image::Type::Sliced}, {"Tiled", Image::Type::Tiled},
             {"Filled", Image::Type::Filled}});
    io.Enum("fillMethod", i.fillMethod,
            {{"Horizontal", Image::FillMethod::Horizontal}, {"Vertical", Image::FillMethod::Vertical},
             {"Radial90", Image::FillMethod::Radial90}, {"Radial180", Image::FillMethod::Radial180},
             {"Radial360", Image::FillMethod::Radial360}});
    Setter<float>(io, "fillAmount", i.fillAmount(), [&](float v) { i.setFillAmount(v); });
    io("fillOrigin", i.fillOrigin);
    io("fillClockwise", i.fillClockwise);
    io("preserveAspect", i.preserveAspect);
  }, true);
  R::Register<Text>("Text", [](Text& t, FieldIO& io) {
    GraphicFields(t, io);
    io("text", t.text);
    io("font", t.font);
    io("fontSize", t.fontSize);
    io.Enum("fontStyle", t.fontStyle,
            {{"Normal", FontStyle::Normal}, {"Bold", FontStyle::Bold}, {"Italic", FontStyle::Italic},
             {"BoldAndItalic", FontStyle::BoldAndItalic}});
    io.Enum("alignment", t.alignment, kAnchors);
    io("supportRichText", t.supportRichText);
    io("lineSpacing", t.lineSpacing);
    io.Enum("horizontalOverflow", t.horizontalOverflow, {{"Wrap", WrapMode::Wrap}, {"Overflow", WrapMode::Overflow}});
    io.Enum("verticalOverflow", t.verticalOverflow, {{"Wrap", WrapMode::Wrap}, {"Overflow", WrapMode::Overflow}});
  }, true);
  R::Register<Button>("Button", [](Button& b, FieldIO& io) {
    SelectableFields(b, io);
    // Only the persistent part of the event goes through the template.
    io("onClick", b.onClick.persistent);
  }, true);
  R::Register<Toggle>("Toggle", [](Toggle& t, FieldIO& io) {
    SelectableFields(t, io);
    // Comes before isOn, because a change of state shows or hides this graphic's object.
    io("graphic", t.graphic);
    Ref<ToggleGroup> group(t.group());
    io("group", group);
    // Comes before the group. In the other order a new toggle, which starts on, would join and
    // turn the current one off; then, as the only one on in a group without allowSwitchOff, it
    // would refuse an isOn of false. The silent setter keeps loading from firing listeners.
    Setter<bool>(io, "isOn", t.isOn(), [&](bool v) { t.SetIsOnWithoutNotify(v); });
    // A toggle that is on turns the group's others off as it joins, so of several marked on the
    // last to join wins.
    if (io.reading() && !io.failed()) t.setGroup(group.get());
    io("onValueChanged", t.onValueChanged.persistent);
  }, true);
  // Members are not listed here; each Toggle names its group.
  R::Register<ToggleGroup>("ToggleGroup", [](ToggleGroup& g, FieldIO& io) { io("allowSwitchOff", g.allowSwitchOff); });
  R::Register<Slider>("Slider", [](Slider& s, FieldIO& io) {
    SelectableFields(s, io);
    // The rectangles come first, since each setter below moves them.
    io("fillRect", s.fillRect);
    io("handleRect", s.handleRect);
    // Limits and wholeNumbers go before value, so that the final ones clamp and round it; read
    // first, 50 would be cut to 1 by the default limits. A half-read range is allowed for: with 5
    // and 10, a new slider's 0 goes to 1 while the limits are 5 and 1, then to 5.
    Setter<float>(io, "minValue", s.minValue(), [&](float v) { s.setMinValue(v); });
    Setter<float>(io, "maxValue", s.maxValue(), [&](float v) { s.setMaxValue(v); });
    Setter<bool>(io, "wholeNumbers", s.wholeNumbers(), [&](bool v) { s.setWholeNumbers(v); });
    Setter<float>(io, "value", s.value(), [&](float v) { s.SetValueWithoutNotify(v); });
    // Read last, because the limit setters notify and a new slider's persistent listeners should
    // not hear the steps in between.
    io("onValueChanged", s.onValueChanged.persistent);
  }, true);
  R::Register<InputField>("InputField", [](InputField& f, FieldIO& io) {
    SelectableFields(f, io);
    io("textComponent", f.textComponent);
    io("placeholder", f.placeholder);
    io("readOnly", f.readOnly);
    // The limit is in place before the text is set.
    Setter<int>(io, "characterLimit", f.characterLimit(), [&](int v) { f.setCharacterLimit(v); });
    Setter<std::string>(io, "text", f.text(), [&](std::string v) { f.SetTextWithoutNotify(v); });
  }, true);
  R::Register<ScrollRect>("ScrollRect", [](ScrollRect& s, FieldIO& io) {
    io("content", s.content);
    io("viewport", s.viewport);
    io("horizontal", s.horizontal);
    io("vertical", s.vertical);
    io.Enum("movementType", s.movementType,
            {{"Unrestricted", ScrollRect::MovementType::Unrestricted},
             {"Elastic", ScrollRect::MovementType::Elastic},
             {"Clamped", ScrollRect::MovementType::Clamped}});
  }, true);
  R::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup", [](HorizontalLayoutGroup& g, FieldIO& io) {
    LayoutFields(g, io);
    io("spacing", g.spacing);
    io("reverseArrangement", g.reverseArrangement);
  }, true);
  R::Register<VerticalLayoutGroup>("VerticalLayoutGroup", [](VerticalLayoutGroup& g, FieldIO& io) {
    LayoutFields(g, io);
    io("spacing", g.spacing);
    io("reverseArrangement", g.reverseArrangement);
  }, true);
  R::Register<GridLayoutGroup>("GridLayoutGroup", [](GridLayoutGroup& g, FieldIO& io) {
    LayoutFields(g, io);
    io("cellSize", g.cellSize);
    io("spacing", g.spacing);
    io.Enum("constraint", g.constraint,
            {{"Flexible", GridLayoutGroup::Constraint::Flexible},
             {"FixedColumnCount", GridLayoutGroup::Constraint::FixedColumnCount},
             {"FixedRowCount", GridLayoutGroup::Constraint::FixedRowCount}});
    io("constraintCount", g.constraintCount);
  }, true);
  R::Register<ContentSizeFitter>("ContentSizeFitter", [](ContentSizeFitter& f, FieldIO& io) {
    // Here auto deduces an initializer_list, which needs elements of one type, hence the explicit
    // std::pair.
    auto modes = {std::pair{"Unconstrained", ContentSizeFitter::FitMode::Unconstrained},
                  std::pair{"PreferredSize", ContentSizeFitter::FitMode::PreferredSize}};
    io.Enum("horizontalFit", f.horizontalFit, modes);
    io.Enum("verticalFit", f.verticalFit, modes);
  }, true);
  R::Register<LayoutElement>("LayoutElement", [](LayoutElement& e, FieldIO& io) { io("ignoreLayout", e.ignoreLayout); }, true);
  R::Register<Mask>("Mask", [](Mask& m, FieldIO& io) { io("showMaskGraphic", m.showMaskGraphic); }, true);
  // Carries no fields, hence the empty function.
  R::Register<RectMask2D>("RectMask2D", {}, true);
  R::Register<Outline>("Outline", [](Outline& o, FieldIO& io) {
    io("effectColor", o.effectColor);
    io("effectDistance", o.effectDistance);
  }, true);
}

}  // namespace engine::detail
