/*
 * Answers review and feedback requests with a log line and opens no dialog or mail.
 */
#include "game/platform/DoravenSDKUtils_Standaralone.h"

#include "engine/util/Log.h"

namespace Korvel {

void DoravenSDKUtils_Standaralone::InAppReview() { engine::Log::Info("Not Use"); }
void DoravenSDKUtils_Standaralone::EmailFeed(const std::string&) { engine::Log::Info("SendEmail"); }

}  // namespace Korvel
