// The rows of the three-answer search benchmarks: initials S, W and C over
// three pools, on letter files made from wamerican-huge and wamerican-insane
// the way a user makes them in lexbin (the list upper-cased, then merged into
// empty letter files), and the core path that each row runs.
#pragma once
#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bench/common/qt_bench.h"
#include "common/lines.h"
#include "common/paths.h"
#include "lexbin/core/list_commands.h"
#include "lexbin/core/merge.h"
#include "lexbin/core/text_rules.h"
#include "maker/core/candidates.h"
#include "maker/core/heuristic.h"
#include "maker/core/maker.h"
#include "platform/fake/fakes.h"

namespace bench_heur {

using Clock = std::chrono::steady_clock;
using Lists = std::vector<std::string>;

inline double SecondsSince(Clock::time_point t0) {
  return std::chrono::duration<double>(Clock::now() - t0).count();
}

// The processor time of the program: on a machine shared with other work the
// ratios compare the work done, not the turns waited for a processor. Every
// run here is single-threaded and never sleeps.
inline double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The folder (with a trailing "/") of the 26 letter files made from a word
// list, once per run; "" when the list is not installed or the merge failed.
inline std::string MergedLetterFolder(const std::string& wordList) {
  static std::map<std::string, std::string> made;
  auto it = made.find(wordList);
  if (it != made.end()) return it->second;
  std::string& folder = made[wordList];
  Lists lines;
  if (!common::ReadLines(wordList, lines)) return folder;
  const std::string dir = bench_common::MakeTempFolder("merged-letters");
  if (dir.empty()) return folder;
  for (char c = 'a'; c <= 'z'; ++c)
    if (!lexbin::CreateEmptyLetterFile(dir + "/" + c + ".txt", nullptr)) return folder;
  lexbin::CheckList list1, list2;
  lexbin::AddLines(list1, lines);
  lexbin::UpperCaseList(list1);
  platform::FakeDialogs dialogs;  // the closing report needs no answer
  lexbin::RunContext ctx;
  ctx.dialogs = &dialogs;
  // Every character but the letters goes: the entries are A to Z only.
  const lexbin::MergeResult r =
      lexbin::SplitListToFiles(list1, list2, dir, lexbin::InitialPunctSet(), ctx, lexbin::MergeHooks());
  if (r.ok) folder = dir + "/";
  return folder;
}

struct Row {
  const char* dictName;
  const char* wordList;
  const char* pool;
};

inline std::vector<Row> Rows() {
  static const char* const kPools[] = {"EAMINAEISTRONGHOLDS", "EAMINAEISTRONGHOLDSPRTEL",
                                       "EAMINAEISTRONGHOLDSPRTELAUSDIRE"};
  std::vector<Row> rows;
  for (const auto& [name, path] : {std::pair{"huge", "/usr/share/dict/american-english-huge"},
                                   std::pair{"insane", "/usr/share/dict/american-english-insane"}})
    for (const char* pool : kPools) rows.push_back({name, path, pool});
  return rows;
}

inline const char kInitials[] = "SWC";

// Resident memory: the pages touched, whether malloc took them from the heap
// or mapped them apart.
inline size_t ResidentBytes() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return static_cast<size_t>(resident) * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

// A core with three empty answers S, W and C over a pool.
struct RowCore {
  platform::FakeDialogs dialogs;
  maker::MakerViews views;
  maker::MakerCore core{dialogs, views};
  explicit RowCore(const std::string& pool) {
    core.Puzzle.PoolCount = maker::CountLetters(pool);
    core.KeyWords.SetRowCount(3);
    for (int n = 0; n < 3; ++n) core.KeyWords.SetCell(1, n, std::string(1, kInitials[n]));
  }
};

// The three candidate lists as the search prepares them: the letter files
// read, scanned with the conditions off, empty lines removed, long words pruned.
inline void PrepareLists(maker::MakerCore& core, const std::string& folder, Lists lists[3]) {
  for (int n = 0; n < 3; ++n) {
    Lists file;
    common::ReadLines(common::FindLetterFile(folder, kInitials[n]), file);
    lists[n] = maker::CollectCandidates(core, n, file, false, {});
    maker::RemoveEmptyLines(lists[n]);
    maker::PruneLongWords(lists[n], core.PoolSize());
  }
}

struct CoreRun {
  double seconds = 0;
  size_t bytes = 0;
  size_t solutions = 0;
};

// The core path of a click: the lists prepared, searched, and both lines of
// every solution made, as list 4 and the candidate list take them. Like the
// click, the run frees its working data (the lists and the triples) before
// it ends; the lines stay, as in the window's lists.
inline CoreRun RunCorePath(const std::string& folder, const std::string& pool) {
  RowCore rc(pool);
  // Each run faults in its own memory: free pages left by the run before it
  // would otherwise make whichever runs second look cheaper.
  malloc_trim(0);
  const size_t resident0 = ResidentBytes();
  const double t0 = CpuSeconds();
  Lists lines, candidates;
  {
    Lists lists[3];
    PrepareLists(rc.core, folder, lists);
    const auto found =
        maker::FindAllTriples(lists[0], lists[1], lists[2], rc.core.PoolSize(), rc.core.Puzzle.PoolCount);
    lines.reserve(found.size());
    candidates.reserve(found.size());
    for (const auto& t : found) {
      lines.push_back(maker::SolutionLine(lists[0][t.i1], lists[1][t.i2], lists[2][t.i3]));
      candidates.push_back(maker::SolutionCandidateLine(lists[0][t.i1], lists[1][t.i2], lists[2][t.i3]));
    }
  }
  CoreRun r;
  r.seconds = CpuSeconds() - t0;
  r.bytes = ResidentBytes() - resident0;
  r.solutions = lines.size();
  return r;
}

}  // namespace bench_heur
