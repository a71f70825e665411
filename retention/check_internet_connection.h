#pragma once
// Starts the daily-reward calendar when the device is online; offline, it asks for a connection.
#include "platform/engine/engine.h"
#include "retention/daily_reward_calendar.h"

namespace outbreak {

class CheckInternetConnection : public Component {
 public:
  Ref<SceneObject> Offpanel;
  Ref<SceneObject> InternetPanel;
  Ref<DailyRewardCalendar> calendar;  // the calendar this check starts

  static constexpr const char* kOfflineLog = "Error. Check internet connection!";

  void OnStart() override;
  void CheckInternet();

  static void Describe(Reflect<CheckInternetConnection>& r);
};

}  // namespace outbreak
