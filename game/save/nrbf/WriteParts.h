#pragma once
// Pieces of a stream that both writers (of value graphs and of the saved
// records) put down the same way. Out is a byte sink with U8, I32 and String;
// libraryId gives a library's id, writing its record the first time.
#include <cstdint>

#include "game/save/nrbf/NrbfEnums.h"
#include "game/save/nrbf/NrbfValue.h"

namespace Korvel::nrbf {

template <class Out, class LibraryId>
void WriteTypeInfo(Out& out, const MemberType& t, LibraryId&& libraryId) {
  switch (t.kind) {
    case BinaryType::Primitive:
    case BinaryType::PrimitiveArray:
      out.U8(static_cast<uint8_t>(t.primitive));
      break;
    case BinaryType::SystemClass:
      out.String(t.className);
      break;
    case BinaryType::Class:
      out.String(t.className);
      out.I32(libraryId(t.library));
      break;
    default:
      break;
  }
}

// A class record that declares its layout; library 0 is the system's.
template <class Out, class LibraryId>
void WriteClassLayout(Out& out, const ClassType& t, int32_t id, int32_t library, LibraryId&& libraryId) {
  out.U8(static_cast<uint8_t>(library > 0 ? RecordType::ClassWithMembersAndTypes : RecordType::SystemClassWithMembersAndTypes));
  out.I32(id);
  out.String(t.name);
  out.I32(static_cast<int32_t>(t.memberNames.size()));
  for (const auto& n : t.memberNames) out.String(n);
  for (const auto& mt : t.memberTypes) out.U8(static_cast<uint8_t>(mt.kind));
  for (const auto& mt : t.memberTypes) WriteTypeInfo(out, mt, libraryId);
  if (library > 0) out.I32(library);
}

// A run of n null array elements, in the shortest form.
template <class Out>
void WriteNulls(Out& out, int32_t n) {
  if (n == 1) {
    out.U8(static_cast<uint8_t>(RecordType::ObjectNull));
  } else if (n > 1 && n < 256) {
    out.U8(static_cast<uint8_t>(RecordType::ObjectNullMultiple256));
    out.U8(static_cast<uint8_t>(n));
  } else if (n >= 256) {
    out.U8(static_cast<uint8_t>(RecordType::ObjectNullMultiple));
    out.I32(n);
  }
}

}  // namespace Korvel::nrbf
