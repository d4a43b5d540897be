#pragma once

#include <functional>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/singleton.h"

namespace game {

class SimulatedAdNetwork;

// The one door to advertising. Lives for the whole run; callers only use the class-wide calls.
class AdsManager : public engine::PersistentSingleton<AdsManager> {
 public:
  enum class EAdType { REWARDED = 0, INTER = 1, BANNER = 2 };
  enum class EResultCode { OK = 0, NOT_LOADED = 1, ON_COOLDOWN = 3, ERROR = 4 };

  // The facade exists, has initialised itself and its ad network reports itself initialised.
  static bool Ready();
  // A rewarded ad is loaded: also after start-up gave up waiting for the service, from the moment
  // it has come up and loaded one.
  static bool HasLoadedAd(EAdType adType);
  // OnFinishAds runs exactly once per OK request, when the ad ends: true when the reward was
  // earned, false when it was closed early or failed; and only while ObjectRef still exists.
  static EResultCode ShowRewarded(engine::Ref<engine::Object> ObjectRef,
                                  std::function<void(bool)> OnFinishAds,
                                  const std::string& Placement);

  void Init(SimulatedAdNetwork* network);

 private:
  void OnFinished(bool rewarded);
  void CheckInternet();

  engine::Ref<SimulatedAdNetwork> network_;
  engine::Ref<engine::Object> pendingObject_;
  std::function<void(bool)> pendingCallback_;
  bool bInitialized_ = false;
};

}  // namespace game
