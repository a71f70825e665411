#include "retention/check_internet_connection.h"

#include "platform/engine/log.h"
#include "platform/services/reachability.h"

namespace outbreak {

namespace {

// An unset reference is skipped, so a scene may leave either panel out.
void Show(const Ref<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void CheckInternetConnection::OnStart() {
  CheckInternet();
}

void CheckInternetConnection::CheckInternet() {
  if (Reachability::IsReachable()) {
    // A retry that finds the network takes the request for a connection away with it.
    Show(InternetPanel, false);
    Show(Offpanel, true);
    // A retry that finds the network takes the request for one away: left up, it would lie
    // over the calendar's claim button.
    Show(InternetPanel, false);
    if (calendar) StartSequence(DailyRewardCalendar::InitializeTimer(calendar));
    return;
  }
  Log::Write(kOfflineLog);
  Show(Offpanel, false);
  Show(InternetPanel, true);
}

void CheckInternetConnection::Describe(Reflect<CheckInternetConnection>& r) {
  r.about("Starts the daily-reward calendar when the device is online; offline, it asks for a "
          "connection");
  r.field("Offpanel", &CheckInternetConnection::Offpanel, "shown while the device is online");
  r.field("InternetPanel", &CheckInternetConnection::InternetPanel,
          "asks for a connection; shown while the device is offline");
  r.field("calendar", &CheckInternetConnection::calendar, "the calendar this check starts");
  r.call("CheckInternet", &CheckInternetConnection::CheckInternet);
}

OUTBREAK_COMPONENT(CheckInternetConnection)

}  // namespace outbreak
