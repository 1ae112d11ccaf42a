// Background decoding of start-up files (see platform/prefetch.h). A couple of
// worker threads take queued files in order; a load that needs a file nobody has
// started decodes it itself instead of waiting, and one that needs a file being
// decoded waits for it. Workers make no SDL call: they read, decode and allocate.
#include "platform/prefetch.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/sdl/sdl_internal.h"

namespace plat {
namespace sdl {
namespace {

struct PrefetchConfig {
  unsigned maxThreads;
};
#ifdef __EMSCRIPTEN__
constexpr PrefetchConfig kPrefetch = {0};  // the browser build runs without threads
#else
constexpr PrefetchConfig kPrefetch = {2};
#endif

enum class Kind { Picture, Sound };

struct Job {
  Kind kind = Kind::Picture;
  std::string path;
  bool started = false, done = false, taken = false, dropped = false;
  PictureFile picture;
  SoundFile sound;
};

void Run(Job* job, std::unique_lock<std::mutex>* lock);

struct Pool {
  std::mutex mutex;
  std::condition_variable finished;
  std::deque<Job> jobs;     // a deque keeps references valid as jobs are added
  size_t next = 0;          // first job no worker has looked at
  std::deque<size_t> soon;  // jobs asked for first (a music loop already playing)
  unsigned running = 0;
  bool held = false;  // no worker starts until the first frame is presented
  std::vector<std::thread> threads;

  ~Pool() { Stop(); }

  void Stop() {
    {
      std::lock_guard<std::mutex> lock(mutex);
      next = jobs.size();
      soon.clear();
    }
    for (std::thread& t : threads) t.join();
    threads.clear();
    jobs.clear();
    next = 0;
    running = 0;
    held = false;
  }
};
Pool g_pool;

// Decodes `job` with the lock released, then stores the result.
void Run(Job* job, std::unique_lock<std::mutex>* lock) {
  job->started = true;
  lock->unlock();
  PictureFile picture;
  SoundFile sound;
  if (job->kind == Kind::Picture) {
    picture = ReadPictureFile(job->path);
  } else {
    sound = ReadSoundFile(job->path);
  }
  lock->lock();
  if (!job->dropped) {
    job->picture = std::move(picture);
    job->sound = std::move(sound);
  }
  job->done = true;
  g_pool.finished.notify_all();
}

void Work() {
  std::unique_lock<std::mutex> lock(g_pool.mutex);
  for (;;) {
    Job* job = nullptr;
    if (!g_pool.soon.empty()) {
      job = &g_pool.jobs[g_pool.soon.front()];
      g_pool.soon.pop_front();
    } else if (g_pool.next < g_pool.jobs.size()) {
      job = &g_pool.jobs[g_pool.next++];
    } else {
      break;
    }
    if (!job->started && !job->dropped) Run(job, &lock);
  }
  --g_pool.running;
}

// Starts workers for the jobs left, up to the configured number; the lock is held.
void StartWorkers() {
  if (g_pool.held) return;
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  const unsigned want = std::min(kPrefetch.maxThreads, cores);
  const auto waiting = [] { return g_pool.next < g_pool.jobs.size() || !g_pool.soon.empty(); };
  while (g_pool.running < want && waiting()) {
    try {
      g_pool.threads.emplace_back(Work);
    } catch (const std::system_error&) {
      break;  // no thread: each load decodes its own file, as without a prefetch
    }
    ++g_pool.running;
  }
}

Job* Find(Kind kind, const std::string& path) {
  for (Job& job : g_pool.jobs) {
    if (job.kind == kind && job.path == path && !job.taken && !job.dropped) return &job;
  }
  return nullptr;
}

void Queue(Kind kind, const std::vector<std::string>& paths) {
  std::lock_guard<std::mutex> lock(g_pool.mutex);
  for (const std::string& path : paths) {
    const bool queued = std::any_of(g_pool.jobs.begin(), g_pool.jobs.end(), [&](const Job& j) {
      return j.kind == kind && j.path == path && !j.taken;
    });
    if (queued) continue;
    Job job;
    job.kind = kind;
    job.path = path;
    g_pool.jobs.push_back(std::move(job));
  }
  StartWorkers();
}

// Finds the job, waits for it or runs it here, and marks it handed over.
Job* Take(Kind kind, const std::string& path, std::unique_lock<std::mutex>* lock) {
  Job* job = Find(kind, path);
  if (!job) return nullptr;
  job->taken = true;
  if (!job->started) Run(job, lock);
  g_pool.finished.wait(*lock, [&] { return job->done; });
  return job;
}

}  // namespace

bool PrefetchHasThreads() {
  return kPrefetch.maxThreads > 0;
}

void HoldPrefetch() {
  std::lock_guard<std::mutex> lock(g_pool.mutex);
  g_pool.held = true;
}

void ReleasePrefetch() {
  std::lock_guard<std::mutex> lock(g_pool.mutex);
  if (!g_pool.held) return;
  g_pool.held = false;
  StartWorkers();
}

bool PrefetchedSoundWaits(const std::string& path) {
  std::lock_guard<std::mutex> lock(g_pool.mutex);
  const Job* job = Find(Kind::Sound, path);
  return job && !job->done;
}

bool PrefetchedPictureWaits(const std::string& path) {
  std::lock_guard<std::mutex> lock(g_pool.mutex);
  const Job* job = Find(Kind::Picture, path);
  return job && !job->done;
}

void PrefetchSoundSoon(const std::string& path) {
  std::lock_guard<std::mutex> lock(g_pool.mutex);
  for (size_t i = 0; i < g_pool.jobs.size(); ++i) {
    const Job& job = g_pool.jobs[i];
    if (job.kind != Kind::Sound || job.path != path || job.taken || job.dropped) continue;
    if (!job.started) g_pool.soon.push_back(i);
    break;
  }
  StartWorkers();
}

bool TakePrefetchedPicture(const std::string& path, PictureFile* out) {
  std::unique_lock<std::mutex> lock(g_pool.mutex);
  Job* job = Take(Kind::Picture, path, &lock);
  if (!job) return false;
  *out = std::move(job->picture);
  job->picture = PictureFile{};
  return true;
}

bool TakePrefetchedSound(const std::string& path, SoundFile* out) {
  std::unique_lock<std::mutex> lock(g_pool.mutex);
  Job* job = Take(Kind::Sound, path, &lock);
  if (!job) return false;
  *out = std::move(job->sound);
  job->sound = SoundFile{};
  return true;
}

void DropPrefetchedSounds() {
  std::lock_guard<std::mutex> lock(g_pool.mutex);
  for (Job& job : g_pool.jobs) {
    if (job.kind != Kind::Sound) continue;
    job.dropped = true;
    job.sound = SoundFile{};
  }
}

void ShutdownPrefetch() {
  g_pool.Stop();
}

void QueuePictures(const std::vector<std::string>& paths) {
  Queue(Kind::Picture, paths);
}

void QueueSounds(const std::vector<std::string>& paths) {
  Queue(Kind::Sound, paths);
}

}  // namespace sdl
}  // namespace plat
