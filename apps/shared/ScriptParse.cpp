/*
 * Turns a script's text into ScriptLine records, one per command and in the order written; nothing
 * is sorted by time or run here. ParseScript reads a line word by word through one string stream,
 * so each check relies on what the checks before it have consumed. The helpers take a number, the
 * rest of a line as a name or text, and the wait words that end a tap. The first bad line ends the
 * parse, and the lines already read are dropped with it.
 */
#include <cctype>
#include <cmath>
#include <sstream>
#include <utility>

#include "Script.h"

namespace korvel::app {

namespace {

using Action = ScriptLine::Action;

// Fails on a missing, negative or non-finite number, but leaves whatever follows the number in the
// stream, so a caller that needs the number to be the whole word must check that itself.
bool Seconds(std::istringstream& in, double& out) { return static_cast<bool>(in >> out) && std::isfinite(out) && out >= 0; }

std::string Trimmed(std::string s) {
  size_t b = 0;
  while (b < s.size() && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  size_t e = s.size();
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return s.substr(b, e - b);
}

// Keeps inner spaces, while the trim also drops the carriage return of a CRLF line. With nothing
// left the result is empty, which the callers report as a missing name, text or file.
std::string RestOf(std::istringstream& in) {
  std::string rest;
  std::getline(in >> std::ws, rest);
  return Trimmed(rest);
}

// "NAME when [OTHER] shown [after S] [within S]": splits the wait's words off
// the end of the name (the last "when shown" or "when OTHER shown" starts them).
bool SplitWait(const std::string& rest, ScriptLine& out, std::string& why) {
  std::vector<std::pair<std::string, size_t>> words;  // each word and where it starts
  for (size_t i = 0; i < rest.size();) {
    while (i < rest.size() && std::isspace(static_cast<unsigned char>(rest[i]))) ++i;
    size_t b = i;
    while (i < rest.size() && !std::isspace(static_cast<unsigned char>(rest[i]))) ++i;
    if (i > b) words.emplace_back(rest.substr(b, i - b), b);
  }
  // A value of words.size() means no wait was found. Later matches replace earlier ones: in "A
  // when when shown" word 1 matches first, watching "when", then word 2 matches and the name
  // becomes "A when".
  size_t when = words.size(), options = 0;
  for (size_t i = 0; i + 1 < words.size(); ++i) {
    if (words[i].first != "when") continue;
    if (words[i + 1].first == "shown") {
      when = i, options = i + 2;
      // An earlier match may have set a watched name that no longer applies.
      out.watched.clear();
    } else if (i + 2 < words.size() && words[i + 2].first == "shown") {
      when = i, options = i + 3;
      out.watched = words[i + 1].first;
    }
  }
  if (when == words.size()) return true;  // a plain tap
  for (size_t i = options; i < words.size(); i += 2) {
    std::optional<double>* slot = words[i].first == "after" ? &out.after : words[i].first == "within" ? &out.within : nullptr;
    std::istringstream value(i + 1 < words.size() ? words[i + 1].first : "");
    double s = 0;
    // Rejects an unknown word, an option given twice, a missing number (an empty stream) and
    // trailing characters such as the "s" of "5s". The null test must come first, since *slot is
    // read next.
    if (!slot || *slot || !Seconds(value, s) || value.peek() != EOF) {
      why = "'when shown' takes only 'after SECONDS' and 'within SECONDS'";
      return false;
    }
    *slot = s;
  }
  // ParseScript passes its own s.object as rest, so this assignment overwrites rest too; nothing
  // may read it or the word offsets afterwards.
  out.object = Trimmed(rest.substr(0, words[when].second));
  out.action = Action::TapWhenShown;
  return true;
}

}  // namespace

std::optional<std::vector<ScriptLine>> ParseScript(const std::string& text, std::string& error) {
  std::vector<ScriptLine> out;
  std::istringstream lines(text);
  std::string raw;
  // Counting in the loop header keeps n right for error messages, as skipped blank and comment
  // lines count too.
  for (int n = 1; std::getline(lines, raw); ++n) {
    std::istringstream in(raw);
    std::string word;
    if (!(in >> word) || word[0] == '#') continue;
    ScriptLine s;
    s.line = n;
    auto bad = [&](const std::string& why) {
      error = "script line " + std::to_string(n) + ": " + why;
      return std::nullopt;
    };
    const char* what = "expected 'tap', 'print', 'key', 'type', 'screenshot' or 'resize'";
    if (word != "at" || !Seconds(in, s.at)) return bad("expected 'at SECONDS'");
    if (!(in >> word)) return bad(what);
    if (word == "every") {
      double every = 0;
      if (!Seconds(in, every) || every <= 0) return bad("'every' needs seconds above 0");
      s.every = every;
      if (!(in >> word)) return bad(what);
    }
    if (word == "tap") {
      if (!(in >> word)) return bad("expected 'tap object NAME' or 'tap point X Y'");
      if (word == "object") {
        std::string why;
        s.action = Action::TapObject;
        s.object = RestOf(in);
        if (!SplitWait(s.object, s, why)) return bad(why);
        // Tested after the split, because "tap object when shown" has text until the wait words
        // are cut off.
        if (s.object.empty()) return bad("'tap object' needs a name");
        if (s.action == Action::TapWhenShown && s.every) return bad("a tap 'when shown' comes once: no 'every'");
      } else if (word == "point") {
        s.action = Action::TapPoint;
        if (!(in >> s.point.x >> s.point.y)) return bad("'tap point' needs X and Y");
        if (in >> word) return bad("unexpected '" + word + "'");
      } else {
        return bad("expected 'object' or 'point' after 'tap'");
      }
    } else if (word == "print") {
      if (!(in >> word)) return bad("expected 'print text NAME', 'print object NAME' or 'print status'");
      if (word == "text" || word == "object") {
        s.action = word == "text" ? Action::PrintText : Action::PrintObject;
        s.object = RestOf(in);
        if (s.object.empty()) return bad("'print " + word + "' needs a name");
      } else if (word == "status") {
        s.action = Action::PrintStatus;
        if (s.every) return bad("'print status' comes once: the run prints a status line every minute");
        if (in >> word) return bad("unexpected '" + word + "'");
      } else {
        return bad("expected 'text', 'object' or 'status' after 'print'");
      }
    } else if (word == "key") {
      s.action = Action::Key;
      if (!(in >> word)) return bad("'key' needs a key name");
      s.key = engine::Input::KeyFromName(word);
      if (s.key == engine::KeyCode::None) return bad("no key named '" + word + "'");
      if (in >> word) return bad("unexpected '" + word + "'");
    } else if (word == "type") {
      s.action = Action::Type;
      if (s.every) return bad("'type' comes once: no 'every'");
      // The name here is a single word, unlike in taps and prints: "type Field Ann Lee" gives the
      // object "Field" and the text "Ann Lee".
      if (!(in >> s.object)) return bad("'type' needs a name and a text");
      s.text = RestOf(in);
      if (s.text.empty()) return bad("'type' needs a text after the name");
    } else if (word == "screenshot") {
      s.action = Action::Screenshot;
      if (s.every) return bad("'screenshot' comes once: no 'every'");
      s.text = RestOf(in);
      if (s.text.empty()) return bad("'screenshot' needs a file");
    } else if (word == "resize") {
      s.action = Action::Resize;
      if (s.every) return bad("'resize' comes once: no 'every'");
      int w = 0, h = 0;
      if (!(in >> w >> h) || w <= 0 || h <= 0 || w > 16384 || h > 16384)
        return bad("'resize' needs a width and a height in pixels, 1 to 16384");
      // Also catches fractions: "800 600.5" reads as 800 and 600, leaving ".5" here.
      if (in >> word) return bad("unexpected '" + word + "'");
      s.point = {float(w), float(h)};
    } else {
      return bad(what);
    }
    out.push_back(std::move(s));
  }
  // A script with no commands gives an empty vector, not nullopt.
  return out;
}

}  // namespace korvel::app
