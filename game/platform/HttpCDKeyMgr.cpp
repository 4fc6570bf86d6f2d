/*
 * Turns a gift code into one POST and one callback. SendCDK starts a routine that checks the code
 * and the address, sends, waits without blocking and reads the JSON answer. Each way out of the
 * routine reports once, and the record is attached only on Success. A malformed code or a non-zero
 * retCode ends as WrongKey; a refused address, a failed transfer or an unreadable answer ends as
 * NotNet.
 */
#include "game/platform/HttpCDKeyMgr.h"

#include <nlohmann/json.hpp>

#include "engine/net/WebRequest.h"
#include "engine/util/Log.h"
#include "engine/util/Text.h"
#include "game/core/download/NetworkSetting.h"

namespace Korvel {

namespace {

void Report(const HttpCDKeyMgr::CompleteAction& action, CDKReturnCode code, std::optional<RecieveProxy> answer) {
  if (action) action(code, std::move(answer));
}

bool IsHttpsUrl(const std::string& url) { return engine::Text::ToLowerAscii(url.substr(0, 8)) == "https://"; }

}  // namespace

bool HttpCDKeyMgr::IsWellFormedCode(const std::string& cdk) {
  if (cdk.size() < kMinCodeLength || cdk.size() > kMaxCodeLength) return false;
  for (char c : cdk) {
    // Explicit ranges keep the test independent of the locale and refuse non-ASCII bytes.
    const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    if (!ok) return false;
  }
  return true;
}

std::string HttpCDKeyMgr::HttpUrl() { return NetworkSetting::Get().cdkUrl; }

void HttpCDKeyMgr::SendCDK(const std::string& cdk, CompleteAction completeAction) {
  auto request = std::make_shared<RequestProxy>(RequestProxy{cdk});
  // Not owned by this object: a scene load must not drop the outcome.
  engine::Routines::Start(IESendHttpRequestProxy(std::move(request), std::move(completeAction)));
}

std::optional<RecieveProxy> HttpCDKeyMgr::ReadAnswer(const std::string& text) {
  // With exceptions turned off, bad JSON gives a discarded value, which is not an object and so
  // returns nothing on the next line.
  const auto j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_object()) return std::nullopt;
  // The range is checked on the 64-bit value before it is narrowed: 2147483648 is refused, not
  // wrapped to a negative number.
  auto isInt32 = [&](const char* key) {
    return j.contains(key) && j[key].is_number_integer() && j[key].get<int64_t>() >= INT32_MIN &&
           j[key].get<int64_t>() <= INT32_MAX;
  };
  if (!isInt32("retCode") || !isInt32("cdkType")) return std::nullopt;
  if (!j.contains("cdkNum") || !j["cdkNum"].is_string()) return std::nullopt;
  RecieveProxy answer;
  answer.cdkNum = j["cdkNum"].get<std::string>();
  if (answer.cdkNum.size() > kMaxCdkNumLength) return std::nullopt;
  answer.retCode = int32_t(j["retCode"].get<int64_t>());
  answer.cdkType = int32_t(j["cdkType"].get<int64_t>());
  return answer;
}

// Both parameters are taken by value, so the routine's frame keeps them alive across its waits.
engine::Routine HttpCDKeyMgr::IESendHttpRequestProxy(std::shared_ptr<RequestProxy> requestProxy,
                                                     CompleteAction completeAction) {
  if (!requestProxy) {
    engine::Log::Error("空的对象！");
    Report(completeAction, CDKReturnCode::WrongKey, std::nullopt);
    co_return;
  }
  // Checked here and not in SendCDK, so starting the routine directly is covered as well.
  if (!IsWellFormedCode(requestProxy->cdk)) {
    engine::Log::Warning("礼包码格式不对，未发送");
    Report(completeAction, CDKReturnCode::WrongKey, std::nullopt);
    co_return;
  }
  const NetworkSetting& setting = NetworkSetting::Get();
  if (!IsHttpsUrl(setting.cdkUrl)) {
    engine::Log::Error("礼包码服务器地址不是https，已拒绝：" + setting.cdkUrl);
    Report(completeAction, CDKReturnCode::NotNet, std::nullopt);
    co_return;
  }
  const std::string body = nlohmann::json{{"cdk", requestProxy->cdk}}.dump();
  auto request = engine::WebRequest::Post(setting.cdkUrl, body, "application/json");
  request->connectTimeoutMs = setting.cdkConnectTimeoutMs;
  request->timeoutMs = setting.cdkTotalTimeoutMs;
  request->maxBytes = kMaxAnswerBytes;
  request->caFile = setting.cdkCaFile;
  request->SendWebRequest();
  // The plain pointer stays valid during the wait because request, a local of the routine, still
  // owns the object.
  engine::WebRequest* r = request.get();
  co_await engine::WaitUntil{[r] { return r->isDone(); }};
  if (r->result() != engine::WebRequest::Result::Success) {
    engine::Log::Error(r->error());
    Report(completeAction, CDKReturnCode::NotNet, std::nullopt);
    co_return;
  }
  co_await engine::NextFrame{};
  const std::optional<RecieveProxy> answer = ReadAnswer(r->text());
  if (!answer) {
    engine::Log::Error("礼包码服务器的回答无法读取");
    Report(completeAction, CDKReturnCode::NotNet, std::nullopt);
  } else if (answer->retCode == 0) {
    Report(completeAction, CDKReturnCode::Success, answer);
  } else {
    // The server answered but refused the code; its record is dropped, so the caller cannot see
    // the retCode.
    Report(completeAction, CDKReturnCode::WrongKey, std::nullopt);
  }
}

}  // namespace Korvel
