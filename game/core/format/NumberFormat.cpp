/*
 * Formats integers, big integers, floats and doubles from standard codes such as "N0" or custom
 * patterns such as "#,##0.0#". Values first become decimal digit strings with a separate sign, and
 * the layout steps then group, pad and trim that text, so big integers need no special arithmetic.
 * A format that does not parse as a letter with an optional precision is treated as a custom
 * pattern. Floating-point values reach their digits by different routes: exact expansion for the
 * fixed codes, significant digits for custom patterns and shortest round-trip digits for default
 * text.
 */
#include "game/core/format/NumberFormat.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>

#include "engine/util/Log.h"

namespace Korvel::NumberFormat {

namespace {

// A number as text before layout: sign, integer digits, fraction digits.
struct DecimalText {
  // Kept apart from the digits so that the layouts can leave it out when the rounded number is
  // zero.
  bool negative = false;
  std::string intDigits = "0";
  std::string fracDigits;
};

struct StandardFormat {
  char kind = 0;        // upper-case letter, 0 for the default
  int precision = -1;   // -1 when none was given
};

// An empty string counts as zero, which suits a number without a fraction.
bool IsAllZero(std::string_view s) {
  for (char c : s)
    if (c != '0') return false;
  return true;
}

// Keeps the last digit, so "000" becomes "0" and not an empty string.
std::string StripLeadingZeros(std::string s) {
  size_t i = 0;
  while (i + 1 < s.size() && s[i] == '0') ++i;
  return s.substr(i);
}

// Rounds the fraction to `decimals` digits, halves away from zero.
void RoundAway(DecimalText& t, int decimals) {
  // A shorter fraction is left as it is; padding belongs to the layouts.
  if (static_cast<int>(t.fracDigits.size()) <= decimals) return;
  const bool up = t.fracDigits[decimals] >= '5';
  t.fracDigits.resize(decimals);
  if (!up) return;
  // Joining both parts lets a carry cross the point. 9.97 to one decimal becomes "99", rolls over
  // to "00" and gains a leading 1, and cutting "100" from the right gives "10" and "0".
  std::string all = t.intDigits + t.fracDigits;
  int i = static_cast<int>(all.size()) - 1;
  while (i >= 0 && all[i] == '9') all[i--] = '0';
  if (i < 0) all.insert(all.begin(), '1');
  else ++all[i];
  t.intDigits = all.substr(0, all.size() - decimals);
  t.fracDigits = all.substr(all.size() - decimals);
}

// An empty optional means a custom pattern, not an error. "D2" gives kind D with precision 2,
// while "0.0" fails the letter test.
std::optional<StandardFormat> ParseStandard(std::string_view format) {
  if (format.empty()) return StandardFormat{};
  const char c = format[0];
  if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return std::nullopt;
  // One letter and at most three digits, so precision cannot exceed 999.
  if (format.size() > 4) return std::nullopt;
  StandardFormat f;
  f.kind = static_cast<char>(c >= 'a' ? c - 'a' + 'A' : c);
  if (format.size() > 1) {
    int p = 0;
    for (size_t i = 1; i < format.size(); ++i) {
      if (format[i] < '0' || format[i] > '9') return std::nullopt;
      p = p * 10 + (format[i] - '0');
    }
    f.precision = p;
  }
  return f;
}

// Custom patterns built from '0', '#', ',', '.', '%' and literal text.
struct CustomFormat {
  std::string prefix, suffix;
  int minIntDigits = 0;
  int requiredDecimals = 0;
  int maxDecimals = 0;
  bool grouping = false;
  bool percent = false;
};

// "#,##0.0#" yields grouping, one required integer digit, one required decimal and at most two
// decimals.
CustomFormat ParseCustom(std::string_view format) {
  // Only the first section (positive numbers) is honoured.
  std::string_view section = format.substr(0, format.find(';'));
  CustomFormat f;
  bool seenPlaceholder = false, inFraction = false, seenZeroInInt = false;
  int intPlaceholdersAfterZero = 0;
  bool pendingComma = false;
  std::string literal;
  auto flushLiteral = [&] {
    if (!seenPlaceholder) f.prefix += literal;
    else f.suffix += literal;
    literal.clear();
  };
  for (size_t i = 0; i < section.size(); ++i) {
    const char c = section[i];
    if (c == '0' || c == '#') {
      if (!literal.empty()) {
        // Text between placeholders is dropped; text after the last one is the suffix.
        if (!seenPlaceholder) flushLiteral();
        else literal.clear();
      }
      f.suffix.clear();
      seenPlaceholder = true;
      // A comma groups only when another integer placeholder follows it; the trailing one in "0,"
      // has no effect.
      if (pendingComma && !inFraction) f.grouping = true;
      pendingComma = false;
      if (inFraction) {
        ++f.maxDecimals;
        // A zero makes the '#' places before it required too, so ".#0" always shows two decimals.
        if (c == '0') f.requiredDecimals = f.maxDecimals;
      } else {
        if (c == '0') seenZeroInInt = true;
        // Every placeholder from the first zero on demands a digit: "0##" needs three, "#0" just
        // one.
        if (seenZeroInInt) ++intPlaceholdersAfterZero;
      }
    } else if (c == '.' && !inFraction) {
      inFraction = true;
      seenPlaceholder = true;
      pendingComma = false;
    } else if (c == ',') {
      if (seenPlaceholder) pendingComma = true;
    } else if (c == '%') {
      // The sign stays in the literal text; multiplying by 100 is left to the callers, since it
      // differs for integers and floating-point values.
      f.percent = true;
      literal += c;
    } else if (c == '\\' && i + 1 < section.size()) {
      literal += section[++i];
    } else if (c == '\'' || c == '"') {
      size_t end = section.find(c, i + 1);
      // An unclosed quote takes the rest of the section as literal text.
      if (end == std::string_view::npos) end = section.size();
      literal += section.substr(i + 1, end - i - 1);
      i = end;
    } else {
      literal += c;
    }
  }
  if (!literal.empty()) {
    if (!seenPlaceholder) f.prefix += literal;
    else f.suffix += literal;
  }
  f.minIntDigits = intPlaceholdersAfterZero;
  return f;
}

std::string LayoutCustom(DecimalText t, const CustomFormat& f) {
  // Rounding comes first, because it can create trailing zeros that are then trimmed, or carry
  // into the integer part.
  RoundAway(t, f.maxDecimals);
  // Optional decimals vanish when they are zero: with "0.0#", 1.50 prints as 1.5, while 2 is
  // padded to 2.0 by the next step.
  while (static_cast<int>(t.fracDigits.size()) > f.requiredDecimals && !t.fracDigits.empty() && t.fracDigits.back() == '0')
    t.fracDigits.pop_back();
  if (static_cast<int>(t.fracDigits.size()) < f.requiredDecimals) t.fracDigits.resize(f.requiredDecimals, '0');
  std::string intPart = StripLeadingZeros(t.intDigits);
  // A zero integer part appears only when the pattern demands digits: 0.5 has none with "#.##" and
  // gets "00" with "00.0".
  if (intPart == "0") intPart.clear();
  while (static_cast<int>(intPart.size()) < f.minIntDigits) intPart.insert(intPart.begin(), '0');
  // Runs after the zero padding so that the added zeros are grouped as well.
  if (f.grouping) intPart = GroupDigits(intPart);
  // Judged on the rounded digits, so -0.001 with "0.00" shows no minus sign.
  const bool zero = IsAllZero(t.intDigits) && IsAllZero(t.fracDigits);
  std::string out;
  if (t.negative && !zero) out += '-';
  out += f.prefix;
  out += intPart;
  if (!t.fracDigits.empty()) {
    out += kDecimalPoint;
    out += t.fracDigits;
  }
  out += f.suffix;
  return out;
}

// Expects a fraction already rounded to decimals digits or shorter; the resize would cut extra
// digits without rounding.
std::string LayoutFixed(const DecimalText& t, int decimals, bool group) {
  std::string out;
  const bool zero = IsAllZero(t.intDigits) && IsAllZero(t.fracDigits);
  if (t.negative && !zero) out += '-';
  out += group ? GroupDigits(t.intDigits) : t.intDigits;
  if (decimals > 0) {
    out += kDecimalPoint;
    std::string frac = t.fracDigits;
    frac.resize(decimals, '0');
    out += frac;
  }
  return out;
}

DecimalText FromIntegerDigits(std::string digits) {
  DecimalText t;
  if (!digits.empty() && digits[0] == '-') {
    t.negative = true;
    digits.erase(0, 1);
  }
  t.intDigits = digits.empty() ? "0" : digits;
  return t;
}

std::string IntegerText(DecimalText t, std::string_view format, const std::string& plain) {
  if (auto standard = ParseStandard(format)) {
    switch (standard->kind) {
      case 0:
      case 'G':
      case 'R':
        return plain;
      case 'D': {
        // Precision is a minimum digit count without the sign: -5 with "D3" gives "-005", and
        // longer numbers stay whole.
        std::string digits = t.intDigits;
        while (static_cast<int>(digits.size()) < standard->precision) digits.insert(digits.begin(), '0');
        return (t.negative ? "-" : "") + digits;
      }
      case 'N':
        return LayoutFixed(t, standard->precision < 0 ? 2 : standard->precision, true);
      case 'F':
        return LayoutFixed(t, standard->precision < 0 ? 2 : standard->precision, false);
      default:
        engine::Log::Error("不支持的数字格式：" + std::string(format));
        return plain;
    }
  }
  CustomFormat f = ParseCustom(format);
  // Appending two zeros multiplies by 100 exactly at any size; for zero the resulting "000" is
  // stripped again in the layout.
  if (f.percent) t.intDigits += "00";
  return LayoutCustom(t, f);
}

// Exact digits of |value| with `decimals` fraction digits, halves away from zero.
DecimalText ExactFixed(double value, int decimals) {
  DecimalText t;
  t.negative = std::signbit(value);
  const double magnitude = std::fabs(value);
  // 309 integer digits at most, the point and the decimals.
  char stackBuf[384];
  std::string heapBuf;
  char* first = stackBuf;
  size_t room = sizeof stackBuf;
  // The stack buffer covers 309 digits, the point and 64 decimals; more decimals need the heap.
  if (decimals > 64) {
    heapBuf.resize(330 + static_cast<size_t>(decimals));
    first = heapBuf.data();
    room = heapBuf.size();
  }
  auto res = std::to_chars(first, first + room, magnitude, std::chars_format::fixed, decimals);
  const std::string_view buf(first, static_cast<size_t>(res.ptr - first));
  // to_chars rounds exact halves to even; find them and round them away.
  int exp2 = 0;
  const double fr = std::frexp(magnitude, &exp2);
  // Zero is excluded because it has no set bit to shift down to. Up to 20 decimals, a 53-bit m
  // times 5^20 still fits in 128 bits.
  if (magnitude != 0 && decimals <= 20) {
    uint64_t m = static_cast<uint64_t>(std::ldexp(fr, 53));
    int e = exp2 - 53;
    const int tz = std::countr_zero(m);
    m >>= tz;
    e += tz;
    // With m odd, value × 10^decimals equals m × 5^decimals / 2 here, which is exactly a half.
    // 0.125 to two decimals has m = 1 and e = -3, so k goes from 25 to 13 and the result is 0.13,
    // where to_chars gives 0.12.
    if (e == -(decimals + 1)) {
      unsigned __int128 k = m;
      for (int i = 0; i < decimals; ++i) k *= 5;
      k = (k + 1) / 2;
      std::string digits;
      while (k > 0) {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(k % 10)));
        k /= 10;
      }
      while (static_cast<int>(digits.size()) < decimals + 1) digits.insert(digits.begin(), '0');
      t.intDigits = digits.substr(0, digits.size() - decimals);
      t.fracDigits = digits.substr(digits.size() - decimals);
      return t;
    }
  }
  const size_t dot = buf.find('.');
  t.intDigits = std::string(buf.substr(0, dot));
  // With zero decimals to_chars writes no point, and the fraction stays empty.
  t.fracDigits = dot == std::string_view::npos ? std::string() : std::string(buf.substr(dot + 1));
  return t;
}

// Significant digits of a finite non-zero value and its decimal exponent
// (value = 0.d1d2... no: d1.d2d3... × 10^exponent).
struct Significant {
  std::string digits;
  int exponent = 0;
};

// F stays float for floats, because the shortest digits depend on the type: 0.1f gives just "1",
// but widened to double it would need many more. A negative precision selects this shortest form;
// otherwise one digit stands before the point, hence precision - 1 after it.
template <class F>
Significant SignificantDigits(F magnitude, int precision) {
  char buf[64];
  std::to_chars_result res = precision < 0 ? std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific)
                                           : std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, precision - 1);
  std::string_view s(buf, res.ptr - buf);
  const size_t e = s.find('e');
  Significant out;
  for (char c : s.substr(0, e))
    if (c != '.') out.digits += c;
  // from_chars rejects a leading plus sign, so it is skipped, while a minus sign is read as part
  // of the number.
  std::from_chars(s.data() + e + 1 + (s[e + 1] == '+' ? 1 : 0), s.data() + s.size(), out.exponent);
  while (out.digits.size() > 1 && out.digits.back() == '0') out.digits.pop_back();
  return out;
}

DecimalText FromSignificant(bool negative, const Significant& sig) {
  DecimalText t;
  t.negative = negative;
  // The number of digits before the point. Digits "125" give 0.00125 for exponent -3, 12.5 for
  // exponent 1 and 12500 for exponent 4.
  const int intLen = sig.exponent + 1;
  if (intLen <= 0) {
    t.intDigits = "0";
    t.fracDigits = std::string(-intLen, '0') + sig.digits;
  } else if (intLen >= static_cast<int>(sig.digits.size())) {
    t.intDigits = sig.digits + std::string(intLen - sig.digits.size(), '0');
  } else {
    t.intDigits = sig.digits.substr(0, intLen);
    t.fracDigits = sig.digits.substr(intLen);
  }
  return t;
}

// .NET's default text of a float or double: the shortest digits that read back
// the same value, in scientific form from 10^precision on or below 10^-4.
template <class F>
std::string ShortestText(F value, int precision) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  // Negative zero keeps its sign here, unlike in the fixed and custom layouts.
  if (value == 0) return std::signbit(value) ? "-0" : "0";
  const Significant sig = SignificantDigits(std::fabs(value), -1);
  std::string out = value < 0 ? "-" : "";
  // With precision 15, 1e15 prints as "1E+15"; 0.00001 prints as "1E-05", the exponent padded to
  // two digits.
  if (sig.exponent >= precision || sig.exponent < -4) {
    out += sig.digits[0];
    if (sig.digits.size() > 1) out += kDecimalPoint + sig.digits.substr(1);
    out += sig.exponent < 0 ? "E-" : "E+";
    std::string e = std::to_string(std::abs(sig.exponent));
    if (e.size() < 2) e.insert(e.begin(), '0');
    return out + e;
  }
  const DecimalText t = FromSignificant(false, sig);
  out += t.intDigits;
  if (!t.fracDigits.empty()) out += kDecimalPoint + t.fracDigits;
  return out;
}

template <class F>
std::string FloatingText(F value, std::string_view format, int shortestPrecision, int customPrecision) {
  // Handled before the format is looked at, since the digit routines need a finite value.
  if (!std::isfinite(value)) return ShortestText(value, shortestPrecision);
  if (auto standard = ParseStandard(format)) {
    switch (standard->kind) {
      case 0:
      case 'G':
      case 'R':
        return ShortestText(value, shortestPrecision);
      case 'N':
      case 'F': {
        const int decimals = standard->precision < 0 ? 2 : standard->precision;
        // Widening a float is exact, so the digits are those of the stored binary value: the
        // double 1.005 lies slightly below its decimal form, and "F2" gives 1.00.
        return LayoutFixed(ExactFixed(static_cast<double>(value), decimals), decimals, standard->kind == 'N');
      }
      default:
        engine::Log::Error("不支持的数字格式：" + std::string(format));
        return ShortestText(value, shortestPrecision);
    }
  }
  CustomFormat f = ParseCustom(format);
  F magnitude = std::fabs(value);
  if (f.percent) magnitude *= 100;
  DecimalText t;
  // Reducing to customPrecision digits first hides binary noise, and the layout then rounds a
  // second time. The double 1.005 becomes exactly "1.005" here, so "0.00" gives 1.01, unlike "F2".
  if (magnitude != 0) t = FromSignificant(std::signbit(value), SignificantDigits(magnitude, customPrecision));
  return LayoutCustom(t, f);
}

}  // namespace

// Takes bare digits; a minus sign would be counted as one. "1234567" is split where six and three
// digits remain.
std::string GroupDigits(std::string_view digits) {
  std::string out;
  const size_t n = digits.size();
  out.reserve(n + n / 3);
  for (size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out += kGroupSeparator;
    out += digits[i];
  }
  return out;
}

std::string FormatInteger(const BigInt& value, std::string_view format) {
  std::string plain = value.get_str(10);
  if (format.empty()) return plain;
  return IntegerText(FromIntegerDigits(plain), format, plain);
}

std::string FormatInteger(int64_t value, std::string_view format) {
  std::string plain = std::to_string(value);
  if (format.empty()) return plain;
  return IntegerText(FromIntegerDigits(plain), format, plain);
}

// The first 15 is the exponent at which default text turns scientific, the second the number of
// significant digits for custom patterns; floats use 7 for both.
std::string FormatDouble(double value, std::string_view format) { return FloatingText(value, format, 15, 15); }

std::string FormatFloat(float value, std::string_view format) { return FloatingText(value, format, 7, 7); }

}  // namespace Korvel::NumberFormat
