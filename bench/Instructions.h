#pragma once
// Instructions spent over chosen spans of a benchmark: unlike the wall clock,
// a figure that does not move with the machine's load or speed. Read from the
// processor's own counter (perf_event_open, this thread, user space) where
// the machine exposes one. Where it does not, a run under callgrind counts
// them (scripts/bench --instructions): the spans switch its collection on and
// off, and Report() ends a dump named with what the count is divided by, which
// the script reads back.
#include <benchmark/benchmark.h>

#include <linux/perf_event.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <string>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define KORVEL_BENCH_CALLGRIND 1
#endif

namespace korvel::bench {

// Whether this process runs under callgrind's (or another valgrind tool's) eye.
inline bool UnderValgrind() {
#ifdef KORVEL_BENCH_CALLGRIND
  return RUNNING_ON_VALGRIND != 0;
#else
  return false;
#endif
}

class InstructionCount {
 public:
  InstructionCount() {
    if (UnderValgrind()) return;  // the counter would count the emulator's own work
    perf_event_attr attr;
    std::memset(&attr, 0, sizeof attr);
    attr.size = sizeof attr;
    attr.type = PERF_TYPE_HARDWARE;
    attr.config = PERF_COUNT_HW_INSTRUCTIONS;
    attr.disabled = 1;
    attr.exclude_kernel = 1;
    attr.exclude_hv = 1;
    fd_ = static_cast<int>(::syscall(SYS_perf_event_open, &attr, 0, -1, -1, 0));
  }
  ~InstructionCount() {
    if (fd_ >= 0) ::close(fd_);
  }
  InstructionCount(const InstructionCount&) = delete;
  InstructionCount& operator=(const InstructionCount&) = delete;

  // Counts from here to the next Stop (nested calls are not supported).
  void Start() { Switch(PERF_EVENT_IOC_ENABLE); }
  void Stop() { Switch(PERF_EVENT_IOC_DISABLE); }

  // True when the processor's counter reads (else the spans count nothing here).
  bool counting() const { return fd_ >= 0; }
  // Instructions counted so far by the spans.
  uint64_t total() const {
    uint64_t value = 0;
    if (fd_ < 0 || ::read(fd_, &value, sizeof value) != static_cast<ssize_t>(sizeof value)) return 0;
    return value;
  }

  // The figure per unit (a simulated frame, a tap): a counter beside the
  // benchmark's others where the processor counts; under callgrind, a dump
  // named "instructions NAME UNITS UNIT", which scripts/bench --instructions
  // divides and prints (collection restarts at zero after it).
  void Report(benchmark::State& state, const std::string& name, double units, const char* unit) {
    if (counting() && units > 0)
      state.counters[std::string("instructions_per_") + unit] = static_cast<double>(total()) / units;
    Dump(name, units, unit, "");
  }
  // The same for what one span costs more than another, counted as the same
  // spans of a second run without the work in question (`without`, reported
  // after this one): under callgrind its dump is marked "less" and the script
  // takes it from the dump of the same name before it.
  void ReportMore(benchmark::State& state, double units, const char* unit, const InstructionCount& without) const {
    if (counting() && without.counting() && units > 0)
      state.counters[std::string("instructions_per_") + unit] =
          (static_cast<double>(total()) - static_cast<double>(without.total())) / units;
  }
  // Ends a span's dump under callgrind (nothing elsewhere): see above.
  static void Dump(const std::string& name, double units, const char* unit, const char* less) {
#ifdef KORVEL_BENCH_CALLGRIND
    if (!UnderValgrind()) return;
    std::string label = "instructions " + name + " " + std::to_string(static_cast<long long>(units)) + " " + unit;
    if (*less) label += std::string(" ") + less;
    CALLGRIND_DUMP_STATS_AT(label.c_str());
#else
    (void)name, (void)units, (void)unit, (void)less;
#endif
  }

 private:
  // The processor's counter on or off; under callgrind, its collection
  // turned over (Start and Stop alternate).
  void Switch(unsigned long request) {
    if (fd_ >= 0) {
      ::ioctl(fd_, request, 0);
    } else if (UnderValgrind()) {
#ifdef KORVEL_BENCH_CALLGRIND
      CALLGRIND_TOGGLE_COLLECT;
#endif
    }
  }
  int fd_ = -1;
};

}  // namespace korvel::bench
