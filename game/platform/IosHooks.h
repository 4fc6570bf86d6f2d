#pragma once
// Places the iOS build attaches its services to: app-tracking consent, Game
// Center, local notifications and an ad network. This build gives them no
// behaviour and nothing calls them.
#include "engine/Engine.h"
#include "game/core/singleton/Singleton.h"

namespace Korvel {

class AppTrackingIOS : public engine::Component {};
class IOS_GameCenter : public engine::Component {};
class NotificationIOS : public Singleton<NotificationIOS> {};
class GameAds : public SDKSingleton<GameAds> {};

}  // namespace Korvel
