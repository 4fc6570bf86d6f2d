#pragma once
// The binary object stream of a type, as BinarySerializ writes and reads it.
// The stream codec provides, for every type it handles, a specialisation
//
//   template <> struct ObjectStream<T> {
//     static std::string Write(const T& obj);              // throws when it cannot
//     static ObjectStreamRead<T> Read(std::string_view bytes);
//   };
#include <concepts>
#include <memory>
#include <string>
#include <string_view>

namespace Korvel {

template <class T>
struct ObjectStreamRead {
  enum class Outcome { Read, OtherType, Damaged };
  Outcome outcome = Outcome::Damaged;
  std::unique_ptr<T> value;  // set when read
  std::string error;         // why, when damaged

  static ObjectStreamRead Ok(std::unique_ptr<T> v) { return {Outcome::Read, std::move(v), {}}; }
  static ObjectStreamRead Other() { return {Outcome::OtherType, nullptr, {}}; }
  static ObjectStreamRead Fail(std::string why) { return {Outcome::Damaged, nullptr, std::move(why)}; }
};

template <class T>
struct ObjectStream;

template <class T>
concept HasObjectStream = requires(const T& obj, std::string_view bytes) {
  { ObjectStream<T>::Write(obj) } -> std::convertible_to<std::string>;
  { ObjectStream<T>::Read(bytes) } -> std::same_as<ObjectStreamRead<T>>;
};

}  // namespace Korvel
