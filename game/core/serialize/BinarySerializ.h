#pragma once
// Objects to files as binary object streams and back. The stream bytes are
// made on the calling thread; the file write runs now (SerializeObj) or on the
// one background writer (SerializeObjUseThread), so the caller may change the
// object while the write is pending.
#include <memory>
#include <mutex>
#include <string>

#include "engine/Engine.h"
#include "game/core/serialize/FileWriteQueue.h"
#include "game/core/serialize/ObjectStream.h"

namespace Korvel {

class BinarySerializ {
 public:
  // Writes now; false (logged) when the object cannot be written or the file not replaced.
  template <HasObjectStream T>
  static bool SerializeObj(const std::string& filePath, const T* obj) {
    std::string bytes;
    if (!MakeBytes(filePath, obj, bytes)) return false;
    return WriteFileByBinary(filePath, bytes, engine::ShortTypeName<T>());
  }
  template <HasObjectStream T>
  static bool SerializeObj(const std::string& filePath, const T& obj) {
    return SerializeObj(filePath, &obj);
  }

  // Makes the bytes now and queues the write.
  template <HasObjectStream T>
  static void SerializeObjUseThread(const std::string& filePath, const T* obj) {
    std::string bytes;
    if (!MakeBytes(filePath, obj, bytes)) return;
    FileWriteQueue::Queue(filePath, std::move(bytes), lockObj, engine::ShortTypeName<T>());
  }
  template <HasObjectStream T>
  static void SerializeObjUseThread(const std::string& filePath, const T& obj) {
    SerializeObjUseThread(filePath, &obj);
  }

  // Replaces the file's whole content with the bytes, under the class's lock.
  static bool WriteFileByBinary(const std::string& filePath, std::string_view bytes, std::string_view typeName) {
    return FileWriteQueue::WriteNow(filePath, bytes, lockObj, typeName);
  }

  // Nothing with IsSuccess false when the file is missing or damaged (logged)
  // or holds another type (not logged).
  template <HasObjectStream T>
  static std::unique_ptr<T> DeserializeObj(const std::string& filePath, bool& IsSuccess) {
    // A type with a size limit takes no more as it reads; a file that is not
    // regular (a FIFO, a device) is not read at all.
    size_t limit = engine::Files::kReadLimit;
    if constexpr (requires { ObjectStream<T>::MaxFileBytes(); }) limit = ObjectStream<T>::MaxFileBytes();
    engine::Files::ReadError error;
    auto bytes = engine::Files::Read(filePath, &error, limit);
    if (!bytes) {
      IsSuccess = false;
      std::string why = "找不到文件 " + filePath;
      if constexpr (requires { ObjectStream<T>::MaxFileBytes(); })
        if (error.kind == engine::Files::ReadError::Kind::TooLarge) why = ObjectStream<T>::TooLarge(error.size);
      if (error.kind == engine::Files::ReadError::Kind::NotRegular) why = filePath + ": " + error.why;
      FileWriteQueue::LogReadFailure(engine::ShortTypeName<T>(), why);
      return nullptr;
    }
    return BytesDeserializeToObj<T>(*bytes, IsSuccess);
  }

  template <HasObjectStream T>
  static std::unique_ptr<T> BytesDeserializeToObj(std::string_view bytes, bool& IsSuccess) {
    ObjectStreamRead<T> r;
    try {
      r = ObjectStream<T>::Read(bytes);
    } catch (const std::exception& e) {
      r = ObjectStreamRead<T>::Fail(e.what());
    }
    IsSuccess = r.outcome == ObjectStreamRead<T>::Outcome::Read && r.value;
    if (r.outcome == ObjectStreamRead<T>::Outcome::Damaged)
      FileWriteQueue::LogReadFailure(engine::ShortTypeName<T>(), r.error);
    return IsSuccess ? std::move(r.value) : nullptr;
  }

  // The object stream of an object (in spite of the name, it writes).
  template <HasObjectStream T>
  static std::string ObjDeserializeToBytes(const T& obj) {
    return ObjectStream<T>::Write(obj);
  }

 private:
  template <class T>
  static bool MakeBytes(const std::string& filePath, const T* obj, std::string& out) {
    if (filePath.empty() || !obj) return false;
    return FileWriteQueue::MakeBytes<T>(out, [&] { return ObjectStream<T>::Write(*obj); });
  }

  static inline std::mutex lockObj;
};

}  // namespace Korvel
