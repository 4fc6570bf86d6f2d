#pragma once
// Objects to files as JSON text, scrambled with the game's key (plain UTF-8
// when the key is 0), and back. T maps to JSON through nlohmann's to_json and
// from_json. The bytes are made on the calling thread.
#include <nlohmann/json.hpp>

#include <mutex>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "game/core/serialize/EncryptHelp.h"
#include "game/core/serialize/FileWriteQueue.h"

namespace Korvel {

class JsonSerializ {
 public:
  template <class T>
  static bool SerializeObj(const std::string& filePath, const T& obj) {
    return WirteFile(filePath, obj);
  }

  template <class T>
  static void SerializeObjUseThread(const std::string& filePath, const T& obj) {
    std::string bytes;
    if (!MakeBytes(filePath, obj, bytes)) return;
    FileWriteQueue::Queue(filePath, std::move(bytes), lockObj, engine::ShortTypeName<T>());
  }

  // Writes now; false (logged) when the file cannot be replaced.
  template <class T>
  static bool WirteFile(const std::string& filePath, const T& obj) {
    std::string bytes;
    if (!MakeBytes(filePath, obj, bytes)) return false;
    return FileWriteQueue::WriteNow(filePath, bytes, lockObj, engine::ShortTypeName<T>());
  }

  // Nothing with IsSuccess false on a missing file or bad JSON (logged) or a JSON null (not logged).
  template <class T>
  static std::optional<T> DeserializeObj(const std::string& filePath, bool& IsSuccess) {
    IsSuccess = false;
    std::string error;
    try {
      if (auto j = ReadJson(filePath, error)) {
        if (j->is_null()) return std::nullopt;
        std::optional<T> out(j->template get<T>());
        IsSuccess = true;
        return out;
      }
    } catch (const std::exception& e) {
      error = e.what();
    }
    FileWriteQueue::LogReadFailure(engine::ShortTypeName<T>(), error);
    return std::nullopt;
  }

  // The bytes stored for a JSON text: scrambled when the key is not 0.
  static std::string EncodeText(std::string text);
  // The JSON of a file's bytes: unscrambled first when the key is not 0.
  static std::optional<nlohmann::json> ReadJson(const std::string& filePath, std::string& error);

 private:
  template <class T>
  static bool MakeBytes(const std::string& filePath, const T& obj, std::string& out) {
    if (filePath.empty()) return false;
    return FileWriteQueue::MakeBytes<T>(out, [&] { return EncodeText(nlohmann::json(obj).dump()); });
  }

  static inline std::mutex lockObj;
};

}  // namespace Korvel
