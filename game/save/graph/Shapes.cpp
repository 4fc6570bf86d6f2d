#include "game/save/graph/Shapes.h"

namespace Korvel::savegraph {

// Sign and magnitude as the runtime keeps them: a value that fits in a 32-bit
// word other than its lowest one is the sign word alone; any other is a sign
// of ±1 and the magnitude's 32-bit words, least significant first.
Value Shape<BigInt>::Write(WriteContext&, const BigInt& v) {
  if (v.fits_sint_p() && mpz_cmp_si(v.get_mpz_t(), INT32_MIN) > 0 && mpz_cmp_si(v.get_mpz_t(), INT32_MAX) <= 0)
    return NewObject(Type(), {Value::Int32(static_cast<int32_t>(v.get_si())), Value::Null()});
  size_t words = 0;
  std::vector<uint32_t> magnitude((mpz_sizeinbase(v.get_mpz_t(), 2) + 31) / 32);
  mpz_export(magnitude.data(), &words, -1, sizeof(uint32_t), 0, 0, v.get_mpz_t());
  magnitude.resize(words);
  std::vector<uint64_t> bits(magnitude.begin(), magnitude.end());
  return NewObject(Type(), {Value::Int32(sgn(v) < 0 ? -1 : 1), Value::Array(nrbf::MakePrimitiveArray(PrimitiveType::UInt32, std::move(bits)))});
}

void Shape<BigInt>::Read(ReadContext& cx, const Value& v, BigInt& out) {
  const auto& o = ExpectClass(cx, v, TypeName(), Type()->memberNames, &Type()->memberTypes);
  int32_t sign = 0;
  Shape<int32_t>::Read(cx, cx.Resolve(o.members[0]), sign);
  const Value& bits = cx.Resolve(o.members[1]);
  if (bits.isNull()) {
    out = sign;
    return;
  }
  std::vector<uint32_t> words = ReadElements<uint32_t>(cx, bits, bits.kind() == Value::Kind::Array ? bits.array()->size() : 0);
  mpz_import(out.get_mpz_t(), words.size(), -1, sizeof(uint32_t), 0, 0, words.data());
  if (sign < 0) out = -out;
}

}  // namespace Korvel::savegraph
