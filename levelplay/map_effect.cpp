/*
 * Slides the map and objective panel in and out with animator triggers and keeps the map views'
 * marked destination current. OnStart wires the two buttons, collects the views and opens the map.
 * Isopened guards both directions, so a repeated request does nothing. The surrounding buttons
 * vanish at once on opening but return only after the closing delay.
 */
#include "levelplay/map_effect.h"

#include "levelplay/point_arrow.h"
#include "platform/kit/animator.h"

namespace outbreak {

namespace {
constexpr float kClosingSeconds = 1.0f;

// Objects that are unset or have no Animator are skipped, so either panel may be absent.
void Trigger(const Ref<SceneObject>& object, const char* trigger) {
  if (object)
    if (auto* animator = object->GetComponent<Animator>()) animator->SetTrigger(trigger);
}

}  // namespace

void MapEffect::OnStart() {
  // The handlers hold a Ref instead of a bare `this`, so a click after this component is gone does
  // nothing.
  Ref<MapEffect> self(this);
  if (MapOpenButton)
    MapOpenButton->onClick.AddListener([self] {
      if (self) self->OpenMap();
    });
  if (MapClosingButton)
    MapClosingButton->onClick.AddListener([self] {
      if (self) self->CloseMap();
    });
  std::vector<MapView*> views;
  object().GetComponentsInChildren<MapView>(views, true);
  for (MapView* view : views) views_.emplace_back(view);
  // Goes through the normal opening path, which also hides the map buttons and arrows from the
  // start.
  OpenMap();
}

void MapEffect::OnAfterFrame() {
  // After the arrow has followed the checkpoints this frame.
  const Ref<SceneObject> next = PointArrow::instance ? PointArrow::instance->Destination : Ref<SceneObject>();
  // With no arrow in the scene an empty reference is handed out, which clears the previous mark.
  for (const Ref<MapView>& view : views_)
    if (view) view->marked = next;
}

void MapEffect::OpenMap() {
  if (Isopened) return;
  Isopened = true;
  Animate("Opening");
  ShowButtons(false);
}

void MapEffect::CloseMap() {
  if (!Isopened) return;
  Isopened = false;
  Animate("Closing");
  // The wait runs as a sequence, so CloseMap itself returns immediately with Isopened already
  // false.
  StartSequence(ShowButtonsAfterClosing());
}

void MapEffect::Animate(const char* trigger) {
  Trigger(Map, trigger);
  Trigger(ObjectivePanal, trigger);
}

void MapEffect::ShowButtons(bool show) {
  SetActive(MapButtonObject, show);
  SetActive(RightArrows, show);
  SetActive(LeftArrows, show);
}

Sequence MapEffect::ShowButtonsAfterClosing() {
  // The buttons stay hidden for this second while the closing animation plays.
  co_await Wait(kClosingSeconds);
  ShowButtons(true);
}

void MapEffect::Describe(Reflect<MapEffect>& r) {
  r.about("The sliding map and objective panel");
  r.field("MapOpenButton", &MapEffect::MapOpenButton, "opens the map");
  r.field("MapClosingButton", &MapEffect::MapClosingButton, "closes the map");
  r.field("Map", &MapEffect::Map, "the map");
  r.field("MapButtonObject", &MapEffect::MapButtonObject, "the map's buttons");
  r.field("ObjectivePanal", &MapEffect::ObjectivePanal, "the objective panel beside the map");
  r.field("RightArrows", &MapEffect::RightArrows, "the arrows shown while the map is open");
  r.field("LeftArrows", &MapEffect::LeftArrows, "the arrows shown while the map is closed");
  r.field("Isopened", &MapEffect::Isopened, "whether the map is open");
  r.call("OpenMap", &MapEffect::OpenMap);
  r.call("CloseMap", &MapEffect::CloseMap);
}

OUTBREAK_COMPONENT(MapEffect)

}  // namespace outbreak
