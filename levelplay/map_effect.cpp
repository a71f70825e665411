#include "levelplay/map_effect.h"

#include "platform/kit/animator.h"

namespace outbreak {

namespace {
constexpr float kClosingSeconds = 1.0f;

void Trigger(const Ref<SceneObject>& object, const char* trigger) {
  if (object)
    if (auto* animator = object->GetComponent<Animator>()) animator->SetTrigger(trigger);
}

}  // namespace

void MapEffect::OnStart() {
  Ref<MapEffect> self(this);
  if (MapOpenButton)
    MapOpenButton->onClick.AddListener([self] {
      if (self) self->OpenMap();
    });
  if (MapClosingButton)
    MapClosingButton->onClick.AddListener([self] {
      if (self) self->CloseMap();
    });
  OpenMap();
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
  co_await Wait(kClosingSeconds);
  ShowButtons(true);
}

void MapEffect::Describe(Reflect<MapEffect>& r) {
  r.about("The sliding map and objective panel");
  r.field("MapOpenButton", &MapEffect::MapOpenButton);
  r.field("MapClosingButton", &MapEffect::MapClosingButton);
  r.field("Map", &MapEffect::Map);
  r.field("MapButtonObject", &MapEffect::MapButtonObject);
  r.field("ObjectivePanal", &MapEffect::ObjectivePanal);
  r.field("RightArrows", &MapEffect::RightArrows);
  r.field("LeftArrows", &MapEffect::LeftArrows);
  r.field("Isopened", &MapEffect::Isopened);
  r.call("OpenMap", &MapEffect::OpenMap);
  r.call("CloseMap", &MapEffect::CloseMap);
}

OUTBREAK_COMPONENT(MapEffect)

}  // namespace outbreak
